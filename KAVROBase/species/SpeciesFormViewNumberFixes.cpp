// Number and attribute corrections of the species form over the view's filter: shifting
// and trimming collection numbers (with the herbarium specimens of each record, checked
// for collisions first), life forms from the built-in list, attributes from [Taxa] and the
// plots' co-ordinates. Each run is one transaction.
#include "SpeciesFormView.h"

#include "workspace/Workspace.h"
#include "doc/KAVROBaseDoc.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dialogs/DialogInfo.h"
#include "dialogs/DialogOneEditField.h"
#include "functions/CommonFunctions.h"
#include "framework/RecordPositioning.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "platform/Profile.h"
#include "reference/LifeForms.h"
#include "schema/SpeciesSet.h"
#include "schema/SpecimensSet.h"
#include "schema/TaxaSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Zelle.h"

#include <QRegularExpression>

#include <optional>
#include <set>

namespace {


// A collection number that is wholly a decimal number (blanks around it allowed).
bool IsNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)\\s*$"));
    return number.match(text).hasMatch();
}

// The number without leading zeros and without trailing zeros after the point, digit for
// digit ("002345.10" -> "2345.1", "000" -> "0").
QString PlainNumber(const QString& text)
{
    QString t = text.trimmed();
    QString sign;
    if (t.startsWith(u'+') || t.startsWith(u'-')) {
        sign = t.left(1) == QLatin1String("-") ? QStringLiteral("-") : QString();
        t = t.mid(1);
    }
    QString whole = t.section(u'.', 0, 0), fraction = t.contains(u'.') ? t.section(u'.', 1) : QString();
    while (whole.size() > 1 && whole.startsWith(u'0'))
        whole.remove(0, 1);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    const QString plain = fraction.isEmpty() ? whole : whole + u'.' + fraction;
    return plain == QLatin1String("0") ? plain : sign + plain;
}

