// Literature entry: one literature reference (code and pages) for every taxon or
// specimen of a view's filter, in one transaction.
#include "services/StammDatenFunktionen.h"

#include "dao/Error.h"
#include "dialogs/DialogSearch.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "schema/Recordsets.h"
#include "services/BulkEditsInt.h"
#include "tableau/Tableau.h"

#include <cstring>

void CStammDatenFunktionen::SetLiteratureEntry(dao::Recordset* set, CView* view)
{
    const bool taxa = std::strcmp(set->ClassName(), "CTaxaSet") == 0;
    const bool specimens = std::strcmp(set->ClassName(), "CSpecimensSet") == 0;
    if (!taxa && !specimens) {
        ui::Message(QStringLiteral("Error 687435: Something to do."));
        return;
    }
    if (!bulk::GuardAllows(*set, view))
        return;
    std::unique_ptr<dao::Recordset> main = schema::CreateRecordset(set->ClassName());

    CTableau codes;
    int count = 0;
    {
        std::unique_ptr<dao::Recordset> literature = schema::CreateRecordset("CLiteratureSet");
        literature->m_strSort = QStringLiteral("[LiteratureCode]");
        literature->Open();
        if (literature->IsBOF() && literature->IsEOF()) {
            literature->Close();
            ui::Message(QStringLiteral("There is no entry in the table [Literature].\n")
                            + QStringLiteral("Please first take care about the table [Literature]\n")
                            + QStringLiteral("before you can use this function."),
                        ui::Buttons::Ok, ui::Icon::Information);
            return;
        }
        for (; !literature->IsEOF(); literature->MoveNext(), ++count) {
            codes.SetCellText(count, 0, literature->GetFieldValue(QStringLiteral("[LiteratureCode]")).ToText());
            codes.SetCellText(count, 1, literature->GetFieldValue(QStringLiteral("[LiteratureText]")).ToText());
        }
        literature->Close();
    }

    const QString section = QStringLiteral("SetEntryLiterature") + (taxa ? QStringLiteral("Taxa") : QStringLiteral("Specimens"));
    Profile profile;
    CDialogSearch dialog;
    dialog.m_strCaption = QStringLiteral("Set entry");
    dialog.m_pChoices = &codes;
    dialog.m_nChoices = count;
    dialog.m_nChoice = profile.GetInt(section, QStringLiteral("ComboBoxFieldOne"), 0);
    dialog.m_strValue = profile.GetString(section, QStringLiteral("EditEntryOne"));
    dialog.m_strInfo = QStringLiteral("Choose a literature out of the list\n") + QStringLiteral("and say what pages you want.\n")
                       + QStringLiteral("Notice: all records in the current filter will\n")
                       + QStringLiteral("be filled with the same value.");
    dialog.m_strInfoTwo = QStringLiteral("There is no undo function, sorry..");
    dialog.m_strCheckLabel.clear();
    if (dialog.DoModal() != ui::Answer::Ok)
        return;

    ui::WaitCursor wait;
    profile.WriteInt(section, QStringLiteral("ComboBoxFieldOne"), dialog.m_nChoice);
    profile.WriteString(section, QStringLiteral("EditEntryOne"), dialog.m_strValue);
    const int choice = dialog.m_nChoice >= 0 && dialog.m_nChoice < count ? dialog.m_nChoice : 0;
    const QString code = codes.GetCellText(choice, 0);
    const QString pages = dialog.m_strValue;

    std::unique_ptr<dao::Recordset> sub = schema::CreateRecordset(taxa ? "CTaxaLiteratureSet" : "CSpecimensLiteratureSet");
    int changed = 0;
    try {
        main->m_strFilter = set->m_strFilter;
        main->Open();
        sub->Open();
        bulk::Transaction transaction;
        for (; !main->IsEOF(); main->MoveNext()) {
            QString criterion;
            QString first, second;
            if (taxa) {
                first = main->GetFieldValue(QStringLiteral("[SpeciesName]")).ToText();
                criterion = QStringLiteral("[SpeciesName]=") + dao::QuoteText(first);
            } else {
                first = main->GetFieldValue(QStringLiteral("[CollectionNumber]")).ToText();
                second = main->GetFieldValue(QStringLiteral("[ChangeDate]")).ToText();
                criterion = QStringLiteral("[CollectionNumber]=") + dao::QuoteText(first)
                            + QStringLiteral(" AND [ChangeDate]=") + dao::QuoteText(second);
            }
            criterion += QStringLiteral(" AND [LiteratureCode]=") + dao::QuoteText(code);
            if (!sub->FindFirst(criterion)) {
                sub->AddNew();
                if (taxa) {
                    sub->SetFieldValue(QStringLiteral("[SpeciesName]"), dao::Value(first));
                } else {
                    sub->SetFieldValue(QStringLiteral("[CollectionNumber]"), dao::Value(first));
                    sub->SetFieldValue(QStringLiteral("[ChangeDate]"), dao::Value(second));
                }
                sub->SetFieldValue(QStringLiteral("[LiteratureCode]"), dao::Value(code));
                sub->SetFieldValue(QStringLiteral("[Pages]"), dao::Value(pages));
                sub->Update();
                ++changed;
                continue;
            }
            const QString stored = sub->GetFieldValue(QStringLiteral("[Pages]")).ToText();
            if (stored == pages || pages.isEmpty())
                continue;
            QString joined = stored + QStringLiteral(";") + pages;
            if (joined.size() > 49) {
                ui::Message(QStringLiteral("The content of field pages will have more than 49 characters.\n")
                                + QStringLiteral("This is not allowed. The last characters will be cut.\n") + joined,
                            ui::Buttons::Ok, ui::Icon::Information);
                joined = joined.left(49);
            }
            sub->Edit();
            sub->SetFieldValue(QStringLiteral("[Pages]"), dao::Value(joined));
            sub->Update();
            ++changed;
        }
        transaction.Commit();
    } catch (const dao::Error& e) {
        if (sub->GetEditMode() != dao::dbEditNone)
            sub->CancelUpdate();
        if (sub->IsOpen())
            sub->Close();
        if (main->IsOpen())
            main->Close();
        ui::Message(e.Description(), ui::Buttons::Ok, ui::Icon::Warning);
        return;
    }
    sub->Close();
    main->Close();
    if (changed == 0)
        ui::Message(QStringLiteral("No record has been changed."), ui::Buttons::Ok, ui::Icon::Information);
    else
        ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::Information);
}
