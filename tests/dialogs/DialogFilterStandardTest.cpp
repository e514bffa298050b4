// The standard filter dialog and the value-list criteria it builds.
#include "LiveDialog.h"
#include "dialogs/CriteriaInt.h"
#include "dialogs/DialogFilterStandard.h"
#include "platform/Profile.h"
#include "support/ScopedScriptedHost.h"
#include "support/ScopedTestProfile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Checks how typed criteria become an SQL condition, how rows of field, NOT and criterion are
// joined, and what is kept in the profile between runs. BuildValueListCriterion is tested alone
// first; the dialog tests then fill rows, press OK and compare m_strExpression and the stored
// keys. The controls of a row are numbered from a base plus the row's index: 2100 for the field,
// 2300 for NOT and 2400 for the criterion, so row two has its criterion at 2401. Each dialog test
// begins with a ScopedTestProfile, because opening a dialog loads the rows stored for its table.
constexpr int kAnd = 1736, kOr = 2223, kRemove = 2109, kShowSql = 2224;

// Returns the position of a caption in Fields(), which is also its position in the field list of a
// row. A missing caption records a failure and gives -1, and the test goes on.
int FieldIndex(const CDialogFilterStandard& d, const QString& caption)
{
    const auto& fields = d.Fields();
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].caption == caption)
            return static_cast<int>(i);
    ADD_FAILURE() << "no field " << caption.toStdString();
    return -1;
}

QString Stored(const QString& key)
{
    return Profile().GetString(QStringLiteral("FilterStandardPlots"), key, QStringLiteral("<none>"));
}

} // namespace

TEST(ValueListCriterion, TypedValuesEnterTheConditionSafely)
{
    struct Case {
        const char* list;
        int typeClass;
        const char* expected;   // nullptr: refused with the message
        const char* message;
    };
    // Items are split at ';' and ranges at ':', so "A1;B2:B5" gives one LIKE and one pair of
    // bounds, both inclusive. Text is put in quotes with each apostrophe doubled, which keeps a
    // typed quote inside its value. Numbers go in without quotes, so anything beyond sign, digits
    // and point is refused. Class 6 is handled as text, 4 and 0 as numbers and 9 as boolean. An
    // empty list matches empty text but is refused for a number.
    const Case cases[] = {
        {"A1;B2:B5", 6, "[F] LIKE 'A1' OR ([F]>='B2' AND [F]<='B5')", nullptr},
        {"O'Brien", 6, "[F] LIKE 'O''Brien'", nullptr},
        {"a'b:c''d", 6, "([F]>='a''b' AND [F]<='c''''d')", nullptr},
        {"x' OR 1=1 --", 6, "[F] LIKE 'x'' OR 1=1 --'", nullptr},
        {"", 6, "[F] IS NULL OR [F]=''", nullptr},
        {"a;", 6, "[F] LIKE 'a'", nullptr},
        // Quotes count per item; entities are decoded as the search decodes them.
        {"\"a;b\";\"c;d\"", 6, "[F] LIKE 'a;b' OR [F] LIKE 'c;d'", nullptr},
        {"\"a:b\":c", 6, "([F]>='a:b' AND [F]<='c')", nullptr},
        {"x\"y;z", 6, "[F] LIKE 'x\"y' OR [F] LIKE 'z'", nullptr},
        {"\"O&apos;Brien\";\"&lt;&amp;&gt;\":\"&quot;\"", 6, "[F] LIKE 'O''Brien' OR ([F]>='<&>' AND [F]<='\"')", nullptr},
        {":b", 6, nullptr, "An empty from-value in a range is invalid!"},
        {"a:", 6, nullptr, "An empty to-value in a range is invalid!"},
        {"a:b:c", 6, nullptr, "The range\na:b:c\nisn't interpretable."},
        {"12;-1.5: 3", 4, "[F]=12 OR ([F]>=-1.5 AND [F]<=3)", nullptr},
        {".5", 4, "[F]=.5", nullptr},
        {"", 4, nullptr, "An empty value is invalid for a numeric field."},
        {"1:", 4, nullptr, "An empty value is invalid for a numeric field."},
        {"abc", 4, nullptr, "A non-numeric value is invalid for a numeric field."},
        {"-", 4, nullptr, "A non-numeric value is invalid for a numeric field."},
        {".", 4, nullptr, "A non-numeric value is invalid for a numeric field."},
        {"-.", 4, nullptr, "A non-numeric value is invalid for a numeric field."},
        {"1e5", 4, nullptr, "A non-numeric value is invalid for a numeric field."},
        {"1 OR 1=1", 4, nullptr, "A non-numeric value is invalid for a numeric field."},
        {"5)--", 0, nullptr, "A non-numeric value is invalid for a numeric field."},
        {"true;0", 9, "[F]=TRUE OR [F]=FALSE", nullptr},
        {"yes", 9, nullptr, "Type 'TRUE', 'true' or '1' if you want an item of value 'true'\n"
                            "type 'FALSE', 'false' or '0' if you want an item of value 'false'"},
        {"0:1", 9, nullptr, "Boolean items cannot define intervals\nPlease, check your filter expression carefully."},
    };
    for (const Case& c : cases) {
        // A new host for each case, so the messages compared below belong to this case alone.
        test::ScopedScriptedHost host;
        const QString result = dlg::BuildValueListCriterion(c.list, "[F]", c.typeClass);
        SCOPED_TRACE(c.list);
        if (c.expected) {
            EXPECT_EQ(result, c.expected);
            // An accepted list must also be silent, so a correct result with a stray message still
            // fails.
            EXPECT_TRUE(host->Messages().empty());
        } else {
            // The refusal comes back as an ordinary string, so a caller has to compare with it
            // before using the result as a condition.
            EXPECT_EQ(result, "ErrorCaseError");
            EXPECT_EQ(host->Texts(), QStringList{c.message});
        }
    }
}

