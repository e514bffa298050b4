// The work-name tools: deleting the names nothing uses, replacing one name by another in
// every table, correcting wrong names from [Substitutes], the pick-list flags over the
// filter, the text import and simulated names. Each tool that changes many records runs
// in one transaction: a failure leaves the database as it was.
#include "WorkNamesFormView.h"
#include "views/ImportKeywords.h"

#include "CsvImportLines.h"
#include "NameForms.h"

#include "workspace/Workspace.h"
#include "doc/KAVROBaseDoc.h"
#include "workspace/RecordCodes.h"
#include "views/DialogSimulateRecords.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dialogs/DialogTwoComboBoxes.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "schema/SubstitutesSet.h"
#include "schema/SynonymsSet.h"
#include "schema/TaxaSet.h"
#include "schema/WorkNamesSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Tableau.h"
#include "tableau/Zelle.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

bool AnyRecord(dao::Recordset& set, const QString& criterion)
{
    set.m_strFilter = criterion;
    set.Open();
    const bool any = !set.IsEOF();
    set.Close();
    return any;
}

// The refusal of a name whose [Taxa] or [Synonyms] record carries its parts; true when
// the name may be replaced.
bool MayReplaceWorkName(const QString& name)
{
    CTaxaSet taxa;
    CSynonymsSet synonyms;
    const char* table = nullptr;
    if (AnyRecord(taxa, QStringLiteral("[SpeciesName]=") + dao::QuoteText(name)))
        table = "[Taxa]";
    else if (AnyRecord(synonyms, QStringLiteral("[SpeciesSynonym]=") + dao::QuoteText(name)))
        table = "[Synonyms]";
    if (!table)
        return true;
    ui::Message(QStringLiteral("The work name >") + name + QStringLiteral("< is in table ") + QLatin1String(table)
                + QStringLiteral(" in use.\n") + QStringLiteral("Therefore this work name cannot be replaced\n")
                + QStringLiteral("because the parts of the name would not fit with the name.\n")
                + QStringLiteral("Please check the name in question in table ") + QLatin1String(table)
                + QStringLiteral("\nbefore you try this action again."));
    return false;
}

} // namespace

void CWorkNamesFormView::ShowFirstRecord()
{
    m_pSet->IsOpen() ? m_pSet->Requery() : m_pSet->Open();
    m_strRecordCount = QString::number(m_pSet->GetRecordCount());
    if (!m_pSet->IsBOF() && !m_pSet->IsEOF()) {
        m_pSet->MoveFirst();
        m_varBookmark = m_pSet->GetBookmark();
    }
    KitSetFilterLine(CStammDatenFunktionen::FilterDescription(m_pSet, 1));
    KitSetSortLine(CStammDatenFunktionen::SortDescription(m_pSet));
    ShowRecord();
}

// --- delete unused, replace everywhere, substitutes ---

void CWorkNamesFormView::OnDeleteUnusedRecords()
{
    if (ui::Message(QStringLiteral("If a work name is only in this view\n"
                                   "and in no other table or view of the data base\n"
                                   "then it is of no use and it is ok to delete the record\n"
                                   "because it is only a 'work name'.\n"
                                   "The function looks for each record, if the name is\n"
                                   "in use elsewhere, and if not, the record will be deleted."),
                    ui::Buttons::OkCancel, ui::Icon::None, QStringLiteral("Delete all unlinked records"))
        != ui::Answer::Ok)
        return;
    if (!CStammDatenFunktionen::DeleteUnusedWorkNames())
        return;
    m_pSet->Requery();
    if (m_pSet->IsBOF() && m_pSet->IsEOF())
        RecordNewOrCopy(3, false);
    m_pSet->Requery();
    if (m_pSet->IsBOF() && m_pSet->IsEOF()) {
        // The filter excludes every record left.
        m_pSet->m_strFilter.clear();
        m_pSet->Requery();
        CStammDatenFunktionen::SetFlagInFilter(true, m_pSet, QStringLiteral("SelectionTemp"), true, this);
        CStammDatenFunktionen::SetFlagInFilter(true, m_pSet, QStringLiteral("SelectionTemp_2"), true, this);
        Profile profile;
        profile.WriteString("FilterCriterion", "FilterWorkNamesKindOf", "FilterNoWorkNames");
        profile.WriteString("FilterCriterion", "FilterNoWorkNames", QString());
    }
    ShowFirstRecord();
    SendHint(CH_DEL);
    ui::Message(QStringLiteral("Done"));
}

