// The extended filter's conditions on related tables, carried to [Specimens] by joins:
// marks are cleared before they are set, so earlier marks never leak into a result.
#include "SpecimensFixture.h"

using namespace specimenstest;

TEST_F(SpecimensTest, ConditionsOnRelatedTablesMarkExactlyTheirSpecimens)
{
    Exec("INSERT INTO [Orders] ([Order]) VALUES ('Poales')");
    Exec("INSERT INTO [Families] ([Family],[Order],[SelectionTemp]) VALUES ('Poaceae','Poales',True)");
    Exec("INSERT INTO [Families] ([Family],[Order],[SelectionTemp]) VALUES ('Fabaceae','unknown',False)");
    Exec("INSERT INTO [Genera] ([Genus],[Family],[SelectionTemp]) VALUES ('Poa','Poaceae',False)");
    Exec("INSERT INTO [Genera] ([Genus],[Family],[SelectionTemp]) VALUES ('Stipa','Poaceae',True)");
    Exec("INSERT INTO [Genera] ([Genus],[Family],[SelectionTemp]) VALUES ('Acacia','Fabaceae',False)");
    // A mark an earlier filter left on C2.
    Exec("UPDATE [Specimens] SET [SelectionTemp]=True WHERE [CollectionNumber]='C2'");
    kit::CRecordViewKit& kit = view->Kit();
    const QString error = QStringLiteral("ErrorCaseError");
    EXPECT_EQ(kit.BuildExtendedFilter("[Families]", "[SelectionTemp]=true", "", error, "NO"), "[SelectionTemp]=true");
    EXPECT_EQ(Count("Specimens", "[SelectionTemp]=True"), 2);   // C1 (Poa) and C3 (Stipa)
    EXPECT_EQ(Count("Specimens", "[SelectionTemp]=True AND [CollectionNumber]='C2'"), 0);

    kit.BuildExtendedFilter("[Genera]", "[SelectionTemp]=true", "", error, "NO");
    EXPECT_EQ(Count("Specimens", "[SelectionTemp]=True"), 1);
    EXPECT_EQ(Count("Specimens", "[SelectionTemp]=True AND [CollectionNumber]='C3'"), 1);

    Exec("UPDATE [Literature] SET [SelectionTemp]=True WHERE [LiteratureCode]='L2'");
    kit.BuildExtendedFilter("[Literature]", "[SelectionTemp]=true", "", error, "NO");
    EXPECT_EQ(Count("Specimens", "[SelectionTemp]=True AND [CollectionNumber]='C1'"), 1);
    EXPECT_EQ(Count("Specimens", "[SelectionTemp]=True"), 1);

    // A species record without a collection number marks no specimen.
    Exec("UPDATE [Species] SET [SelectionTemp]=True WHERE [SpeciesName]='Stipa capensis'");
    kit.BuildExtendedFilter("[Species]", "[SelectionTemp]=true", "", error, "NO");
    EXPECT_EQ(Count("Specimens", "[SelectionTemp]=True"), 0);

    // A condition on species or genera that finds no row fails; the other one holds alone.
    EXPECT_EQ(kit.BuildExtendedFilter("[Genera]", "[Genus]='none'", "", error, "NO"), error);
    EXPECT_EQ(kit.BuildExtendedFilter("[Species]", "[SpeciesName]='none'", "[Specimens]", "[ID]>0", "OR"),
              "[ID]>0");

    Exec("UPDATE [Releves] SET [SelectionTemp]=True");
    kit.BuildExtendedFilter("[Releves]", "[SelectionTemp]=true", "", error, "NO");
    EXPECT_EQ(Count("Specimens", "[SelectionTemp]=True AND [CollectionNumber]='C1'"), 1);
}
