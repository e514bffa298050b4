// The defined-terms views opened as a user opens them: the program started on a fixture
// database, a Views command of the main frame, the scripted host answering.
#pragma once

#include "../NavigationFixture.h"
#include "../ShellFixture.h"
#include "testdb/TestDatabase.h"

#include "defterms/DefTermsExtFormView.h"
#include "defterms/DefTermsFormView.h"
#include "defterms/DefTermsListView.h"

#include "framework/MDIChildWnd.h"
#include "services/StammDatenFunktionen.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace deftermstest {

using navtest::Count;
using navtest::Exec;

inline QString TextOf(const QString& sql)
{
    dao::Database db;
    db.Open(dao::CurrentDatabasePath());
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenSnapshot, sql);
    const QString v = rs.IsEOF() ? QStringLiteral("<none>") : rs.GetFieldValue(0).ToText();
    rs.Close();
    return v;
}

class DefTermsTest : public shelltest::ShellTest {
protected:
    void SetUp() override
    {
        CStammDatenFunktionen::EnsureDefaultRecords();
        Start(false);
    }

    // Opens the view of a Views command; the form view of its frame.
    CDefTermsFormBase* Open(int command)
    {
        host->ClearMessages();
        EXPECT_TRUE(main->SendCommand(command)) << command;
        shelltest::Flush();
        auto* v = dynamic_cast<CDefTermsFormBase*>(main->GetActiveView());
        EXPECT_NE(v, nullptr) << command;
        return v;
    }
    CRecordListView* ListOf(CView* form) const
    {
        for (CView* v : form->GetDocument()->GetViews())
            if (v != form && v->GetParentFrame() == form->GetParentFrame())
                return dynamic_cast<CRecordListView*>(v);
        return nullptr;
    }
    void Type(CDefTermsFormBase* v, int id, const QString& text)
    {
        auto* e = qobject_cast<QLineEdit*>(v->GetDlgItem(id));
        ASSERT_NE(e, nullptr) << id;
        e->setText(text);
        emit e->textEdited(text);
    }
    QString Shown(CDefTermsFormBase* v, int id) const
    {
        QWidget* w = v->GetDlgItem(id);
        if (auto* e = qobject_cast<QLineEdit*>(w))
            return e->text();
        if (auto* c = qobject_cast<QComboBox*>(w))
            return c->currentText();
        if (auto* m = qobject_cast<QPlainTextEdit*>(w))
            return m->toPlainText();
        return QStringLiteral("<no control>");
    }
    // Moves the form's set onto the record of the key.
    void GoTo(CDefTermsFormBase* v, const QString& key)
    {
        const QString column = QString::fromLatin1(v->KindRow()->keyColumn);
        ASSERT_TRUE(v->Set()->FindFirst("[" + column + "]=" + dao::QuoteText(key))) << key.toStdString();
        v->ShowRecord();
    }
    bool Enabled(int command) { return main->CommandState(command).m_bEnabled; }

    test::TestDatabase db;
};

} // namespace deftermstest