void CWorkNamesFormView::OnReplaceSpeciesName()
{
    if (!m_pSet || m_pSet->IsBOF() || m_pSet->IsEOF())
        return;
    const QString name = m_pSet->m_SpeciesName;
    if (!MayReplaceWorkName(name))
        return;
    // The user may pick another name than the shown one: the pick is checked, then the
    // word and the backup follow, then the records change.
    const QString path = dao::CurrentDatabasePath();
    QString backup = CCommonFunctions::MakeNumberedBackupName(path);
    if (backup.size() > 55)
        backup = QStringLiteral("...") + backup.right(52);
    CTableau items;
    int index = -1;
    int count = 0;
    {
        CWorkNamesSet all;
        count = CRecordCodes::LoadDistinctValues(all, QStringLiteral("[SpeciesName]"), name, index, items, QString());
    }
    CDialogTwoComboBoxes pick;
    pick.m_strCaption = QStringLiteral("Replace work name");
    pick.m_strInfo = QStringLiteral("In all records of all views the first work name will be replaced by the second "
                                    "work name. If the backup check box is marked then a backup file will be created. "
                                    "You will find the backup file as\n")
                     + backup
                     + QStringLiteral("\nDo you really want this now? To ensure your wish, you will get a password box. "
                                      "Use the password 'Swivorn'.");
    pick.m_strLabelOne = QStringLiteral("Replace this work name");
    pick.m_strLabelTwo = QStringLiteral("by this work name");
    pick.m_strHelpTopic = QStringLiteral("ReplaceSpeciesNameViewWorkNames.htm");
    pick.m_pItemsOne = &items;
    pick.m_pItemsTwo = &items;
    pick.m_nItemsOne = std::max(count, 0);
    pick.m_nItemsTwo = pick.m_nItemsOne;
    pick.m_nSelectionOne = index;
    pick.m_nSelectionTwo = index;
    pick.m_bShowPreview = 1;
    pick.m_strPreview = QStringLiteral("Backup");
    pick.m_bPreview = 1;
    QString first, second;
    for (;;) {
        if (pick.DoModal() != ui::Answer::Ok)
            return;
        first = pick.m_strSelectedOne;
        second = pick.m_strSelectedTwo;
        if (first == second) {
            ui::Message(QStringLiteral("There is nothing to do!\nThe terms must be different."));
            continue;
        }
        if (first != name && !MayReplaceWorkName(first))
            return;
        if (CRecordCodes::ConfirmWithReplaceWord())
            break;
    }
    {
        ui::WaitCursor wait;
        if (pick.m_bPreview == 1 && !CCommonFunctions::CreateBackupCopy(path))
            return;
    }
    if (!CRecordCodes::ReplaceCodeInAllRecords(13, first, second, true))
        return;
    if (!m_pSet->FindFirst(QStringLiteral("[SpeciesName]=") + dao::QuoteText(first))) {
        ui::Message(QStringLiteral("Error 955838: Something wrong"));
        return;
    }
    if (!CCommonFunctions::DeleteCurrentRecord(*m_pSet, m_varBookmark, true, QString()))
        return;
    const QString criterion = QStringLiteral("[SpeciesName]=") + dao::QuoteText(second);
    if (!m_pSet->FindFirst(criterion)) {
        m_pSet->m_strFilter = m_pSet->m_strFilter.isEmpty() ? criterion : "(" + m_pSet->m_strFilter + ") OR " + criterion;
        m_pSet->Requery();
        if (!m_pSet->FindFirst(criterion)) {
            ui::Message(QStringLiteral("Error 955839: Something wrong"));
            return;
        }
        KitSetFilterLine(CStammDatenFunktionen::FilterDescription(m_pSet, 1));
    }
    m_varBookmark = m_pSet->GetBookmark();
    m_strRecordCount = QString::number(m_pSet->GetRecordCount());
    ShowRecord();
    SendHint(CH_KEY);
    ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information);
}

