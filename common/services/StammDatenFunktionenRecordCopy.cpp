// Record copy: a new record that repeats the current one, with new keys where they must
// stay unique (relevé number, plot number, synonym with its name parts).
#include "services/StammDatenFunktionen.h"

#include "dao/Error.h"
#include "functions/CommonFunctions.h"
#include "functions/RechenFunktionen.h"
#include "platform/Host.h"
#include "platform/Num.h"

#include <cstring>
#include <map>

namespace {

struct NewValue {
    QString value;
    const char* prefix;     // message of a refused write
};

} // namespace

QString CStammDatenFunktionen::CopyCurrentRecord(dao::Recordset& source, dao::Recordset& work)
{
    if (!source.IsOpen() || source.IsBOF() || source.IsEOF())
        return QString();
    int32_t id = 0;
    try {
        id = source.GetFieldValue(QStringLiteral("[ID]")).ToLong();
    } catch (const dao::Error&) {
        ui::Message(QStringLiteral("Error 392729: ID field couldn't be found!"));
        return QString();
    }
    work.m_strFilter = QStringLiteral("[ID]=") + QString::number(id);
    work.Open();
    if (work.IsBOF() && work.IsEOF()) {
        work.Close();
        ui::Message(QStringLiteral("Error 392730: Record couldn't be found!"));
        return QString();
    }

    // The record to copy, read before the work set moves for the key searches.
    const int fieldCount = work.GetFieldCount();
    std::vector<std::pair<dao::FieldInfo, dao::Value>> record;
    for (int i = 0; i < fieldCount; ++i)
        record.emplace_back(work.GetFieldInfo(i), work.GetFieldValue(i));

    std::map<QString, NewValue> newValues;
    const char* cls = work.ClassName();
    const bool releves = std::strcmp(cls, "CRelevesSet") == 0;
    const bool plots = std::strcmp(cls, "CPlotsSet") == 0;
    const bool synonyms = std::strcmp(cls, "CSynonymsSet") == 0;
    if (releves || plots || synonyms) {
        QString seed;
        if (synonyms)
            seed = work.GetFieldValue(QStringLiteral("[SpeciesSynonym]")).ToText().trimmed();
        work.m_strFilter.clear();
        work.Requery();
        if (releves) {
            newValues[QStringLiteral("ReleveNumber")] = {
                MakeReleveNumber(work, QStringLiteral("unspecified"), QString(), QStringLiteral("."), false, false, false),
                "Error 282736:\n"};
        } else if (plots) {
            newValues[QStringLiteral("PlotNumber")] = {
                CRechenFunktionen::NextFreeKey(work, QStringLiteral("[PlotNumber]"), QStringLiteral("new00"), 0, true, true),
                "Error 282736:\n"};
        } else {
            const QString synonym = CRechenFunktionen::NextFreeKey(work, QStringLiteral("[SpeciesSynonym]"), seed, 0, true, true);
            newValues[QStringLiteral("SpeciesSynonym")] = {synonym, "Error 282746:\n"};
            const auto part = [&](int which) {
                QString family, genus, epithet, subspecies, variety;
                int cfGenus = 0, cfEpithet = 0;
                bool show = true, stop = false;
                SplitSpeciesName(synonym, family, cfGenus, genus, cfEpithet, epithet, subspecies, variety, show, stop);
                switch (which) {
                case 0: return genus;
                case 1: return epithet;
                case 2: return subspecies;
                default: return variety;
                }
            };
            newValues[QStringLiteral("Genus")] = {part(0), "Error 286646:\n"};
            newValues[QStringLiteral("Epithet")] = {part(1), "Error 287746:\n"};
            newValues[QStringLiteral("SubSpecies")] = {part(2), "Error 288846:\n"};
            newValues[QStringLiteral("Variety")] = {part(3), "Error 289946:\n"};
        }
    }

    source.AddNew();
    for (const auto& [info, value] : record) {
        if (info.name == QLatin1String("ID"))
            continue;
        const QString name = QStringLiteral("[") + info.name + QStringLiteral("]");
        if (auto it = newValues.find(info.name); it != newValues.end()) {
            try {
                source.SetFieldValue(name, dao::Value(it->second.value));
            } catch (const dao::Error& e) {
                ui::Message(QString::fromLatin1(it->second.prefix) + e.Description() + u'\n');
            }
            continue;
        }
        try {
            // A text field takes the value's trimmed text form (an empty one where the field
            // allows it, so Null and blanks give ""); any other field the value itself.
            const bool text = info.type == dao::dbText || info.type == dao::dbMemo;
            const QString form = CCommonFunctions::VariantValueToText(value).trimmed();
            if (text && (!form.isEmpty() || info.allowZeroLength))
                source.SetFieldValue(name, dao::Value(form));
            else if (value.IsEmptyOrNull())
                source.SetFieldValueNull(name);
            else
                source.SetFieldValue(name, value);
        } catch (const dao::Error& e) {
            ui::Message(QStringLiteral("Error 282738:\n") + e.Description() + QStringLiteral("\n") + QStringLiteral("Field:\t")
                        + info.name + QStringLiteral("\n") + QStringLiteral("Value:\t")
                        + CCommonFunctions::VariantValueToText(value).trimmed() + QStringLiteral("\n")
                        + QStringLiteral("Max. length:\t") + QString::number(info.size) + QStringLiteral("\n"));
        }
    }
    try {
        source.Update();
    } catch (const dao::Error& e) {
        if (source.GetEditMode() != dao::dbEditNone)
            source.CancelUpdate();
        work.Close();
        ui::Message(QStringLiteral("Error 292738:\n") + e.Description());
        return QString();
    }
    source.SetBookmark(source.GetLastModifiedBookmark());
    work.Close();
    return num::Format("%d", source.GetFieldValue(QStringLiteral("[ID]")).ToLong());
}
