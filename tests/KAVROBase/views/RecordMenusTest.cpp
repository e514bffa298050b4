// Save and Undo of the record form views stand in the Record menu, between the delete
// entries and the selection entries, each group set off by a separator.
#include "app/KAVROBaseApp.h"

#include "framework/UiTables.h"

#include <gtest/gtest.h>

TEST(RecordMenus, SaveAndUndoStandBetweenTheDeletesAndTheSelection)
{
    struct Row {
        int resource;
        const char* before;   // the last delete entry
        const char* after;    // the first selection entry
    };
    const Row rows[] = {
        {143, "Delete &all shown records\tCtrl Shift Del", "Selec&t / unselect\tCtrl Space"},   // species
        {147, "Delete &all shown records\tCtrl Shift Del", "Select / unselect\tCtrl Space"},    // taxa
        {308, "Delete &all shown records\tCtrl Shift Del", "Select / unselect\tCtrl Space"},    // synonyms
        {161, "Delete unused records\tCtrl Shift Del", "Select / unselect\tCtrl Space"},        // work names
        {315, "Delete &all shown records\tCtrl Shift Del", "Select / unselect\tCtrl Space"},    // habitats
        {316, "Delete &all shown records\tCtrl Shift Del", "Select / unselect\tCtrl Space"},    // land uses
        {196, "Delete &all shown records\tCtrl Shift Del", "Select / unselect\tCtrl Space"},    // individuals
        {151, "Delete duplicate records", "Select / unselect\tCtrl Space"},                     // specimens
        {199, "Delete all shown photographs", "Select / unselect\tCtrl Space"},                 // photographs
        {163, "Delete &all shown records\tCtrl Shift Del", "Select / unselect\tCtrl Space"},    // lower plants
        {148, "Delete &all shown records\tCtrl Shift Del", "Select / unselect\tCtrl Space"},    // animals
    };
    const QStringList expected = {"", "-", "&Save\tCtrl S", "&Undo\tCtrl U", "-", ""};
    for (const Row& row : rows) {
        const auto ui = CKAVROBaseApp::UiTables(row.resource);
        ASSERT_TRUE(ui) << row.resource;
        QStringList shown;
        int popups = 0;
        for (const CMenuEntry& popup : ui->menu) {
            QStringList items;
            for (const CMenuEntry& e : popup.items)
                items << (e.IsSeparator() ? QStringLiteral("-") : e.text);
            const int save = static_cast<int>(items.indexOf("&Save\tCtrl S"));
            if (save < 0)
                continue;
            ++popups;
            EXPECT_TRUE(popup.text.startsWith("&Record")) << row.resource << ' ' << popup.text.toStdString();
            shown = items.mid(save - 2, 6);
        }
        EXPECT_EQ(popups, 1) << row.resource;
        QStringList want = expected;
        want.first() = QString::fromLatin1(row.before);
        want.last() = QString::fromLatin1(row.after);
        EXPECT_EQ(shown.join(" | ").toStdString(), want.join(" | ").toStdString()) << row.resource;
    }
}