TEST(DialogFilterStandard, FirstUseShowsOneEmptyRowOnTheFirstField)
{
    test::ScopedTestProfile profile;
    CDialogFilterStandard d;
    d.m_strTable = "[Plots]";
    test::Open(d);
    EXPECT_EQ(d.windowTitle(), "Standard filter for [Plots]");
    const std::pair<int, const char*> buttons[] = {{1, "OK"}, {2, "Cancel"}, {kAnd, "AND"}, {kOr, "OR"},
                                                   {kRemove, "Remove"}, {kShowSql, "Show SQL"}, {57670, "Help"}};
    for (auto [id, text] : buttons)
        EXPECT_EQ(test::Control<QPushButton>(d, id)->text(), text);
    EXPECT_TRUE(test::Control<QLabel>(d, 1098)->text().startsWith(
        QStringLiteral("The dialog allows to filter the records in the current database table.")));
    EXPECT_TRUE(test::Control<QLabel>(d, 1098)->text().contains(QStringLiteral("semicolon \u2018;\u2019.")));
    EXPECT_EQ(test::Control<QLabel>(d, 2000)->text(), "Field");
    EXPECT_EQ(test::Control<QLabel>(d, 2200)->text(), "Criterion");
    EXPECT_EQ(test::Control<QCheckBox>(d, 2300)->text(), "NOT");
    auto* field = test::Control<QComboBox>(d, 2100);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->currentIndex(), 0);
    // The stored state is empty, so this also fixes where the focus goes on first use.
    EXPECT_EQ(d.focusWidget(), field);      // the first input, not OK
    EXPECT_EQ(field->count(), static_cast<int>(d.Fields().size()));
    EXPECT_FALSE(test::Control<QCheckBox>(d, 2300)->isChecked());
    EXPECT_TRUE(test::Control<QLineEdit>(d, 2400)->text().isEmpty());
    EXPECT_TRUE(test::Control<QPushButton>(d, kAnd)->isEnabled());
    EXPECT_TRUE(test::Control<QPushButton>(d, kOr)->isEnabled());
    // The second row's field list must not exist yet: rows are created on demand, not merely
    // hidden.
    EXPECT_EQ(FindControl(&d, 2101), nullptr);
}