QString ShiftedNumber(double value)
{
    QString text = QString::asprintf("%f", value);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

QString AppendNote(const QString& notes, const QString& old)
{
    const QString t = notes.trimmed();
    return (t.isEmpty() ? t : t + QStringLiteral("; ")) + QStringLiteral("Erroneous collection number: ") + old;
}

struct NumberChange {
    int32_t id;
    QString date;
    QString oldNumber;
    QString newNumber;
};

// The changes of the filter's records: next gives the new number of one, none when the
// record keeps its number.
template <class Next>
std::vector<NumberChange> NumberChangesOf(const QString& filter, Next next)
{
    std::vector<NumberChange> changes;
    CSpeciesSet walk;
    walk.m_strFilter = filter;
    walk.Open();
    for (; !walk.IsEOF(); walk.MoveNext()) {
        const QString old = walk.m_CollectionNumber;
        if (const std::optional<QString> number = next(old))
            changes.push_back({walk.m_ID, walk.m_Date, old, *number});
    }
    return changes;
}

// The first new number that another species record or specimen holds already and keeps.
const NumberChange* Collision(const std::vector<NumberChange>& changes, dao::Database& db)
{
    std::set<int32_t> moved;
    std::set<QString> oldNumbers;
    for (const NumberChange& c : changes) {
        moved.insert(c.id);
        oldNumbers.insert(c.oldNumber.toCaseFolded());
    }
    std::set<QString> kept;
    dao::Recordset species(&db);
    species.Open(dao::dbOpenSnapshot, QStringLiteral("SELECT [ID],[CollectionNumber],[2ndCollNumber] FROM [Species]"));
    for (; !species.IsEOF(); species.MoveNext()) {
        const QString second = species.GetFieldValue(2).ToText();
        if (!second.trimmed().isEmpty())
            kept.insert(second.toCaseFolded());
        if (!moved.count(species.GetFieldValue(0).ToLong()))
            kept.insert(species.GetFieldValue(1).ToText().toCaseFolded());
    }
    species.Close();
    dao::Recordset specimens(&db);
    specimens.Open(dao::dbOpenSnapshot, QStringLiteral("SELECT [CollectionNumber] FROM [Specimens]"));
    for (; !specimens.IsEOF(); specimens.MoveNext()) {
        const QString n = specimens.GetFieldValue(0).ToText().toCaseFolded();
        if (!oldNumbers.count(n))
            kept.insert(n);
    }
    specimens.Close();
    std::set<QString> fresh;
    for (const NumberChange& c : changes) {
        const QString n = c.newNumber.toCaseFolded();
        if (kept.count(n) || !fresh.insert(n).second)
            return &c;
    }
    return nullptr;
}

// Writes the changes with the specimens they concern, all or none.
bool ApplyNumberChanges(std::vector<NumberChange>& changes)
{
    if (changes.empty())
        return true;
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    if (const NumberChange* c = Collision(changes, db)) {
        ui::Message(QStringLiteral("The collection number ") + c->oldNumber + QStringLiteral(" would become ")
                    + c->newNumber + QStringLiteral(", which another record holds already.\nNothing has been changed."));
        return false;
    }
    bool furtherMessages = true;
    db.BeginTrans();
    try {
        for (const NumberChange& c : changes) {
            CSpeciesSet species(&db);
            species.m_strFilter = QStringLiteral("[ID]=") + QString::number(c.id);
            species.Open();
            species.Edit();
            species.m_Remarks = AppendNote(species.m_Remarks, c.oldNumber);
            species.m_CollectionNumber = c.newNumber;
            try {
                species.Update();
            } catch (const dao::Error& e) {
                throw dao::Error(e.Number(), QStringLiteral("Message 386376: Unable to replace collection number in "
                                                            "view [Species]\nCollection number (old): ")
                                                 + c.oldNumber + QStringLiteral("\nCollection number (new): ")
                                                 + c.newNumber + u'\n' + e.Description());
            }
            // The specimen of the record: its number as the record held it, its date.
            CSpecimensSet specimen(&db);
            specimen.m_strFilter = "[CollectionNumber]=" + dao::QuoteText(c.oldNumber)
                                   + " AND [ChangeDate]=" + dao::QuoteText(c.date);
            specimen.Open();
            if (specimen.IsEOF())
                continue;
            specimen.Edit();
            specimen.m_CollectionNumber = c.newNumber;
            if (specimen.m_ErroneousNumber.trimmed().isEmpty()) {
                specimen.m_ErroneousNumber = c.oldNumber;
            } else {
                if (furtherMessages
                    && ui::Message(QStringLiteral("Message 629543: Unable to insert collection number (old) in field "
                                                  "Erroneous number in view [Specimens\nCollection number (old): ")
                                       + c.oldNumber + QStringLiteral("\nCollection number (new): ") + c.newNumber
                                       + QStringLiteral("\nErroneous number_______: ") + specimen.m_ErroneousNumber
                                       + QStringLiteral("\nThe Collection number (old) will be added to the notes "
                                                        "field.\n\nYES: show further messages, NO: go on without "
                                                        "further messages."),
                                   ui::Buttons::YesNo)
                           == ui::Answer::No)
                    furtherMessages = false;
                specimen.m_Notes = AppendNote(specimen.m_Notes, c.oldNumber);
            }
            try {
                specimen.Update();
            } catch (const dao::Error& e) {
                throw dao::Error(e.Number(), QStringLiteral("Message 386388: Unable to replace collection number in "
                                                            "view [Specimens\nCollection number (old): ")
                                                 + c.oldNumber + QStringLiteral("\nCollection number (new): ")
                                                 + c.newNumber + u'\n' + e.Description());
            }
        }
        db.CommitTrans();
    } catch (const dao::Error& e) {
        kit::RollBackUnchanged(db, e);
        return false;
    }
    return true;
}

} // namespace

void CSpeciesFormView::OnShiftCollectionNumbers()
{
    Profile profile;
    CDialogOneEditField dlg;
    dlg.m_strCaption = QStringLiteral("Shift collection numbers");
    dlg.m_strInfo = QStringLiteral("\n\nThe collection numbers of all records in the current filter\n"
                                   "will be shifted by the same constant value.\n"
                                   "The collection numbers must be numerically interpretable.\n");
    dlg.m_strNote = QStringLiteral("Shift factor\ni.e. 234 or -7900");
    dlg.m_bShowPreview = 1;
    dlg.m_strPreview = QStringLiteral("Backup");
    dlg.m_bPreview = 1;
    dlg.m_strHelpTopic = QStringLiteral("ShiftCollectionNumbers.htm");
    dlg.m_strValue = profile.GetString("SpeciesShiftCollectionNumber", "Value", QString());
    double shift = 0.0;
    for (;;) {
        if (dlg.DoModal() != ui::Answer::Ok)
            return;
        profile.WriteString("SpeciesShiftCollectionNumber", "Value", dlg.m_strValue);
        if (dlg.m_strValue.isEmpty()) {
            ui::Message(QStringLiteral("An empty value is not a valid entry!\nPlease try again."));
            continue;
        }
        // The leading number of the entry: "2,5" is 2.
        shift = num::LeadingDouble(dlg.m_strValue);
        if (std::abs(shift) < 0.001) {
            ui::Message(QStringLiteral("The entry isn't a numeric value!\nPlease try again."));
            continue;
        }
        break;
    }
    ui::WaitCursor wait;
    std::vector<NumberChange> changes =
        NumberChangesOf(m_pSet->m_strFilter, [shift](const QString& old) -> std::optional<QString> {
            // The leading number of the text: "12a" is 12, "5,5" is 5; none or zero is skipped.
            const double x = num::LeadingDouble(old);
            if (std::abs(x) < 0.01)
                return std::nullopt;
            return ShiftedNumber(x + shift);
        });
    if (dlg.m_bPreview && !CCommonFunctions::CreateBackupCopy(dao::CurrentDatabasePath()))
        return;
    const int32_t current = m_pSet->IsEOF() || m_pSet->IsBOF() ? 0 : m_pSet->m_ID;
    if (!ApplyNumberChanges(changes))
        return;
    ReturnToRecord(current);
    CZelle hint;
    m_kit.FillHint(kit::kSelectAllGroup, hint);
    hint.m_strFilter.clear();
    SendHint(CH_EDIT_MANY, hint);
    ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information);
}

