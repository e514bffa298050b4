#include "KeyRecords.h"

#include "PlotRecord.h"
#include "RecordViewKit.h"

#include "dao/Error.h"
#include "framework/Document.h"
#include "platform/Host.h"
#include "schema/PlotsSet.h"
#include "schema/RelevesSet.h"
#include "schema/WorkNamesSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Zelle.h"

namespace kit {

void EnsurePlotRecord(const QString& plot)
{
    if (plot.isEmpty())
        return;
    CPlotsSet plots;
    plots.m_strFilter = QStringLiteral("[PlotNumber]=") + dao::QuoteText(plot);
    plots.Open();
    if (plots.IsEOF()) {
        plots.AddNew();
        kit::InitPlotRecord(3, plot, plots, nullptr);
        plots.Update();
    }
}

bool EnsureWorkName(const QString& name)
{
    CWorkNamesSet names;
    names.m_strFilter = "[SpeciesName]=" + dao::QuoteText(name);
    names.Open();
    if (!names.IsEOF())
        return false;
    names.AddNew();
    names.m_SpeciesName = name;
    names.Update();
    return true;
}

bool FindReleveInfo(const QString& criterion, QString& number, QString& person, QString& fieldbook)
{
    CRelevesSet releves;
    releves.Open();
    if (!releves.FindFirst(criterion))
        return false;
    number = releves.m_ReleveNumber;
    person = releves.m_ResponsiblePerson;
    fieldbook = releves.m_Fieldbook;
    return true;
}

void RegisterWorkName(const QString& name, const char* pickFlag)
{
    const QString flag = u'[' + QString::fromLatin1(pickFlag) + u']';
    CWorkNamesSet names;
    names.Open();
    if (names.FindFirst("[SpeciesName]=" + dao::QuoteText(name))) {
        names.Edit();
        names.SetFieldValue(flag, dao::Value(true));
        names.Update();
    } else {
        QString p1, p2, p3, p4;
        CStammDatenFunktionen::SplitNameIntoWordParts(name, p1, p2, p3, p4);
        names.AddNew();
        auto put = [&names](const QString& column, const dao::Value& v) { names.SetFieldValue(column, v); };
        put(QStringLiteral("[SpeciesName]"), name);
        for (const char* f : {"[PicklistSpecies]", "[PicklistLowerPlants]", "[PicklistAnimals]"})
            put(QString::fromLatin1(f), dao::Value(flag == QLatin1String(f)));
        put(QStringLiteral("[Part_1]"), p1);
        put(QStringLiteral("[Part_2]"), p2.isEmpty() ? QStringLiteral("a") : p2);
        put(QStringLiteral("[Part_3]"), p3.isEmpty() ? QStringLiteral("a") : p3);
        put(QStringLiteral("[Part_4]"), p4.isEmpty() ? QStringLiteral("a") : p4);
        names.Update();
    }
    names.Close();
}

bool EnsureNewOnPickList(dao::Recordset& pickList, const char* pickFlag, const QString& addError,
                         const QString& editError, const QString& missing, CDocument* document, CView* sender)
{
    if (pickList.FindFirst(QStringLiteral("[SpeciesName]='new'")))
        return true;
    int code = CH_KEY;
    try {
        CWorkNamesSet names;
        names.Open();
        code = names.FindFirst(QStringLiteral("[SpeciesName]='new'")) ? CH_EDIT_ONE : CH_KEY;
        names.Close();
        RegisterWorkName(QStringLiteral("new"), pickFlag);
        pickList.Requery();
    } catch (const dao::Error& e) {
        ui::Message((code == CH_KEY ? addError : editError) + u'\n' + e.Description());
        return false;
    }
    CZelle hint = WorkNameHint(QStringLiteral("new"));
    if (document)
        document->UpdateAllViews(sender, code, &hint);
    if (!pickList.FindFirst(QStringLiteral("[SpeciesName]='new'"))) {
        ui::Message(missing);
        return false;
    }
    return true;
}

void InitWorkNameRecord(int mode, dao::Recordset& target, dao::Recordset* source)
{
    if (mode == 2 && source) {
        target.SetFieldValue(QStringLiteral("[SpeciesName]"), source->GetFieldValue(QStringLiteral("[SpeciesName]")));
        target.SetFieldValue(QStringLiteral("[Selection]"), source->GetFieldValue(QStringLiteral("[Selection]")));
    } else {
        target.SetFieldValue(QStringLiteral("[SpeciesName]"), dao::Value(QStringLiteral("unspecified")));
        target.SetFieldValue(QStringLiteral("[Selection]"), dao::Value(false));
    }
    for (const char* mark : {"[SelectionTemp]", "[SelectionTemp_2]"})
        target.SetFieldValue(QString::fromLatin1(mark),
                             source ? source->GetFieldValue(QString::fromLatin1(mark)) : dao::Value(false));
}

bool RefuseUndated(const QString& date, const QString& hint)
{
    if (!date.trimmed().isEmpty())
        return false;
    ui::Message(QStringLiteral("A relev\u00e9 needs a date.\n") + hint);
    return true;
}

} // namespace kit