TEST(DialogFilterStandard, ComputedColumnsAreNotOffered)
{
    test::ScopedTestProfile profile;
    CDialogFilterStandard d;
    d.m_strTable = "[Releves]";
    test::Open(d);
    // Guards the loops below, which would pass without checking anything if no field were offered.
    ASSERT_FALSE(d.Fields().empty());
    auto* list = test::Control<QComboBox>(d, 2100);
    for (int i = 0; i < list->count(); ++i)
        EXPECT_NE(list->itemText(i), "Cover total (Relevé)");
    // The condition is built from the field's name and not its caption, so an entry without a name
    // could not be filtered.
    for (const auto& f : d.Fields())
        EXPECT_FALSE(f.name.isEmpty()) << f.caption.toStdString();
}

TEST(DialogFilterStandard, RowsBuildTheConditionAndOkStoresThem)
{
    test::ScopedTestProfile profile;
    test::ScopedScriptedHost host;
    CDialogFilterStandard d;
    d.m_strTable = "[Plots]";
    test::Open(d);
    // Indexes are looked up by caption, so the test does not depend on the order of the fields.
    const int plotNumber = FieldIndex(d, "Plot number");
    const int size = FieldIndex(d, "Plot size");
    const int selection = FieldIndex(d, "Selection");

    test::Control<QComboBox>(d, 2100)->setCurrentIndex(plotNumber);
    test::Control<QLineEdit>(d, 2400)->setText("A1;B2:B5");
    test::Click(d, 2300);
    // Adds row two and fixes the connection for all rows. "OR" is disabled from here on, so one
    // filter cannot mix both.
    test::Click(d, kAnd);
    EXPECT_FALSE(test::Control<QPushButton>(d, kOr)->isEnabled());
    test::Control<QComboBox>(d, 2101)->setCurrentIndex(selection);
    test::Control<QLineEdit>(d, 2401)->setText("true");
    test::Click(d, kAnd);
    test::Control<QComboBox>(d, 2102)->setCurrentIndex(size);
    test::Control<QLineEdit>(d, 2402)->setText("1:2.5");

    test::Click(d, kShowSql);
    // Each row has its own parentheses, and NOT encloses the whole list of row one, so it applies
    // to both parts of the OR. The range "1:2.5" brings a pair of its own, hence the double
    // parentheses in row three.
    const QString expected = "(NOT ([PlotNumber] LIKE 'A1' OR ([PlotNumber]>='B2' AND [PlotNumber]<='B5')))"
                             " AND ([Selection]=TRUE) AND (([PlotSize]>=1 AND [PlotSize]<=2.5))";
    // Looked up by type and not by id, because its id 1 is also that of the dialog's OK button.
    auto* sql = d.findChild<QPlainTextEdit*>();
    ASSERT_NE(sql, nullptr);
    EXPECT_EQ(ControlId(sql), 1);
    EXPECT_EQ(sql->toPlainText(), "SELECT * FROM [Plots] WHERE " + expected);

    test::Click(d, 1);
    EXPECT_EQ(d.ResultCode(), ui::kIdOk);
    EXPECT_EQ(d.m_strExpression, expected);
    EXPECT_TRUE(host->Messages().empty());
    EXPECT_EQ(Stored("SectionsNumber"), "3");
    // 1 stands for AND; the later tests with OR store 2.
    EXPECT_EQ(Stored("Connection"), "1");
    // Keys count rows from one with two digits, so the row at index 0 is stored as Field01 and the
    // one at index 2 as Field03.
    EXPECT_EQ(Stored("Field01"), QString::number(plotNumber));
    EXPECT_EQ(Stored("Field03"), QString::number(size));
    EXPECT_EQ(Stored("Negation01"), "1");
    EXPECT_EQ(Stored("Negation02"), "0");
    EXPECT_EQ(Stored("Criterion02"), "true");
    // The first two rows are stored a second time under these keys, where NOT is written as "true"
    // or "false" and not as "1" or "0".
    EXPECT_EQ(Stored("ComboBoxFieldOne"), QString::number(plotNumber));
    EXPECT_EQ(Stored("EditFilterOne"), "A1;B2:B5");
    EXPECT_EQ(Stored("CheckNotOne"), "true");
    // With a third row present, row two's criterion gets "..." appended here, while Criterion02
    // keeps the exact text "true".
    EXPECT_EQ(Stored("EditFilterTwo"), "true...");
    EXPECT_EQ(Stored("CheckNotTwo"), "false");
    // 0 marks the chosen connection and -1 the others.
    EXPECT_EQ(Stored("RadioNo"), "-1");
    EXPECT_EQ(Stored("RadioAnd"), "0");
    EXPECT_EQ(Stored("RadioOr"), "-1");
    EXPECT_EQ(Stored("CheckInputFileOne"), "false");
    EXPECT_EQ(Stored("EditFileTwo"), "");

    // The next run opens with the stored rows.
    CDialogFilterStandard again;
    again.m_strTable = "[Plots]";
    test::Open(again);
    EXPECT_EQ(again.m_nRows, 3);
    EXPECT_TRUE(test::Control<QCheckBox>(again, 2300)->isChecked());
    EXPECT_EQ(test::Control<QComboBox>(again, 2102)->currentIndex(), size);
    EXPECT_EQ(test::Control<QLineEdit>(again, 2401)->text(), "true");
    // The stored connection is loaded along with the rows, so "OR" is disabled from the start.
    EXPECT_FALSE(test::Control<QPushButton>(again, kOr)->isEnabled());
}