void CWorkNamesFormView::OnReplaceBySubstitutes()
{
    {
        CSubstitutesSet substitutes;
        CWorkNamesSet names;
        if (!AnyRecord(substitutes, QString())) {
            ui::Message(QStringLiteral("No substitutes"));
            return;
        }
        if (!AnyRecord(names, QString())) {
            ui::Message(QStringLiteral("No work names"));
            return;
        }
    }
    if (ui::Message(QStringLiteral("Each work name that [Substitutes] lists as a wrong name will be replaced by its "
                                   "correct name,\nin [Work names] and in all records of all views.\n"
                                   "Do you want this now?"),
                    ui::Buttons::OkCancel, ui::Icon::Question,
                    QStringLiteral("Replace old version (wrong) by new version (correct)"))
        != ui::Answer::Ok)
        return;
    {
        ui::WaitCursor wait;
        dao::Database db;
        db.Open(dao::CurrentDatabasePath());
        db.BeginTrans();
        bool ok = true;
        try {
            // The corrections, read once: wrong name -> correct name.
            std::vector<std::pair<QString, QString>> corrections;
            {
                CSubstitutesSet substitutes(&db);
                substitutes.Open();
                for (; !substitutes.IsEOF(); substitutes.MoveNext())
                    corrections.emplace_back(substitutes.m_Substitute, substitutes.m_Original);
            }
            auto correctionOf = [&corrections](const QString& name) -> const QString* {
                for (const auto& [wrong, right] : corrections)
                    if (wrong.compare(name, Qt::CaseInsensitive) == 0)
                        return &right;
                return nullptr;
            };
            CWorkNamesSet walk(&db);
            walk.Open();
            for (; ok && !walk.IsEOF(); walk.MoveNext()) {
                const QString name = walk.m_SpeciesName;
                const QString* right = correctionOf(name);
                if (!right)
                    continue;
                QString wrong = name, correct = *right;
                CWorkNamesSet other(&db);
                const bool taken = AnyRecord(other, QStringLiteral("[SpeciesName]=") + dao::QuoteText(correct)
                                                        + QStringLiteral(" AND [ID]<>") + QString::number(walk.m_ID));
                if (!taken) {
                    // The record takes the correct name (a letter-case correction too), and so do
                    // the records that use it, also those of tables without a relation to it.
                    walk.Edit();
                    walk.SetFieldValue(QStringLiteral("[SpeciesName]"), dao::Value(correct));
                    walk.Update();
                    ok = CRecordCodes::ReplaceCodeInAllRecords(13, wrong, correct, true);
                } else if ((ok = CRecordCodes::ReplaceCodeInAllRecords(13, wrong, correct, true))) {
                    walk.Delete();
                }
            }
            walk.Close();
        } catch (const dao::Error& e) {
            ui::Message(e.Description());
            ok = false;
        }
        if (!ok) {
            db.Rollback();
            ui::Message(QStringLiteral("Nothing has been changed."));
            return;
        }
        db.CommitTrans();
    }
    ShowFirstRecord();
    SendHint(CH_EDIT_ONE);
    ui::Message(QStringLiteral("Done"));
}

// --- pick-list flags ---

void CWorkNamesFormView::SetPicklistFlag(const char* column, bool value)
{
    if (!m_pSet || !m_pSet->IsOpen())
        return;
    {
        ui::WaitCursor wait;
        const bool done = kit::EachOfFilter<CWorkNamesSet>(m_pSet->m_strFilter, [&](CWorkNamesSet& walk) {
            walk.Edit();
            walk.SetFieldValue(QString::fromLatin1(column), dao::Value(value));
            walk.Update();
        });
        if (!done)
            return;
    }
    m_pSet->Requery();
    try {
        m_pSet->SetBookmark(m_varBookmark);
    } catch (const dao::Error&) {
        if (!m_pSet->IsBOF() && !m_pSet->IsEOF())
            m_varBookmark = m_pSet->GetBookmark();
    }
    CZelle hint;
    hint.m_bSecondMark = true;
    hint.m_strSpeciesName = m_pSet->IsEOF() ? QString() : m_pSet->m_SpeciesName;
    hint.m_varBookmark = m_varBookmark;
    if (m_pDoc)
        m_pDoc->UpdateAllViews(this, CH_EDIT_MANY, &hint);
    ShowRecord();
}

// --- import ---