void CSpeciesFormView::OnTrimCollectionNumbers()
{
    if (ui::Message(QStringLiteral("In all records you see in the current filter\n"
                                   "the field (Collection number) will be trimmed\n"
                                   "so that it gets a numeric format\n"
                                   "i.e. 002345.10 -> 2345.1"),
                    ui::Buttons::OkCancel, ui::Icon::None, QStringLiteral("trim collection number"))
        != ui::Answer::Ok)
        return;
    ui::WaitCursor wait;
    const int32_t current = m_pSet->IsEOF() || m_pSet->IsBOF() ? 0 : m_pSet->m_ID;
    // Texts that are no number stay as they are; digits are never lost.
    std::vector<NumberChange> changes =
        NumberChangesOf(m_pSet->m_strFilter, [](const QString& old) -> std::optional<QString> {
            if (!IsNumber(old))
                return std::nullopt;
            const QString plain = PlainNumber(old);
            if (plain == old)
                return std::nullopt;
            return plain;
        });
    if (!ApplyNumberChanges(changes))
        return;
    ReturnAfterBulkEdit(current);
    ui::Message(QStringLiteral("Done"));
}

void CSpeciesFormView::OnSetLifeForm()
{
    CDialogInfo dlg;
    dlg.m_strCaption = QStringLiteral("Set lifeform");
    dlg.m_strInfo = QStringLiteral("The function sets the value of the field \"lifeform\" if known. "
                                   "This will be done for all records in the current filter. "
                                   "The assignment of species name and lifeform is part of the compiled software. "
                                   "Not only scientific names are considered but also worknames used by KAVRO Velmora. "
                                   "If there is no assignment \"name<->lifeform\" then is the default value "
                                   "\"unknown\".\n\nDo you want this now?\n");
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    ui::WaitCursor wait;
    const int32_t current = m_pSet->IsEOF() || m_pSet->IsBOF() ? 0 : m_pSet->m_ID;
    {
        const bool done = kit::EachOfFilter<CSpeciesSet>(m_pSet->m_strFilter, [](CSpeciesSet& walk) {
            // A name the list lacks keeps the life form it has.
            const QString code = reference::LifeFormOfSpeciesName(walk.m_SpeciesName);
            if (code.isEmpty() || code == QLatin1String("unknown") || code == walk.m_LifeForm)
                return;
            walk.Edit();
            walk.m_LifeForm = code;
            walk.Update();
        });
        if (!done)
            return;
    }
    ReturnToRecord(current);
    ui::Message(QStringLiteral("Done"));
}

