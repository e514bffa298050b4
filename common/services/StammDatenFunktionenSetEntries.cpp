// Set field entries: one value into one field of every record of a view's filter.
#include "services/StammDatenFunktionen.h"

#include "dao/Error.h"
#include "dialogs/DialogSetFieldEntry.h"
#include "functions/CommonFunctions.h"
#include "functions/RechenFunktionen.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "platform/Profile.h"
#include "schema/Catalog.h"
#include "schema/DBStructureFunctions.h"
#include "schema/Recordsets.h"
#include "services/BulkEditsInt.h"
#include "tableau/Tableau.h"

#include <cfloat>
#include <cstring>
#include <set>
#include <vector>

namespace {

// Ties a set's class to the settings section that remembers the dialog's choices and to the kind
// of field catalog it is offered.
struct EntryTable {
    const char* className;
    const char* section;
    int kind;
    const char* keyField;   // never offered besides [ID]; null: none
};

// Looked up by class name from the top; a class without a row ends in error 220388. The section
// strings are keys of saved settings, so altering one, even its spelling, loses the choices
// remembered under it.
constexpr EntryTable kEntryTables[] = {
    {"CPlotsSet", "SetFieldEntryPlots", 1, "[PlotNumber]"},
    {"CSpeciesSet", "SetFieldEntrySpecies", 1, nullptr},
    {"CRelevesSet", "SetFieldEntryReleves", 3, "[ReleveNumber]"},
    {"CIndividualsSet", "SetFieldEntryIndividuals", 1, nullptr},
    {"CHabitatsSet", "SetFieldEntryHabitats", 1, nullptr},
    {"CLandUsesSet", "SetFieldEntryLandUses", 1, nullptr},
    {"CSpecimensSet", "SetFieldEntrySpecimens", 1, nullptr},
    {"CTaxaSet", "SetFieldEntryTaxa", 1, "[SpeciesName]"},
    {"CSynonymsSet", "SetFieldEntrySynonyms", 1, nullptr},
    {"CPhotographsSet", "SetFieldEntryPhotograhps", 1, nullptr},
    {"CWorkNamesSet", "SetFieldEntryWorkNames", 1, "[SpeciesName]"},
    {"CLandscapesSet", "SetFieldEntryLandscapes", 1, "[EnglishTerm]"},
    {"CLndscpElementsSet", "SetFieldEntryLndscpElements", 1, "[EnglishTerm]"},
    {"CSmallscaleElementsSet", "SetFieldEntrySmallscaleElements", 1, "[EnglishTerm]"},
    {"CSlopeElementsSet", "SetFieldEntrySlopeElements", 1, "[EnglishTerm]"},
    {"CGeneraSet", "SetFieldEntryGenera", 1, "[Genus]"},
    {"COrdersSet", "SetFieldEntryOrders", 3, "[Order]"},
    {"CFamiliesSet", "SetFieldEntryFamilies", 1, "[Family]"},
    {"CLiteratureSet", "SetFieldEntryLiterature", 1, "[LiteratureCode]"},
    {"CDistributionsSet", "SetFieldEntryDistributions", 1, "[DistributionCode]"},
    {"CSubstitutesSet", "SetFieldEntrySubstitutes", 1, "[Substitute]"},
    {"CObservatoriesSet", "SetFieldEntryObservatories", 1, "[ObservatoryID]"},
    {"CAnimalsSet", "SetFieldEntryAnimals", 1, nullptr},
    {"CLowerPlantsSet", "SetFieldEntryLowerPlants", 1, nullptr},
};

// The dialog delivers separators as words where the character can't be shown well: "return"
// becomes a line break, "none" nothing. Other text, such as a comma, is used as it stands.
QString Separator(const QString& text)
{
    if (text == QLatin1String("none"))
        return QString();
    if (text == QLatin1String("space"))
        return QStringLiteral(" ");
    if (text == QLatin1String("return"))
        return QStringLiteral("\r\n");
    return text;
}

// Serves the typed value and the combined text alike; text is what would have been stored, so the
// actual length shown can exceed that of the typed value.
QString LengthMessage(const QString& caption, int size, const QString& text)
{
    return QStringLiteral("The string you want to insert in the field has too many characters.\n")
           + QStringLiteral("Field: \t\t[") + caption + QStringLiteral("]\n") + QStringLiteral("Length(max): \t")
           + QString::number(size) + QStringLiteral("\n") + QStringLiteral("Value: \t\t") + text
           + QStringLiteral("\n") + QStringLiteral("Length(actual): \t") + QString::number(text.size())
           + QStringLiteral("\n");
}

// The two flags say whether the limit itself is still a permitted value; they are handed to
// ValidateTypedValue together with the limits.
struct Bounds {
    double lower, upper;
    bool lowerIncluded, upperIncluded;
};

// Narrows the range by field first and by storage type second, so that the tighter limit wins on
// both sides.
Bounds IntegerBounds(const QString& field, int type)
{
    Bounds b{-2147483647.0, 2147483647.0, false, false};
    if (field == QLatin1String("[Altitude]"))
        b = {-999.0, 2147483647.0, true, false};
    else if (field == QLatin1String("[KavObs]") || field == QLatin1String("[KavHa]")
             || field == QLatin1String("[KavRank]"))
        b = {-1.0, 2147483647.0, true, false};
    // For an [Altitude] of this type the lower limit stays -999 and the upper one drops from
    // 2147483647 to 32767, now included. A field without its own rule gets -32768 to 32767.
    if (type == dao::dbInteger) {
        // A 16-bit field holds no more.
        if (b.lower < -32768.0)
            b.lower = -32768.0, b.lowerIncluded = true;
        if (b.upper > 32767.0)
            b.upper = 32767.0, b.upperIncluded = true;
    }
    return b;
}

// Ranges for the fields that have a natural limit. [Exposition] takes -1 and 359.9 but not 360,
// while a latitude takes both -90 and 90. Field names are compared with their brackets, so the
// caller must have cut off any trailing text.
Bounds RationalBounds(const QString& field)
{
    if (field == QLatin1String("[Exposition]"))
        return {-1.0, 360.0, true, false};
    if (field == QLatin1String("[Inclination]"))
        return {-1.0, 180.0, true, false};
    if (field == QLatin1String("[PlotSize]") || field == QLatin1String("[PlotLength]"))
        return {0.0, DBL_MAX, true, false};
    if (field == QLatin1String("[LatiDecimalDegreeCenterPoint]") || field == QLatin1String("[LatiDecimalDegreeCornerPoint]"))
        return {-90.0, 90.0, true, true};
    if (field == QLatin1String("[LongDecimalDegreeCenterPoint]") || field == QLatin1String("[LongDecimalDegreeCornerPoint]"))
        return {-180.0, 180.0, true, true};
    return {-DBL_MAX, DBL_MAX, false, false};
}

// Whether the column of the table refers to the work names, so that every name written
// into it must be a work name first.
bool NeedsWorkName(const QString& table, const QString& field)
{
    // The relation list holds bare names, so "[SpeciesName]" is compared as "SpeciesName".
    QString column = field;
    column.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    for (const schema::RelationRow& r : schema::Relations()) {
        // All three conditions must hold in the same row; a relation of the same column to another
        // table does not count.
        if (table == QLatin1String(r.foreignTable) && column == QLatin1String(r.foreignField)
            && std::strcmp(r.table, "WorkNames") == 0)
            return true;
    }
    return false;
}

// Adds the names that [WorkNames] lacks, marked for the species pick list.
void RegisterWorkNames(const std::set<QString>& names)
{
    // Spares opening the table when there is nothing to register.
    if (names.empty())
        return;
    // Called after the caller has begun its transaction and before the field is written, because
    // the relation demands that the name exists first.
    std::unique_ptr<dao::Recordset> workNames = schema::CreateRecordset("CWorkNamesSet");
    workNames->Open();
    for (const QString& name : names) {
        // The names come from a std::set and are distinct, so this search has to catch only those
        // already in the table; they stay untouched, pick list mark included.
        if (workNames->FindFirst(QStringLiteral("[SpeciesName]=") + dao::QuoteText(name)))
            continue;
        // AddNew starts an empty record and Update stores it; values set without the closing
        // Update are lost.
        workNames->AddNew();
        workNames->SetFieldValue(QStringLiteral("[SpeciesName]"), dao::Value(name));
        workNames->SetFieldValue(QStringLiteral("[PicklistSpecies]"), dao::Value(true));
        workNames->Update();
    }
    workNames->Close();
}

// A strict reading of a validated number: a sign or a point alone is none.
bool IsNumber(const QString& text, bool integer)
{
    // ToLong returns an optional, which is empty when the text can't be read as a whole number.
    if (integer)
        return num::ToLong(text).has_value();
    // At least one digit is required besides a successful conversion, so "-" and "." fail while
    // "-5" and ".5" have the digit they need.
    bool digit = false;
    for (const QChar c : text)
        digit = digit || c.isDigit();
    return digit && num::ToDouble(text).has_value();
}

} // namespace