TEST(DialogFilterStandard, OkRefusesABadNumberAndStaysOpen)
{
    test::ScopedTestProfile profile;
    test::ScopedScriptedHost host;
    CDialogFilterStandard d;
    d.m_strTable = "[Plots]";
    test::Open(d);
    test::Control<QComboBox>(d, 2100)->setCurrentIndex(FieldIndex(d, "Plot size"));
    auto* criterion = test::Control<QLineEdit>(d, 2400);
    // Three ways to fail: no digit at all, text after a number, and a range whose second end is no
    // number.
    for (const char* bad : {"-.", "5 OR 1=1", "1:x"}) {
        criterion->setText(bad);
        test::Click(d, 1);
        EXPECT_FALSE(d.Ended());
        EXPECT_EQ(host->LastText(), "A non-numeric value is invalid for a numeric field.");
    }
    criterion->setText("");
    test::Click(d, 1);
    EXPECT_FALSE(d.Ended());
    EXPECT_EQ(host->LastText(), "An empty value is invalid for a numeric field.");
    // The refused attempts must not have stored anything, not even the number of rows.
    EXPECT_EQ(Stored("SectionsNumber"), "<none>");
    criterion->setText("-2.5");
    test::Click(d, 1);
    EXPECT_TRUE(d.Ended());
    EXPECT_EQ(d.m_strExpression, "([PlotSize]=-2.5)");
}

