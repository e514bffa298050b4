// A save that the database refuses for a text longer than its column: the engine's text,
// then one length message for each such column; nothing is stored.
#include "SpeciesFixture.h"

using namespace speciestest;

TEST_F(SpeciesTest, ASaveRefusedForATooLongTermNamesTheColumnItsValueAndBothLengths)
{
    GoTo("Poa annua");
    // "superficial" (11 characters) is a term of the root-type list; the column holds 10.
    auto* roots = qobject_cast<QComboBox*>(view->GetDlgItem(1402));
    ASSERT_NE(roots, nullptr);
    const int i = roots->findText("superficial");
    ASSERT_GE(i, 0);
    roots->setCurrentIndex(i);
    emit roots->activated(i);
    Type(CSpeciesFormView::IDC_ABUNDANCE, "3");
    host->ClearMessages();

    ASSERT_TRUE(main->SendCommand(32807));
    ASSERT_EQ(host->Texts().size(), 2) << host->Texts().join("\n---\n").toStdString();
    EXPECT_FALSE(host->Texts()[0].startsWith("Error 342786"));
    EXPECT_EQ(host->Texts()[1], "Error 342786:\nField:\tRootType\nValue:\tsuperficial\nLength:\t11\nMaximal:\t10\n");
    const QString where = QStringLiteral(" FROM [Species] WHERE [SpeciesName]='Poa annua'");
    EXPECT_NE(TextOf("SELECT [RootType]" + where), "superficial");
    EXPECT_NE(TextOf("SELECT [Abundance]" + where), "3");

    // A save that fits says nothing of lengths.
    roots->setCurrentIndex(roots->findText("tap"));
    emit roots->activated(roots->findText("tap"));
    host->ClearMessages();
    ASSERT_TRUE(main->SendCommand(32807));
    EXPECT_TRUE(host->Texts().isEmpty()) << host->Texts().join("\n---\n").toStdString();
    EXPECT_EQ(TextOf("SELECT [RootType]" + where), "tap");
    EXPECT_EQ(TextOf("SELECT [Abundance]" + where), "3");
}