// Runs in stages: find the table's row, ask the user, back up, check the value, then write in one
// transaction and return to the record. The checks stand before the writing so that a rejected
// value leaves the data unchanged.
void CStammDatenFunktionen::SetFieldEntries(dao::Recordset* set, CView* view)
{
    int32_t id = 0;
    try {
        // A missing current record is turned into the same exception as a database failure, so
        // both end in one message.
        if (!bulk::CurrentId(*set, id))
            throw dao::Error(dao::kErrNoCurrentRecord, QStringLiteral("No current record."));
    } catch (const dao::Error& e) {
        ui::Message(QStringLiteral("Error 290283:\n") + e.Description());
        return;
    }
    const EntryTable* table = nullptr;
    for (const EntryTable& t : kEntryTables) {
        if (std::strcmp(t.className, set->ClassName()) == 0) {
            table = &t;
            break;
        }
    }
    if (!table) {
        ui::Message(QStringLiteral("Error 220388: Something to do!"));
        return;
    }
    // Asked before the dialog appears, so the user does not fill it in for a table that may not be
    // changed.
    if (!bulk::GuardAllows(*set, view))
        return;

    const QString section = QString::fromLatin1(table->section);
    Profile profile;
    const int fieldIndex = profile.GetInt(section, QStringLiteral("FieldIndex"), 0);
    const int termIndex = profile.GetInt(section, QStringLiteral("DefTerm_Index"), 0);
    const QString freeValue = profile.GetString(section, QStringLiteral("FreeTermValue"));

    CTableau catalog;
    // As in the search, the result is the last row's index. The kind comes from the table row and
    // decides which fields the catalog lists.
    const int last = CDBStructureFunctions::FieldCatalogByRecordset(*set, catalog, table->kind);
    CTableau fields;
    int count = 0;
    for (int r = 0; r <= last; ++r) {
        const QString name = catalog.GetCellText(r, 1);
        // One value goes into every record, which doesn't suit a field that tells records apart.
        // [ID] is also needed unchanged to find the current record again at the end.
        if (name == QLatin1String("[ID]") || (table->keyField && name == QLatin1String(table->keyField)))
            continue;
        fields.SetCellText(count, 0, catalog.GetCellText(r, 0));
        fields.SetCellText(count, 1, name);
        // The columns are rearranged: type into 2, catalog column 10 into 3, length limit into 4.
        // Columns 2 and 4 are read back by these numbers after the dialog, so both places must
        // change together.
        fields.SetCellLong(count, 2, catalog.GetCellText(r, 2).toInt());
        fields.SetCellLong(count, 3, catalog.GetCellLong(r, 10));
        fields.SetCellLong(count, 4, catalog.GetCellText(r, 3).toInt());
        ++count;
    }
    if (count == 0) {
        ui::Message(QStringLiteral("Message 789519: No fields to choose from!"));
        return;
    }

    CDialogSetFieldEntry dialog;
    // The dialog gets a pointer to the local table, which is declared before it and therefore
    // outlives it.
    dialog.m_pFields = &fields;
    dialog.m_fnFillTerms = [](QComboBox* list, dao::Recordset* terms) { FillComboWithTerms(list, terms, QString()); };
    dialog.m_nFieldCount = count;
    dialog.m_nFieldIndex = fieldIndex;
    dialog.m_nTermIndex = termIndex;
    dialog.m_nAppendSeparatorIndex = profile.GetInt(section, QStringLiteral("SeparatorAppendIndex"), 0);
    dialog.m_nPrependSeparatorIndex = profile.GetInt(section, QStringLiteral("SeparatorPrependIndex"), 0);
    // A negative term index stands for a freely typed value; with a chosen term the stored free
    // text is not brought back.
    dialog.m_strFreeValue = termIndex < 0 ? freeValue : QString();
    dialog.m_strCaption = QStringLiteral("Set field entry");
    dialog.m_strLabelOne = QStringLiteral("Choose the field");
    dialog.m_strLabelTwo.clear();
    dialog.SetOptions(false, false, true, true);
    // The switches are stored as the words "true" and "false"; a missing entry or other text
    // counts as off.
    dialog.m_bAppend = profile.GetString(section, QStringLiteral("AppendString"), QStringLiteral("false")) == QLatin1String("true") ? 1 : 0;
    dialog.m_bPrepend = profile.GetString(section, QStringLiteral("PrependString"), QStringLiteral("false")) == QLatin1String("true") ? 1 : 0;
    if (std::strcmp(table->className, "COrdersSet") == 0)
        dialog.m_strHelpTopic = QStringLiteral("SetFieldEntryOrders.htm");
    else if (std::strcmp(table->className, "CObservatoriesSet") == 0)
        dialog.m_strHelpTopic = QStringLiteral("SetFieldEntriesObservatories.htm");
    else
        dialog.m_strHelpTopic = QStringLiteral("SetFieldEntries.htm");
    dialog.m_bOfferBackup = true;
    dialog.m_strBackupCaption = QStringLiteral("Backup");
    // The backup is preset on at each call and, unlike the other choices, is not remembered.
    dialog.m_bBackup = 1;
    if (dialog.DoModal() != ui::Answer::Ok)
        return;

    ui::WaitCursor wait;
    // The copy must exist before the first change. If it was wanted and fails, the call ends with
    // neither data nor settings altered.
    if (dialog.m_bBackup && !CCommonFunctions::CreateBackupCopy(dao::CurrentDatabasePath()))
        return;
    const QString appendSeparator = Separator(dialog.m_strAppendSeparator);
    const QString prependSeparator = Separator(dialog.m_strPrependSeparator);
    // The choices are saved before the value is checked, so after a rejected value the dialog
    // opens again with the same entries.
    profile.WriteInt(section, QStringLiteral("FieldIndex"), dialog.m_nFieldIndex);
    profile.WriteInt(section, QStringLiteral("DefTerm_Index"), dialog.m_nTermIndex);
    profile.WriteInt(section, QStringLiteral("SeparatorAppendIndex"), dialog.m_nAppendSeparatorIndex);
    profile.WriteInt(section, QStringLiteral("SeparatorPrependIndex"), dialog.m_nPrependSeparatorIndex);
    profile.WriteString(section, QStringLiteral("AppendString"), dialog.m_bAppend ? QStringLiteral("true") : QStringLiteral("false"));
    profile.WriteString(section, QStringLiteral("PrependString"), dialog.m_bPrepend ? QStringLiteral("true") : QStringLiteral("false"));
    // Mirrors the reading above: the free text is kept only when no term was chosen, so an old
    // text doesn't return beside a term.
    profile.WriteString(section, QStringLiteral("FreeTermValue"), dialog.m_nTermIndex < 0 ? dialog.m_strValue : QString());

    const int row = dialog.m_nFieldIndex >= 0 && dialog.m_nFieldIndex < count ? dialog.m_nFieldIndex : 0;
    const QString caption = fields.GetCellText(row, 0);
    QString field = fields.GetCellText(row, 1);
    // The name may carry text after the bracket; the bounds, the relation check and the SQL all
    // need the plain "[Name]".
    if (const qsizetype close = field.indexOf(QLatin1Char(']')); close >= 0)
        field = field.left(close + 1);
    const int type = fields.GetCellLong(row, 2);
    const int size = fields.GetCellLong(row, 4);
    const QString value = dialog.m_strValue;

    // The value as the SQL literal of the field's type, checked before anything changes.
    QString literal;
    // Text and memo fields are treated alike from here on. They are also the only types for which
    // appending, prepending and the work names come into play.
    const bool text = type == dao::dbText || type == dao::dbMemo;
    if (text) {
        // A size below 1 means no limit. This checks the typed value alone; texts combined with
        // old content are measured record by record further down.
        if (size >= 1 && value.size() > size) {
            ui::Message(LengthMessage(caption, size, value));
            return;
        }
        // QuoteText builds the SQL text literal, so the value isn't put between quotes by hand.
        literal = dao::QuoteText(value);
    } else if (type == dao::dbBoolean) {
        if (!CRechenFunktionen::ValidateTypedValue(value, CRechenFunktionen::BOOL, -1.0, 1.0, true, true, true))
            return;
        literal = value == QLatin1String("true") ? QStringLiteral("True") : QStringLiteral("False");
    } else if (type == dao::dbInteger || type == dao::dbLong) {
        const Bounds b = IntegerBounds(field, type);
        if (!CRechenFunktionen::ValidateTypedValue(value, CRechenFunktionen::INTEGER, b.lower, b.upper,
                                                   b.lowerIncluded, b.upperIncluded, true))
            return;
        // Must come before the dereference below: reading an empty optional is undefined, and the
        // validation above also lets through text that is not yet a number.
        if (!IsNumber(value, true)) {
            ui::Message(QStringLiteral("No integer value: '") + value + QStringLiteral("' !"));
            return;
        }
        literal = QString::number(*num::ToLong(value));
    } else if (type == dao::dbSingle || type == dao::dbDouble) {
        const Bounds b = RationalBounds(field);
        if (!CRechenFunktionen::ValidateTypedValue(value, CRechenFunktionen::RATIONAL, b.lower, b.upper,
                                                   b.lowerIncluded, b.upperIncluded, true))
            return;
        if (!IsNumber(value, false)) {
            ui::Message(QStringLiteral("No numeric value: '") + value + QStringLiteral("' !"));
            return;
        }
        // 17 significant digits bring back exactly the same double when read again; 0.1 is written
        // as 0.10000000000000001. The literal comes from the parsed number, not from the typed
        // text.
        literal = num::Format("%.17g", *num::ToDouble(value));
    } else {
        ui::Message(QStringLiteral("Error 857917: The data type: ") + u'"' + QStringLiteral("nType = ")
                    + QString::number(type) + u'"' + QStringLiteral(" is not supported by KAVROBase!"));
        return;
    }

    const QString tableName = bulk::TableOf(*set);
    // With numbers and Booleans the append and prepend switches have no effect; the value replaces
    // the old one.
    const bool combine = text && (dialog.m_bAppend || dialog.m_bPrepend);
    const bool workNames = text && NeedsWorkName(tableName, field);
    std::set<QString> names;
    std::vector<QString> newTexts;
    // Declared outside the try block so that the handler can still close it.
    std::unique_ptr<dao::Recordset> walk;
    try {
        if (combine) {
            // The new texts of all records, checked before the first one is written.
            walk = schema::CreateRecordset(set->ClassName());
            // A second set with the same filter and sort walks the records, so the user's set
            // keeps its position. The sort matters too, as the new texts are matched to the
            // records by position.
            walk->m_strFilter = set->m_strFilter;
            walk->m_strSort = set->m_strSort;
            walk->Open();
            for (; !walk->IsEOF(); walk->MoveNext()) {
                const dao::Value old = walk->GetFieldValue(field);
                QString now;
                if (old.GetKind() == dao::Value::Kind::Text)
                    now = old.ToText();
                else if (!old.IsEmptyOrNull())
                    ui::Message(QStringLiteral("Error 527945: [") + field + QStringLiteral("] incompatible field type"));
                // Append comes first and prepend works on its result. With old text "b", value "x"
                // and separators ", " and "-" the field becomes "b, x" and then "x-b, x". An empty
                // field takes the bare value without a separator.
                if (dialog.m_bAppend)
                    now = now.isEmpty() ? value : now + appendSeparator + value;
                if (dialog.m_bPrepend)
                    now = now.isEmpty() ? value : value + prependSeparator + now;
                // The limit applies to the combined text: 8 old characters, a separator of 1 and a
                // value of 3 make 12, too many for a size of 10. One such record ends the call
                // before anything is written.
                if (size >= 1 && now.size() > size) {
                    walk->Close();
                    ui::Message(LengthMessage(caption, size, now));
                    return;
                }
                // One entry per record, in walking order; leaving one out would shift the texts of
                // the records after it.
                newTexts.push_back(now);
                if (workNames)
                    names.insert(now);
            }
        } else if (workNames) {
            // Without combining, every record gets the same text, so a single name has to exist.
            names.insert(value);
        }

        // Begun only after the checks, so none of their early returns leaves a transaction open.
        // It covers the new work names as well as the field entries, which belong together.
        bulk::Transaction transaction;
        if (workNames)
            RegisterWorkNames(names);
        if (combine) {
            size_t i = 0;
            // Second pass over the set opened for the check. The index keeps step with the record
            // and also stops the loop should the set have more records than texts.
            for (walk->MoveFirst(); !walk->IsEOF() && i < newTexts.size(); walk->MoveNext(), ++i) {
                // DAO accepts field changes of an existing record only between Edit and Update.
                walk->Edit();
                walk->SetFieldValue(field, dao::Value(newTexts[i]));
                walk->Update();
            }
            walk->Close();
        } else {
            // The same value for all records needs no walk; one UPDATE does it, and an empty
            // filter means the whole table.
            QString sql = QStringLiteral("UPDATE ") + set->GetDefaultSQL() + QStringLiteral(" SET ") + field
                          + QStringLiteral("=") + literal;
            if (!set->m_strFilter.isEmpty())
                sql += QStringLiteral(" WHERE (") + set->m_strFilter + QStringLiteral(")");
            transaction.Db().Execute(sql);
        }
        // Reached only when every write went through; an exception leaves the block without
        // committing.
        transaction.Commit();
    } catch (const dao::Error& e) {
        // The set exists only when texts were combined, and it may already have been closed, hence
        // both tests.
        if (walk && walk->IsOpen())
            walk->Close();
        // The user's set is put back on its record before the message is shown, so the view behind
        // it is in order while the text is read.
        bulk::ReturnToRecord(*set, id);
        ui::Message(e.Description(), ui::Buttons::Ok, ui::Icon::Warning);
        return;
    }

    // The position is restored after success too, and "Done" appears only if the record was found
    // again. The entries are committed by then in either case.
    if (bulk::ReturnToRecord(*set, id))
        ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information);
    else
        ui::Message(QStringLiteral("Error 803352: Impossible case"));
}