void CSpeciesFormView::TakeAttributesFromTaxa(dao::Recordset& taxa, dao::Recordset& species)
{
    const QString name = species.GetFieldValue(QStringLiteral("[SpeciesName]")).ToText();
    const QString criterion = name.isEmpty() ? QStringLiteral("[SpeciesName]=NULL")
                                             : "[SpeciesName]=" + dao::QuoteText(name);
    if (!taxa.FindFirst(criterion))
        return;
    static const std::pair<const char*, const char*> terms[] = {
        {"[LifeForm]", "[LifeForm]"},
        {"[GrowthForm]", "[GrowthForm]"},
        {"[LeafForm]", "[LeafForm]"},
        {"[LeafletForm]", "[LeafletForm]"},
        {"[LeafPersistenceType]", "[LeafPersistenceType]"},
        {"[LeafConsistency]", "[LeafConsistency]"},
        {"[RootType]", "[RootType]"},
        {"[FlowerColour]", "[FlowerColour1]"},
        {"[ShootType]", "[ShootType]"},
        {"[ShootConsistency]", "[ShootConsistency]"},
        {"[StemColour]", "[StemColour]"},
        {"[FruitType]", "[FruitType]"},
        {"[DiasporeDispersalType]", "[DiasporeDispersalType]"},
        {"[DiasporeSize]", "[DiasporeSize]"},
        {"[SubStorageOrgans]", "[SubStorageOrgans]"},
        {"[Duration]", "[Duration]"},
    };
    static const std::pair<const char*, const char*> sizes[] = {
        {"[LeafLength]", "[LeafLengthMean]"},   {"[LeafletLength]", "[LeafletLengthMean]"},
        {"[LeafWidth]", "[LeafWidthMean]"},     {"[LeafletWidth]", "[LeafletWidthMean]"},
        {"[LeafThickness]", "[LeafThicknessMean]"},
    };
    species.Edit();
    for (const auto& [to, from] : terms) {
        const QString value = species.GetFieldValue(QString::fromLatin1(to)).ToText();
        if (value == QLatin1String("unknown") || value.isEmpty())
            species.SetFieldValue(QString::fromLatin1(to), taxa.GetFieldValue(QString::fromLatin1(from)));
    }
    if (species.GetFieldValue(QStringLiteral("[LeafType]")).ToText().trimmed().isEmpty())
        species.SetFieldValue(QStringLiteral("[LeafType]"), taxa.GetFieldValue(QStringLiteral("[LeafType]")));
    for (const auto& [to, from] : sizes)
        if (species.GetFieldValue(QString::fromLatin1(to)).ToDouble() == 0.0)
            species.SetFieldValue(QString::fromLatin1(to), taxa.GetFieldValue(QString::fromLatin1(from)));
    try {
        species.Update();
    } catch (const dao::Error& e) {
        species.CancelUpdate();
        ui::Message(e.Description());
        throw;
    }
}

void CSpeciesFormView::OnTakeAttributesFromTaxa(bool all)
{
    CDialogInfo dlg;
    dlg.m_strCaption = QStringLiteral("Take attributes from [Taxa]");
    dlg.m_strInfo = all ? QStringLiteral("The function looks for all records in the current "
                                         "filter whether there is a corresponding "
                                         "record in [Taxa]. In this case all the attributes "
                                         "(Life form, etc) will be taken and put in the current "
                                         "record in [Species]. But the substitution "
                                         "will only executed if the entry is \"unknown\". "
                                         "\n\nThe process can take a little moment.\n\nDo you really want this now?")
                        : QStringLiteral("The function looks whether there is a corresponding\n"
                                         "record in [Taxa]. In this case all the attributes\n"
                                         "(Life form, etc) will be taken and put in the current\n"
                                         "record in [Species]. But the substitution\n"
                                         "will only executed if the entry is 'unknown'.\n\nDo you really want this now?");
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    if (m_pSet->IsEOF() || m_pSet->IsBOF())
        return;
    ui::WaitCursor wait;
    const int32_t current = m_pSet->m_ID;
    {
        dao::Database db;
        db.Open(dao::CurrentDatabasePath());
        db.BeginTrans();
        try {
            CTaxaSet taxa(&db);
            taxa.Open();
            CSpeciesSet walk(&db);
            walk.m_strFilter = all ? m_pSet->m_strFilter : QStringLiteral("[ID]=") + QString::number(current);
            walk.Open();
            for (; !walk.IsEOF(); walk.MoveNext())
                TakeAttributesFromTaxa(taxa, walk);
            db.CommitTrans();
        } catch (const dao::Error&) {
            db.Rollback();
            return;
        }
    }
    m_pSet->Requery();
    // All records: a record that has left the filter is searched again without it.
    const bool found = all ? FindRecordById(*m_pSet, current, true)
                           : m_pSet->FindFirst(QStringLiteral("[ID]=") + QString::number(current));
    if (!found) {
        ui::Message(all ? QStringLiteral("Error 110848: Impossible case") : QStringLiteral("Error 386409: Record not found!"));
        return;
    }
    m_varBookmark = m_pSet->GetBookmark();
    ShowRecord();
    CZelle hint;
    m_kit.FillHint(kit::kSelectAllGroup, hint);
    hint.m_strFilter.clear();
    SendHint(CH_EDIT_ONE, hint);
    if (all)
        ui::Message(QStringLiteral("Done"));
}

void CSpeciesFormView::OnWriteCoordinates()
{
    if (ui::Message(QStringLiteral("The function ensures that the latitude and longitude values of table [Species] are "
                                   "the same as in table [Plots]. This is important if you want to use latitude and "
                                   "longitude in GIS applications."),
                    ui::Buttons::OkCancel, ui::Icon::None, QStringLiteral("write co-ordinates"))
        != ui::Answer::Ok)
        return;
    CStammDatenFunktionen::CopyPlotCoordinatesToSpecies(QString(), false);
}
