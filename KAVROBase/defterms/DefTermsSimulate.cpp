// Artificial responsible persons and field books, and the genera that the filtered taxa
// use, added to the plain defined-terms form's table.
#include "DefTermsFormView.h"

#include "doc/KAVROBaseDoc.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dialogs/DialogInfo.h"
#include "dialogs/DialogOneSpinField.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "schema/Recordsets.h"
#include "services/StammDatenFunktionen.h"

#include <QDate>
#include <cmath>

namespace {

QString Capitalised(const QString& group)
{
    return group.isEmpty() ? group : group.left(1).toUpper() + group.mid(1);
}

} // namespace

void CDefTermsFormView::OnSimulateRecords()
{
    const int kind = m_kind->kind;
    if (kind != 14 && kind != 15)
        return;
    CDialogOneSpinField dlg;
    if (kind == 14) {
        dlg.m_strCaption = QStringLiteral("Simulate artificial names of responsible persons");
        dlg.m_strInfo = QStringLiteral("The function will create a few names of responsible persons.\n\n"
                                       "This serves test and study purposes.\n");
        dlg.m_strLabelOne = QStringLiteral("artificial names will be created");
        dlg.m_strHelpStem = QStringLiteral("SimulateRecordsRespPerss");
        dlg.m_strSection = QStringLiteral("SimulateRespPersons");
    } else {
        dlg.m_strCaption = QStringLiteral("Simulate artificial terms of field books");
        dlg.m_strInfo = QStringLiteral("The function will create a few terms of field books.\n\n"
                                       "This serves test and study purposes.\n");
        dlg.m_strLabelOne = QStringLiteral("artificial terms will be created");
        dlg.m_strHelpStem = QStringLiteral("SimulateFieldBooks");
        dlg.m_strSection = QStringLiteral("SimulateFieldBooks");
    }
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    const int wanted = dlg.m_nFieldOne;
    ui::WaitCursor wait;
    int32_t seed = CCommonFunctions::TimeSeed();
    std::vector<double> probabilities;
    QStringList groups;
    CCommonFunctions::InitLetterGroupTable(probabilities, groups);
    int last = -1, beforeLast = -1;
    auto draw = [&] { return CCommonFunctions::DrawNextLetterGroup(&seed, probabilities, groups, last, beforeLast); };

    auto own = schema::CreateRecordset(m_kind->setClass);
    own->Open();
    const QString keyColumn = QString::fromLatin1(m_kind->keyColumn);
    auto exists = [&](const QString& term) {
        return own->GetRecordCount() > 0 && own->FindFirst(u'[' + keyColumn + QStringLiteral("]=") + dao::QuoteText(term));
    };
    auto add = [&](const QString& term) {
        own->AddNew();
        own->SetFieldValue(keyColumn, term);
        own->Update();
    };
    if (kind == 14) {
        for (int n = 0; n < wanted; ++n) {
            const int k = 2 + int(10.0 * CCommonFunctions::RandomUniform(&seed));
            QString name = draw().left(1).toUpper() + u'.' + Capitalised(draw());
            for (int i = 0; i < k; ++i)
                name += draw();
            if (!exists(name))
                add(name);
        }
    } else {
        auto persons = schema::CreateRecordset("CResponsiblePersonsSet");
        persons->Open();
        persons->MoveLast();
        const long count = persons->GetRecordCount();
        if (count <= 1) {
            persons->Close();
            own->Close();
            ui::Message(QStringLiteral("The view [Responsible persons] contains only the default record.\n"
                                       "Please insert a few responsible persons first. Then try again."),
                        ui::Buttons::Ok, ui::Icon::Information);
            return;
        }
        const int year = QDate::currentDate().year();
        int added = 0;
        for (int guard = 0; added < wanted && guard < 100000; ++guard) {
            const long pos = std::min<long>(count - 1, long(std::floor(count * CCommonFunctions::RandomUniform(&seed))));
            persons->SetAbsolutePosition(pos);
            const QString person = persons->GetFieldValue(QStringLiteral("ResponsiblePerson")).ToText();
            if (person == QLatin1String("unknown"))
                continue;
            const int dot = person.indexOf(u'.');
            const QString stem = dot < 0 ? person : person.mid(dot + 1);
            int y = year;
            while (exists(stem + QString::number(y)))
                --y;
            add(stem + QString::number(y));
            ++added;
        }
        persons->Close();
    }
    own->Close();
    RefreshAfterFill(true);
}