namespace {

// The keywords of the import and their columns.
const char* const kKeywords[] = {"Species name", "Selection", "Picklist(Species)", "Picklist(Lower plants)",
                                 "Picklist(Animals)"};
const char* const kColumns[] = {"[SpeciesName]", "[Selection]", "[PicklistSpecies]", "[PicklistLowerPlants]",
                                "[PicklistAnimals]"};

} // namespace

QStringList importkeywords::WorkNames()
{
    QStringList keywords;
    for (const char* k : kKeywords)
        keywords << QString::fromLatin1(k);
    return keywords;
}

void CWorkNamesFormView::OnImportCsv()
{
    if (!m_pSet || !m_pSet->IsOpen())
        return;
    QString path;
    if (!taxaimport::AskImportFile(this, QStringLiteral("Work names"), QStringLiteral("CSV_ImportWorkNames"), "WorkNames", path))
        return;
    int added = 0;
    {
        ui::WaitCursor wait;
        taxaimport::ImportFile file(path);
        const taxaimport::Line header = file.OpenWithHeader();
        if (header == taxaimport::Line::Refused)
            return;
        QStringList pieces = header == taxaimport::Line::Read ? file.Header().split(u';') : QStringList();
        if (pieces.size() > 1 && pieces.last().trimmed().isEmpty())
            pieces.removeLast();
        if (pieces.size() == 1 && pieces[0].trimmed().isEmpty())
            pieces.clear();
        std::vector<int> keywordOf(size_t(pieces.size()), -1);
        int nameColumn = -1;
        for (int i = 0; i < pieces.size(); ++i) {
            const QString piece = pieces[i].trimmed();
            int k = 0;
            while (k < 5 && piece != QLatin1String(kKeywords[k]))
                ++k;
            if (k == 5) {
                ui::Message(QStringLiteral("The keyword\n") + piece + QStringLiteral("\n")
                            + QStringLiteral("can't be interpreted. Please, check your import file.\n")
                            + QStringLiteral("Valid keywords are:\nName, Selection, Picklist(Species), Picklist(Lower "
                                             "plants), Picklist(Animals)\n"));
                return;
            }
            for (int& other : keywordOf)
                if (other == k)
                    other = -1;
            keywordOf[size_t(i)] = k;
            if (k == 0)
                nameColumn = i;
        }
        if (nameColumn < 0) {
            ui::Message(QStringLiteral("Message 239282: The keyword 'Name' can't be found.\nPlease, check your import file."));
            return;
        }
        const bool done = taxaimport::RunInTransaction([&](dao::Database& db) {
            CWorkNamesSet names(&db);
            names.Open();
            for (;;) {
                QString rest;
                const taxaimport::Line row = file.NextRow(rest);
                if (row != taxaimport::Line::Read) {
                    names.Close();
                    return row == taxaimport::Line::End;
                }
                QString name = QStringLiteral("unknown");
                bool flags[5] = {false, false, true, true, true};
                for (int i = 0; !rest.isEmpty(); ++i) {
                    const QString field = CCommonFunctions::NextCsvField(rest).trimmed();
                    const int k = i < int(keywordOf.size()) ? keywordOf[size_t(i)] : -1;
                    if (k == 0)
                        name = field;
                    else if (k > 0)
                        flags[k] = field == QLatin1String("true");
                }
                if (names.FindFirst(QStringLiteral("[SpeciesName]=") + dao::QuoteText(name)))
                    continue;
                names.AddNew();
                names.SetFieldValue(QString::fromLatin1(kColumns[0]), dao::Value(name));
                for (int k = 1; k < 5; ++k)
                    names.SetFieldValue(QString::fromLatin1(kColumns[k]), dao::Value(flags[k]));
                names.Update();
                names.Requery();
                ++added;
            }
        });
        if (!done)
            return;
    }
    const int32_t id = m_pSet->IsBOF() || m_pSet->IsEOF() ? -1 : m_pSet->m_ID;
    m_pSet->Requery();
    if (m_pSet->IsBOF() && m_pSet->IsEOF()) {
        ui::Message(QStringLiteral("Error 239325: Impossible case!"));
        return;
    }
    if (!m_pSet->FindFirst(QStringLiteral("[ID]=") + QString::number(id)))
        m_pSet->MoveFirst();
    m_varBookmark = m_pSet->GetBookmark();
    m_strRecordCount = QString::number(m_pSet->GetRecordCount());
    ShowRecord();
    SendHint(CH_COPY);
    ui::Message(QStringLiteral("Done. ") + QString::number(added) + QStringLiteral(" new records have been inserted."));
}

