// The taxa import's store of a row: the earlier column of a keyword the header gives twice
// has no field of its own; a row that ends before it is stored all the same, with the
// message for that column.
#include "TaxaFixture.h"

#include "taxa/TaxaFormView.h"

#include "dialogs/DialogSelectFile.h"
#include "support/TempDir.h"

#include <QFile>

using namespace taxatest;

TEST_F(StartTest, AnImportRowShortOfAKeywordGivenTwiceIsStoredWithTheOffsetMessage)
{
    FillFixture();
    Exec("UPDATE [Taxa] SET [Notes]='kept note' WHERE [SpeciesName]='Poa annua'");
    Start(false);
    ASSERT_NE(OpenView<CTaxaFormView>(main, 33027), nullptr);
    test::TempDir dir;
    const QString path = dir.Path() + QStringLiteral("/twice.txt");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Species name;Life form;Notes;Notes\r\nPoa annua;Pmic\r\n");
    }
    host->ClearMessages();
    host->ExpectDialog("CDialogSelectFile", [path](ui::DialogBase& d) {
        static_cast<CDialogSelectFile&>(d).m_strFileName = path;
        return ui::Answer::Ok;
    });
    ASSERT_TRUE(main->SendCommand(CTaxaFormView::ID_IMPORT_CSV));
    EXPECT_EQ(host->Texts(), (QStringList{"Error 392835: No correct offset found!",
                                          "Done.\n0 new records have been inserted\n1 records have been edited."}));
    EXPECT_EQ(TextOf("SELECT [LifeForm] || '/' || [Notes] FROM [Taxa] WHERE [SpeciesName]='Poa annua'"),
              "Pmic/kept note");
}