void CDefTermsFormView::OnInsertRecordsFromOtherView()
{
    if (m_kind->kind != 31)
        return;
    CDialogInfo dlg;
    dlg.m_strCaption = QStringLiteral("Insert records from [Taxa]");
    dlg.m_strInfo = QStringLiteral("The function looks in view [Taxa] for each record in the current filter whether there is a "
                                   "corresponding record in view [Genera]. If no such record can be found, a record will be added.\n"
                                   "\n"
                                   "The process can take a little moment.\n"
                                   "Do you really want this now?");
    dlg.m_strHelpTopic = QStringLiteral("InsertRecordsGenera.htm");
    dlg.m_nIcon = CDialogInfo::kIconInformation;
    dlg.m_nInfoHeight = 100;
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    const QString filter = m_pDoc->m_TaxaSet.IsOpen() ? m_pDoc->m_TaxaSet.m_strFilter : QString();
    int added = 0;
    {
        ui::WaitCursor wait;
        auto taxa = schema::CreateRecordset("CTaxaSet");
        auto genera = schema::CreateRecordset("CGeneraSet");
        taxa->m_strFilter = filter;
        taxa->Open();
        genera->Open();
        // The genera of the view's filter lose their tick; the ticks outside it stay.
        const QString shown = m_pSet->m_strFilter;
        try {
            genera->GetDatabase()->Execute(QStringLiteral("UPDATE [Genera] SET [Selection]=False")
                                               + (shown.isEmpty() ? QString() : QStringLiteral(" WHERE ") + shown),
                                           dao::dbFailOnError);
        } catch (const dao::Error& e) {
            ui::Message(e.Description());
            return;
        }
        genera->Requery();
        for (; !taxa->IsEOF(); taxa->MoveNext()) {
            const QString genus = taxa->GetFieldValue(QStringLiteral("Genus")).ToText();
            // An empty genus is searched and added too: [Genera] refuses it with the message below.
            if (genera->GetRecordCount() > 0 && genera->FindFirst(QStringLiteral("[Genus]=") + dao::QuoteText(genus)))
                continue;
            try {
                genera->AddNew();
                genera->SetFieldValue(QStringLiteral("Genus"), genus);
                genera->SetFieldValue(QStringLiteral("Selection"), true);
                genera->Update();
                ++added;
            } catch (const dao::Error& e) {
                if (genera->GetEditMode() != 0)
                    genera->CancelUpdate();
                ui::Message(QStringLiteral("Error 287498: Update in [Genera]-><Take record from [Taxa]> failt.\n")
                                + e.Description() + QStringLiteral("\nGenus: ") + genus,
                            ui::Buttons::Ok, ui::Icon::Error);
            }
        }
        taxa->Close();
        genera->Close();
    }
    if (added > 0) {
        m_pSet->m_strFilter.clear();
        RefreshAfterFill(true);
    } else {
        RefreshKeeping(!m_pSet->IsBOF() && !m_pSet->IsEOF() ? m_pSet->GetFieldValue(QStringLiteral("ID")).ToLong() : -1);
    }
    const QString text = added == 0   ? QStringLiteral("There are no new genera.")
                         : added == 1 ? QStringLiteral("There is one new genus.")
                                      : QStringLiteral("There are %1 new genera.").arg(added);
    ui::Message(text, ui::Buttons::Ok, ui::Icon::Information);
}