// --- simulated names ---

QStringList CWorkNamesFormView::SimulateSpeciesNames(int32_t seed, const SimulationSettings& s)
{
    std::vector<double> weights;
    QStringList groups;
    CCommonFunctions::InitLetterGroupTable(weights, groups);
    // Species names take a plain "q" where the shared table has "qu", so that a word that
    // ends in a consonant group ends in a consonant.
    groups[23] = QStringLiteral("q");
    int last = 0, beforeLast = 0;
    auto draw = [&seed] { return CCommonFunctions::RandomUniform(&seed); };
    auto word = [&](bool capital) {
        const int target = 5 + int(std::floor(10 * draw()));
        QString w;
        int appended = 0;
        for (int attempt = 0; attempt < 1000 && appended < target; ++attempt) {
            const double r = draw();
            int index = 31;
            double sum = 0.0;
            for (int i = 0; i < 32; ++i) {
                sum += weights[size_t(i)];
                if (r <= sum) {
                    index = i;
                    break;
                }
            }
            if (!CCommonFunctions::IsLetterGroupAllowed(last, index, beforeLast))
                continue;
            QString g = groups[index];
            if (capital && appended == 0)
                g[0] = g[0].toUpper();
            w += g;
            beforeLast = last;
            last = index;
            ++appended;
        }
        return w;
    };
    QStringList names;
    int remaining = s.count;
    auto write = [&](const QString& name) {
        names << name;
        --remaining;
    };
    const double sp = s.genusSp * 0.01, genusCf = s.genusCf * 0.01, epithetCf = s.epithetCf * 0.01,
                 ssp = s.ssp * 0.01, var = s.var * 0.01;
    while (remaining > 0) {
        const QString genus = word(true);
        if (draw() < sp) {
            write(genus + QStringLiteral(" sp."));
            if (draw() < genusCf)
                write(QStringLiteral("cf. ") + genus + QStringLiteral(" sp."));
        }
        const int k = int(std::floor(draw() * s.epithetsPerGenus)) + 1;
        for (int e = 0; e < k; ++e) {
            const QString epithet = word(false);
            write(genus + u' ' + epithet);
            if (draw() < genusCf)
                write(QStringLiteral("cf. ") + genus + u' ' + epithet);
            if (draw() < epithetCf)
                write(genus + QStringLiteral(" cf. ") + epithet);
            if (draw() < ssp) {
                const int m = int(std::floor(draw() * s.subspeciesPerSpecies));
                for (int i = 0; i < m && remaining > 0; ++i)
                    write(genus + u' ' + epithet + QStringLiteral(" ssp. ") + word(false));
            }
            if (draw() < var) {
                const int m = int(std::floor(draw() * s.varietiesPerSpecies));
                for (int i = 0; i < m && remaining > 0; ++i)
                    write(genus + u' ' + epithet + QStringLiteral(" var. ") + word(false));
            }
        }
    }
    return names;
}

