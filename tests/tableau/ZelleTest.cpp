/*
 * Checks the hint object CZelle: the values it starts with, the names and diagnostic text made
 * from hint codes, and the comparison of recordset class names. The tests share no state and can
 * run in any order.
 */
#include "tableau/Zelle.h"

#include <gtest/gtest.h>

TEST(ZelleTest, NewHintHasItsInitialValues)
{
    const CZelle z;
    EXPECT_FALSE(z.m_bInputMode);
    EXPECT_FALSE(z.m_bSecondMark);
    EXPECT_TRUE(z.m_bShowResult);
    // Numbers start at -1, so 0 remains distinguishable from a value not yet set.
    for (int v : {z.m_nColumns, z.m_nRows, z.m_nCount, z.m_nRecordID, z.m_nFifth, z.m_nCode,
                  z.m_nSeventh, z.m_nLayoutOne, z.m_nLayoutTwo})
        EXPECT_EQ(v, -1);
    for (const QString* t :
         {&z.m_strTextOne, &z.m_strTextTwo, &z.m_strTextThree, &z.m_strTextFour,
          &z.m_strPlotNumber, &z.m_strDate, &z.m_strSecondText, &z.m_strSort, &z.m_strFilter,
          &z.m_strSpeciesName, &z.m_strValidSpeciesName, &z.m_strCollectionNumber,
          &z.m_strFurtherText, &z.m_strResultTitle, &z.m_strXCaption, &z.m_strYCaption,
          &z.m_strLastText})
        EXPECT_TRUE(t->isEmpty());
    EXPECT_EQ(z.m_pRecordsetClass, nullptr);
    EXPECT_EQ(z.m_pTableau, nullptr);
    EXPECT_FALSE(z.m_varBookmark.has_value());
    // Asking for a class while none is set gives false and must not fail on the null pointer.
    EXPECT_FALSE(z.IsRecordsetClass("CPlotsSet"));
}

TEST(ZelleTest, HintNames)
{
    // The named codes form two separate groups, -1 to -14 and -91 to -92. The neighbours -15 and
    // -90, as well as 0 and a positive code, must give "other".
    const std::pair<int, const char*> cases[] = {
        {CH_MOVE, "CH_MOVE"},         {CH_FILTER, "CH_FILTER"},     {CH_SORT, "CH_SORT"},
        {CH_KEY, "CH_KEY"},           {CH_EDIT_ONE, "CH_EDIT_ONE"}, {CH_EDIT_MANY, "CH_EDIT_MANY"},
        {CH_COPY, "CH_COPY"},         {CH_DEL, "CH_DEL"},           {CH_CALL, "CH_CALL"},
        {CH_CALL_PH, "CH_CALL_PH"},   {CH_CALL_SM, "CH_CALL_SM"},   {CH_SP_NAME, "CH_SP_NAME"},
        {CH_INPUTMODE, "CH_INPUTMODE"}, {CH_HOTKEYS, "CH_HOTKEYS"}, {-91, "CH_OPEN_DB"},
        {-92, "CH__NEW_DB"},          {0, "other"},                 {-15, "other"},
        {5, "other"},                 {-90, "other"},
    };
    for (const auto& [code, name] : cases)
        EXPECT_STREQ(CZelle::HintName(code), name) << code;
    EXPECT_EQ(CH_MOVE, -1);
    EXPECT_EQ(CH_HOTKEYS, -14);
}

TEST(ZelleTest, UnhandledHintDiagnostic)
{
    // The leading text is taken over unchanged, including its line break, and the code appears by
    // name. The blank after CH_SORT belongs to the expected text.
    EXPECT_EQ(CZelle::UnhandledHintText("Message 541349:\n", "CPlotsListView", "CAnimalsFormView",
                                        CH_SORT),
              "Message 541349:\nSender:\nCPlotsListView\nReceiver:\nCAnimalsFormView\n"
              "not considered case:\nlHint=CH_SORT ");
}

TEST(ZelleTest, RecordsetClassIsComparedWhole)
{
    CZelle z;
    z.m_pRecordsetClass = "CSpeciesSet";
    EXPECT_TRUE(z.IsRecordsetClass("CSpeciesSet"));
    // A name that is only the beginning of the stored one does not match.
    EXPECT_FALSE(z.IsRecordsetClass("CSpecies"));
    EXPECT_FALSE(z.IsRecordsetClass(nullptr));
}