// A refused criterion that is no number of a number field ends the dialog like any other:
// "ErrorCaseError" goes back and the rows are stored as typed. One row keeps row two's keys.
TEST(DialogFilterStandard, OtherRefusedCriteriaAreHandedBackWithTheirRowsStored)
{
    test::ScopedTestProfile profile;
    test::ScopedScriptedHost host;
    // Written beforehand, so that the check at the end can show that a run with one row leaves row
    // two's key untouched.
    Profile().WriteString("FilterStandardPlots", "EditFilterTwo", "former");
    struct Case {
        const char* field;
        const char* criterion;
        const char* message;
    };
    const Case cases[] = {
        {"Plot number", "a:b:c", "The range\na:b:c\nisn't interpretable."},
        {"Plot number", ":b", "An empty from-value in a range is invalid!"},
        {"Selection", "maybe", "Type 'TRUE', 'true' or '1' if you want an item of value 'true'\n"
                               "type 'FALSE', 'false' or '0' if you want an item of value 'false'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.criterion);
        // The host serves all cases, so its messages are cleared here. The profile is shared as
        // well: from the second case on, the dialog opens with the row stored by the case before
        // and overwrites it.
        host->ClearMessages();
        CDialogFilterStandard d;
        d.m_strTable = "[Plots]";
        test::Open(d);
        const int field = FieldIndex(d, c.field);
        test::Control<QComboBox>(d, 2100)->setCurrentIndex(field);
        test::Control<QLineEdit>(d, 2400)->setText(c.criterion);
        test::Click(d, 1);
        EXPECT_TRUE(d.Ended());
        EXPECT_EQ(d.ResultCode(), ui::kIdOk);
        // The result code is still kIdOk, so the caller learns of the refusal from this text
        // alone.
        EXPECT_EQ(d.m_strExpression, "ErrorCaseError");
        EXPECT_EQ(host->Texts(), QStringList{c.message});
        EXPECT_EQ(Stored("SectionsNumber"), "1");
        EXPECT_EQ(Stored("Field01"), QString::number(field));
        EXPECT_EQ(Stored("Criterion01"), c.criterion);
        EXPECT_EQ(Stored("EditFilterOne"), c.criterion);
        // A single row has nothing to connect, so "No" is the one marked with 0.
        EXPECT_EQ(Stored("RadioNo"), "0");
        EXPECT_EQ(Stored("RadioAnd"), "-1");
        EXPECT_EQ(Stored("RadioOr"), "-1");
        EXPECT_EQ(Stored("EditFilterTwo"), "former");
    }
}

TEST(DialogFilterStandard, ConnectionButtonsRemoveAndRowKeysFromTen)
{
    test::ScopedTestProfile profile;
    CDialogFilterStandard d;
    d.m_strTable = "[Plots]";
    test::Open(d);
    // The last row cannot be removed, so the count stays at 1.
    test::Click(d, kRemove);
    EXPECT_EQ(d.m_nRows, 1);
    test::Click(d, kOr);
    EXPECT_FALSE(test::Control<QPushButton>(d, kAnd)->isEnabled());
    // Makes three rows. The first Remove leaves two, which still need their connection, so "AND"
    // stays disabled; the next leaves one and enables both buttons again.
    test::Click(d, kOr);
    test::Click(d, kRemove);
    EXPECT_FALSE(test::Control<QPushButton>(d, kAnd)->isEnabled());
    test::Click(d, kRemove);
    EXPECT_EQ(d.m_nRows, 1);
    EXPECT_EQ(FindControl(&d, 2101), nullptr);
    EXPECT_TRUE(test::Control<QPushButton>(d, kAnd)->isEnabled());
    EXPECT_TRUE(test::Control<QPushButton>(d, kOr)->isEnabled());
    // The connection keeps its last value, 2, although a single row does not use it.
    EXPECT_EQ(d.m_nConnection, 2);

    // Ten rows of plot numbers "x": Field10 and Criterion10 without a leading zero.
    const int plotNumber = FieldIndex(d, "Plot number");
    // Nine clicks on top of the existing row make ten.
    for (int i = 1; i < 10; ++i)
        test::Click(d, kOr);
    // (Row ten's field list shares its number 2109 with "Remove": set through the members.)
    ASSERT_EQ(d.m_nRows, 10);
    d.m_aField.assign(10, plotNumber);
    d.m_aCriterion = QStringList(10, "x");
    // Copies the members into the controls. Without this, the values set above would not be in the
    // fields when OK is clicked.
    d.RunToControls();
    EXPECT_EQ(test::Control<QLineEdit>(d, 2409)->text(), "x");
    test::Click(d, 1);
    ASSERT_TRUE(d.Ended());
    EXPECT_EQ(Stored("Field10"), QString::number(plotNumber));
    EXPECT_EQ(Stored("Criterion10"), "x");
    EXPECT_EQ(Stored("Field010"), "<none>");
    EXPECT_EQ(Stored("RadioOr"), "0");
    // Ten rows have nine joints, and the plain "x" adds no OR of its own.
    EXPECT_EQ(d.m_strExpression.count(" OR "), 9);
}

TEST(DialogFilterStandard, CancelWritesNothingAndAnUnknownTableShowsNoRows)
{
    test::ScopedTestProfile profile;
    test::ScopedScriptedHost host;
    {
        CDialogFilterStandard d;
        d.m_strTable = "[Plots]";
        test::Open(d);
        test::Click(d, kAnd);
        test::Control<QLineEdit>(d, 2400)->setText("A");
        test::Click(d, 2);
        EXPECT_EQ(d.ResultCode(), ui::kIdCancel);
        // Neither the added row nor the typed "A" may leave a key behind; the whole section stays
        // empty.
        EXPECT_TRUE(Profile().Keys("FilterStandardPlots").isEmpty());
    }
    CDialogFilterStandard d;
    // The dialog has no fields for this table, so it reports an error and creates no row controls.
    d.m_strTable = "[Settings]";
    test::Open(d);
    EXPECT_EQ(host->Texts(), QStringList{"Error 619124: Something to do!"});
    EXPECT_EQ(FindControl(&d, 2100), nullptr);
}

TEST(DialogFilterStandard, ScriptedHostFillsTheRows)
{
    test::ScopedTestProfile profile;
    test::ScopedScriptedHost host;
    host->ExpectDialog("CDialogFilterStandard", [](ui::DialogBase& base) {
        auto& d = static_cast<CDialogFilterStandard&>(base);
        // The row count and the three lists below have to agree: two rows, two entries in each.
        d.m_nRows = 2;
        d.m_nConnection = 2;
        // The field list is already loaded for the table when the callback runs, so captions can
        // be looked up here.
        d.m_aField = {FieldIndex(d, "Plot number"), FieldIndex(d, "Locality")};
        d.m_aNot = {false, true};
        d.m_aCriterion = QStringList{"P*", "d'Arc"};
        return ui::Answer::Ok;
    });
    CDialogFilterStandard d;
    d.m_strTable = "[Plots]";
    EXPECT_EQ(d.DoModal(), ui::Answer::Ok);
    // The expression is built after the callback returns, with the apostrophe of "d'Arc" doubled
    // and NOT around the second row alone.
    EXPECT_EQ(d.m_strExpression, "([PlotNumber] LIKE 'P*') OR (NOT ([Locality] LIKE 'd''Arc'))");
    EXPECT_EQ(Stored("Connection"), "2");
}

TEST(DialogFilterStandard, HelpButtonAndF1ShowTheTopic)
{
    test::ScopedTestProfile profile;
    test::ScopedScriptedHost host;
    CDialogFilterStandard d;
    d.m_strTable = "[Taxa]";
    test::Open(d);
    test::Click(d, 57670);
    // F1 is sent to the criterion field and not to the dialog, so the key must work while a row
    // has the focus.
    QTest::keyClick(test::Control<QWidget>(d, 2400), Qt::Key_F1);
    ASSERT_EQ(host->OpenedUrls().size(), 2);
    EXPECT_TRUE(host->OpenedUrls()[0].endsWith("#FilterStandard.htm"));
    EXPECT_EQ(host->OpenedUrls()[1], host->OpenedUrls()[0]);
}
