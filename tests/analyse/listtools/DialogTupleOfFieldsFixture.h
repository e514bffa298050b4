// The field-choice dialog opened as the host would open it, with the scripted host, a
// temporary profile and a database path in a temporary folder (for the file names).
#pragma once

#include "analyse/listtools/DialogTupleOfFields.h"
#include "dao/Database.h"
#include "framework/DataExchange.h"
#include "platform/Profile.h"
#include "schema/SpeciesSet.h"
#include "support/ScopedScriptedHost.h"
#include "support/ScopedTestProfile.h"
#include "support/TempDir.h"
#include "tableau/Tableau.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace tuple_test {

class TupleTest : public ::testing::Test {
protected:
    TupleTest()
    {
        dao::SetCurrentDatabasePath(m_dir.File("field.sqlite"));
        NewDialog();
    }
    ~TupleTest() override { dao::SetCurrentDatabasePath(m_previous); }

    void NewDialog()
    {
        m_dialog = std::make_unique<CDialogTupleOfFields>();
        m_dialog->m_pResult = &m_result;
        m_dialog->m_strSection = m_section;
    }
    void Open(const dao::Recordset& set)
    {
        m_dialog->m_pRecordset = &set;
        m_dialog->BeginRun();
        m_dialog->RunInit();
        m_dialog->show();
    }
    // OK as the user presses it.
    void Ok() { ASSERT_TRUE(m_dialog->RunOk()); }
    void Reopen(const dao::Recordset& set)
    {
        NewDialog();
        Open(set);
    }

    template <class T>
    T* Control(int id) const
    {
        return qobject_cast<T*>(FindControl(m_dialog.get(), id));
    }
    QComboBox* Combo(int id) const { return Control<QComboBox>(id); }
    QCheckBox* Check(int id) const { return Control<QCheckBox>(id); }
    QComboBox* TableList(int k) const { return Combo(1000 + k); }
    QComboBox* FieldList(int k) const { return Combo(2000 + k); }
    QCheckBox* OutputForm(int k) const { return Check(4000 + k); }
    QComboBox* IndexGroups(int k) const { return Combo(5000 + k); }

    QString Stored(const QString& key) const { return Profile().GetString(m_section, key, "<none>"); }

    // The rows as shown: table caption, field, sort, output form, index group.
    QStringList Rows() const
    {
        QStringList rows;
        for (const auto& r : m_dialog->m_aRows)
            rows << r.table + "|" + r.field + "|" + (r.sorted ? "s" : "-") + (r.outputForm ? "o" : "-") + "|"
                        + r.indexGroup;
        return rows;
    }

    test::TempDir m_dir;
    QString m_previous = dao::CurrentDatabasePath();
    test::ScopedScriptedHost m_host;
    test::ScopedTestProfile m_profile;
    QString m_section = QStringLiteral("DialogSelectTupelTest");
    CTableau m_result;
    std::unique_ptr<CDialogTupleOfFields> m_dialog;
};

} // namespace tuple_test