void CWorkNamesFormView::OnSimulateSpeciesNames()
{
    if (!m_pSet)
        return;
    Profile profile;
    const char* const section = "SimulationSpeciesNames";
    CDialogSimulateRecords dlg(this);
    dlg.m_Title = QStringLiteral("Simulation of species names");
    dlg.m_Heading = QStringLiteral("With this function you get artificial species names for simulation purposes.\n"
                                   "The template for species names is:\n"
                                   "[cf. ]Genus [cf. ]epithet[ ssp. subspecies][ var. variety]\n"
                                   "A part between square brackets is optional.");
    dlg.m_Info = QStringLiteral("Please type in the number of species names you want to have created.");
    dlg.m_NameCount = profile.GetString(section, "Entry", "100");
    dlg.m_GenusSpProportion = profile.GetInt(section, "GenusSpProportion", 3);
    dlg.m_GenusCfProportion = profile.GetInt(section, "GenusCfProportion", 3);
    dlg.m_EpithetCfProportion = profile.GetInt(section, "EpithetCfProportion", 3);
    dlg.m_SspProportion = profile.GetInt(section, "SspProportion", 50);
    dlg.m_VarProportion = profile.GetInt(section, "VarProportion", 20);
    dlg.m_EpiPerGenus = profile.GetInt(section, "EpiPerGenus", 5);
    dlg.m_SspPerSpecies = profile.GetInt(section, "SspPerSpecies", 5);
    dlg.m_VarPerSpecies = profile.GetInt(section, "VarPerSpecies", 3);
    int n = 0;
    for (;;) {
        if (dlg.DoModal() != ui::Answer::Ok)
            return;
        profile.WriteString(section, "Entry", dlg.m_NameCount);
        const std::pair<const char*, int> ints[] = {
            {"GenusSpProportion", dlg.m_GenusSpProportion}, {"GenusCfProportion", dlg.m_GenusCfProportion},
            {"EpithetCfProportion", dlg.m_EpithetCfProportion}, {"SspProportion", dlg.m_SspProportion},
            {"VarProportion", dlg.m_VarProportion}, {"EpiPerGenus", dlg.m_EpiPerGenus},
            {"SspPerSpecies", dlg.m_SspPerSpecies}, {"VarPerSpecies", dlg.m_VarPerSpecies}};
        for (const auto& [key, value] : ints)
            profile.WriteString(section, key, QString::number(value));
        const QString entry = dlg.m_NameCount;
        if (entry.isEmpty()) {
            ui::Message(QStringLiteral("Nothing is not a valid entry!"));
            ui::Message(QStringLiteral("Please, type in a meaningful integer!"));
            continue;
        }
        qsizetype digits = 0;
        while (digits < entry.size() && entry[digits].isDigit() && entry[digits].unicode() < 128)
            ++digits;
        n = entry.left(digits).toInt();
        if (n <= 0) {
            ui::Message(QStringLiteral("Please, type in a meaningful integer!"));
            continue;
        }
        break;
    }
    SimulationSettings s;
    s.count = n;
    s.genusSp = dlg.m_GenusSpProportion;
    s.genusCf = dlg.m_GenusCfProportion;
    s.epithetCf = dlg.m_EpithetCfProportion;
    s.ssp = dlg.m_SspProportion;
    s.var = dlg.m_VarProportion;
    s.epithetsPerGenus = std::max(1, dlg.m_EpiPerGenus);
    s.subspeciesPerSpecies = std::max(0, dlg.m_SspPerSpecies);
    s.varietiesPerSpecies = std::max(0, dlg.m_VarPerSpecies);
    AddSimulatedNames(SimulateSpeciesNames(CCommonFunctions::TimeSeed(), s));
}

int CWorkNamesFormView::AddSimulatedNames(const QStringList& names)
{
    int skipped = 0;
    {
        ui::WaitCursor wait;
        dao::Database db;
        db.Open(dao::CurrentDatabasePath());
        db.BeginTrans();
        try {
            CWorkNamesSet set(&db);
            set.Open();
            QSet<QString> existing;
            for (; !set.IsEOF(); set.MoveNext())
                existing.insert(set.m_SpeciesName.toLower());
            for (const QString& name : names) {
                // A name [WorkNames] holds already (in any letter case) is skipped.
                if (existing.contains(name.toLower())) {
                    ++skipped;
                    continue;
                }
                existing.insert(name.toLower());
                QString parts[4];
                CStammDatenFunktionen::SplitNameIntoWordParts(name, parts[0], parts[1], parts[2], parts[3]);
                for (int i = 1; i < 4; ++i)
                    if (parts[i].isEmpty())
                        parts[i] = QStringLiteral("a");
                set.AddNew();
                set.SetFieldValue(QStringLiteral("[SpeciesName]"), dao::Value(name));
                for (int i = 0; i < 4; ++i)
                    set.SetFieldValue(QStringLiteral("[Part_%1]").arg(i + 1),
                                      parts[i].isEmpty() ? dao::Value() : dao::Value(parts[i]));
                set.Update();
            }
            set.Close();
            db.CommitTrans();
        } catch (const dao::Error& e) {
            db.Rollback();
            ui::Message(e.Description() + QStringLiteral("\nNo name has been added."));
            return -1;
        }
    }
    taxa::RequeryShowingFirst(*this);
    SendHint(CH_EDIT_MANY);
    if (skipped > 0)
        ui::Message(QString::number(skipped) + QStringLiteral(" of the simulated names are work names already ")
                    + QStringLiteral("and have been skipped."));
    return skipped;
}
