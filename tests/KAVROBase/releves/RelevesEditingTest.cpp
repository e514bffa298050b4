// Editing the grids of the relevé form as the user does: clicks into the cells, keys typed
// into the current cell, the cell editor with its filter and its take-over, the cursor
// commands, the hot-key values and Ctrl+Down in the plot-number field.
#include "RelevesFormFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollArea>

using namespace relevestest;
using RV = CRelevesFormView;

namespace {

class RelevesEditTest : public RelevesFormTest {
protected:
    void Click(CTableau& grid, int r, int c, bool twice = false)
    {
        const CRectL rect = grid.GetCellRect(r, c);
        const QPointF p((rect.left + rect.right) / 2.0, (rect.top + rect.bottom) / 2.0);
        // The user scrolls to the cell first.
        shelltest::Flush();
        view->ScrollArea()->ensureVisible(int(p.x()), int(p.y()), 60, 60);
        const QPointF global = view->Page()->mapToGlobal(p);
        QMouseEvent press(QEvent::MouseButtonPress, p, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->Page(), &press);
        if (twice) {
            QMouseEvent dbl(QEvent::MouseButtonDblClick, p, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(view->Page(), &dbl);
        }
    }
    // The second press of a double click, as it arrives after the first.
    void DoubleClickOnly(CTableau& grid, int r, int c)
    {
        const CRectL rect = grid.GetCellRect(r, c);
        const QPointF p((rect.left + rect.right) / 2.0, (rect.top + rect.bottom) / 2.0);
        QMouseEvent dbl(QEvent::MouseButtonDblClick, p, view->Page()->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
        QApplication::sendEvent(view->Page(), &dbl);
    }
    void Key(int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier, bool repeat = false)
    {
        QKeyEvent e(QEvent::KeyPress, key, mods, text, repeat);
        QApplication::sendEvent(view->Page(), &e);
    }
    void Digits(const QString& keys)
    {
        for (QChar ch : keys)
            Key(ch == u'.' ? Qt::Key_Period : ch == u'-' ? Qt::Key_Minus : Qt::Key_0 + (ch.unicode() - u'0'), ch);
    }
    // The user types into the open cell editor: its text and the caret after the change.
    void TypeInEditor(const QString& text)
    {
        QLineEdit* e = view->CellEditor();
        e->setText(text);
        e->setCursorPosition(int(text.size()));
        emit e->textEdited(text);
    }
    bool Run(int id) { return main->SendCommand(id); }
};

} // namespace

TEST_F(RelevesEditTest, KeysTypeDigitsOnePointAndMinusIntoTheCurrentCell)
{
    CTableau& sp = view->SpeciesGrid();
    const int carex = SpeciesRow("Carex d'Urville");
    ASSERT_GT(carex, 0);

    // Without a current cell a key has no effect at all.
    Digits("5");
    EXPECT_FALSE(view->IsAnyModified());

    Click(sp, carex, 5);
    ASSERT_EQ(sp.CurrentRow(), carex);
    ASSERT_EQ(sp.CurrentColumn(), 5);
    EXPECT_TRUE(view->GridMode());
    EXPECT_FALSE(view->GetDlgItem(RV::IDC_NOTES)->isEnabled());

    Digits("1.5.");
    EXPECT_EQ(sp.GetCellText(carex, 5), "1.5");
    EXPECT_EQ(sp.GetCellText(carex, 2), "1.50");   // the row's layer sum follows
    EXPECT_TRUE(sp.GetCellFlag(carex, 0));
    EXPECT_TRUE(view->IsInventoryModified());
    EXPECT_FALSE(view->IsStructureModified());

    // Letters, repeats and combinations type nothing; the keypad types like the main block.
    Key(Qt::Key_A, "a");
    Key(Qt::Key_7, "7", Qt::NoModifier, true);
    Key(Qt::Key_7, "7", Qt::ControlModifier);
    EXPECT_EQ(sp.GetCellText(carex, 5), "1.5");
    Key(Qt::Key_2, "2", Qt::KeypadModifier);
    EXPECT_EQ(sp.GetCellText(carex, 5), "1.52");
    Digits("-");
    EXPECT_EQ(sp.GetCellText(carex, 5), "-");

    // The structure grid: the row total follows; the free-text row gets "?" per key.
    CTableau& s = view->StructureGrid();
    Click(s, 19, 4);
    EXPECT_EQ(sp.CurrentRow(), RV::kNoCell);   // the other grid's cell is dropped
    Digits("7");
    EXPECT_EQ(s.GetCellText(19, 4), " 7");   // joined to the blank of a cell without a value
    EXPECT_EQ(s.GetCellText(19, 2), view->StructureRowTotal(19));
    EXPECT_FALSE(s.GetCellText(19, 2).isEmpty());
    EXPECT_TRUE(s.GetCellFlag(19, 4));
    Click(s, RV::kFreeTextRow, 1);
    Digits("12");
    EXPECT_EQ(s.GetCellText(RV::kFreeTextRow, 1), "sparse??");

    // A click outside both grids leaves grid mode.
    Click(s, 1, 0);
    EXPECT_FALSE(view->GridMode());
    EXPECT_TRUE(view->GetDlgItem(RV::IDC_NOTES)->isEnabled());
}

TEST_F(RelevesEditTest, TheCellEditorFiltersItsTextAndEnterTakesItOver)
{
    CTableau& sp = view->SpeciesGrid();
    const int carex = SpeciesRow("Carex d'Urville");
    Click(sp, carex, 1);
    ASSERT_TRUE(Run(RV::ID_TOGGLE_CELL_EDITOR));
    ASSERT_TRUE(view->CellEditorOpen());

    struct Case {
        const char* typed;
        const char* shown;   // the editor after the change
        int caret;
    };
    const Case cases[] = {
        {"1", "1", 1}, {"1.", "1.", 2}, {"1.2", "1.2", 3}, {"1.2.", "1.2", 3}, {"1.2a", "1.2", 3},
        {"1.2 ", "1.2", 3}, {"1-", "1.2", 1}, {"12a", "1.2", 2}, {" 1.2", " 1.2", 4},
    };
    for (const Case& c : cases) {
        const QString before = view->CellEditor()->text();
        TypeInEditor(QString::fromLatin1(c.typed));
        EXPECT_EQ(view->CellEditor()->text(), QString::fromLatin1(c.shown)) << c.typed << " after " << before.toStdString();
        if (c.caret) {
            EXPECT_EQ(view->CellEditor()->cursorPosition(), c.caret) << c.typed;
        }
    }
    EXPECT_EQ(sp.GetCellText(carex, 1), " 1.2");   // an accepted text goes into the cell at once

    struct Take {
        const char* typed;
        const char* stored;
    };
    for (const Take& t : {Take{"5", "5.00"}, Take{"0", ""}, Take{"0.000000001", ""}, Take{"12.345", "12.35"}}) {
        if (!view->CellEditorOpen()) {
            ASSERT_TRUE(Run(RV::ID_TOGGLE_CELL_EDITOR));
        }
        TypeInEditor(QString::fromLatin1(t.typed));
        ASSERT_TRUE(Run(RV::ID_TOGGLE_CELL_EDITOR));
        EXPECT_FALSE(view->CellEditorOpen());
        EXPECT_EQ(sp.GetCellText(carex, 1), QString::fromLatin1(t.stored)) << t.typed;
    }

    // The free-text row takes any text; Shift+Down takes the text over and moves on.
    CTableau& s = view->StructureGrid();
    Click(s, 19, 1);
    ASSERT_TRUE(Run(RV::ID_TOGGLE_CELL_EDITOR));
    TypeInEditor("3");
    ASSERT_TRUE(Run(RV::ID_CELL_DOWN));
    EXPECT_FALSE(view->CellEditorOpen());
    EXPECT_EQ(s.GetCellText(19, 1), "3.00");
    EXPECT_EQ(s.CurrentRow(), RV::kFreeTextRow);
    ASSERT_TRUE(Run(RV::ID_TOGGLE_CELL_EDITOR));
    TypeInEditor("grazed & dry");
    EXPECT_EQ(view->CellEditor()->text(), "grazed & dry");
    ASSERT_TRUE(Run(RV::ID_TOGGLE_CELL_EDITOR));
    EXPECT_EQ(s.GetCellText(RV::kFreeTextRow, 1), "grazed & dry");

    // The caption and total columns never open the editor.
    Click(s, 5, 2);
    ASSERT_TRUE(Run(RV::ID_TOGGLE_CELL_EDITOR));
    EXPECT_FALSE(view->CellEditorOpen());

    // A double click opens it on the current cell; the save writes what was taken over.
    Click(s, 3, 4, true);
    EXPECT_TRUE(view->CellEditorOpen());
    TypeInEditor("40");
    ASSERT_TRUE(Run(RV::ID_TOGGLE_CELL_EDITOR));
    EXPECT_EQ(s.GetCellText(3, 4), "40.00");
    // A second double click on the open editor's cell takes the text over and closes it.
    Click(s, 3, 5, true);
    ASSERT_TRUE(view->CellEditorOpen());
    TypeInEditor("7");
    DoubleClickOnly(s, 3, 5);
    EXPECT_FALSE(view->CellEditorOpen());
    EXPECT_EQ(s.GetCellText(3, 5), "7.00");
    ASSERT_TRUE(Run(RV::ID_SAVE_RECORD));
    EXPECT_EQ(TextOf("SELECT [Value] FROM [ReleveStructure] WHERE [ReleveNumber]='P1.20240601' AND "
                     "[VegetationClass]='Total Cover' AND [LayerCode]='00500100'"),
              "40.00");
    EXPECT_EQ(TextOf("SELECT [Value] FROM [ReleveStructure] WHERE [ReleveNumber]='P1.20240601' AND "
                     "[VegetationClass]='Free text' AND [LayerCode]='Birdview'"),
              "grazed & dry");
}

TEST_F(RelevesEditTest, ArrowCommandsMoveTheCellCursorWithinItsBoundsOrTheRelevé)
{
    CTableau& s = view->StructureGrid();
    CTableau& sp = view->SpeciesGrid();

    // Outside grid mode Down moves to the next relevé.
    const QString first = view->RelevesSet()->m_ReleveNumber;
    ASSERT_TRUE(Run(RV::ID_ARROW_DOWN));
    EXPECT_NE(view->RelevesSet()->m_ReleveNumber, first);
    ASSERT_TRUE(Run(RV::ID_ARROW_UP));
    EXPECT_EQ(view->RelevesSet()->m_ReleveNumber, first);

    Click(s, 4, 1);
    struct Step {
        int command;
        int row, column;
    };
    const Step steps[] = {
        {RV::ID_CELL_UP, 3, 1},   {RV::ID_CELL_UP, 3, 1},     {RV::ID_CELL_LEFT, 3, 1}, {RV::ID_ARROW_DOWN, 4, 1},
        {RV::ID_CELL_RIGHT, 4, 2}, {RV::ID_ARROW_UP, 3, 2},   {RV::ID_RIGHT, 3, 3},     {RV::ID_LEFT, 3, 2},
    };
    for (const Step& st : steps) {
        ASSERT_TRUE(Run(st.command)) << st.command;
        EXPECT_EQ(s.CurrentRow(), st.row) << st.command;
        EXPECT_EQ(s.CurrentColumn(), st.column) << st.command;
    }
    EXPECT_EQ(view->RelevesSet()->m_ReleveNumber, first);   // Down and Up stayed in the grid
    for (int i = 0; i < 30; ++i)
        Run(RV::ID_CELL_RIGHT);
    EXPECT_EQ(s.CurrentColumn(), 11);
    for (int i = 0; i < 30; ++i)
        Run(RV::ID_CELL_DOWN);
    EXPECT_EQ(s.CurrentRow(), RV::kFreeTextRow);

    // The species grid: the sum row and the abundance columns are out of the cursor's reach.
    const int last = view->SpeciesRows() - 2;
    Click(sp, 1, 3);
    for (int i = 0; i < 10; ++i) {
        Run(RV::ID_CELL_DOWN);
        Run(RV::ID_CELL_RIGHT);
    }
    EXPECT_EQ(sp.CurrentRow(), last);
    EXPECT_EQ(sp.CurrentColumn(), view->SpeciesColumns() - 3);

    // With the inventory layers hidden the cursor keeps to "Cover total".
    view->OnShowButton(RV::IDC_SHOW_INVENTORY_LAYERS);
    Click(sp, 1, 1);
    Run(RV::ID_CELL_RIGHT);
    EXPECT_EQ(sp.CurrentColumn(), 1);
}

TEST_F(RelevesEditTest, HotKeyValuesGoOnlyIntoValueCells)
{
    CTableau& s = view->StructureGrid();
    CTableau& sp = view->SpeciesGrid();
    const QString one = view->HotKeyValue(1);
    ASSERT_EQ(one, "0.01");

    // Nothing without a current cell, in the total columns or in the sum row.
    ASSERT_TRUE(Run(RV::ID_HOTKEY_ONE));
    EXPECT_FALSE(view->IsAnyModified());
    Click(sp, 1, 1);
    sp.SetCurrentCell(1, 2, 1, 1, nullptr);
    Run(RV::ID_HOTKEY_ONE);
    sp.SetCurrentCell(view->SpeciesRows() - 1, 3, 1, 1, nullptr);
    Run(RV::ID_HOTKEY_ONE);
    EXPECT_FALSE(view->IsAnyModified());

    sp.SetCurrentCell(1, 6, 1, 1, nullptr);
    ASSERT_TRUE(Run(RV::ID_HOTKEY_TWO));
    EXPECT_EQ(sp.GetCellText(1, 6), view->HotKeyValue(2));
    EXPECT_TRUE(sp.GetCellFlag(1, 0));
    EXPECT_TRUE(view->IsInventoryModified());

    Click(s, 8, 3);
    ASSERT_TRUE(Run(RV::ID_HOTKEY_THREE));
    EXPECT_EQ(s.GetCellText(8, 3), "0.75");
    EXPECT_EQ(s.GetCellText(8, 2), "0.75");
    EXPECT_TRUE(view->IsStructureModified());
}

TEST_F(RelevesEditTest, CtrlDownStepsThePlotNumberOnlyFromItsField)
{
    QLineEdit* plot = Edit(RV::IDC_PLOT_NUMBER);
    ASSERT_EQ(plot->text(), "P1");
    Edit(RV::IDC_RELEVE_NUMBER)->setFocus();
    Run(RV::ID_NEXT_PLOT_NUMBER);
    EXPECT_EQ(plot->text(), "P1");
    EXPECT_FALSE(view->IsAnyModified());

    plot->setFocus();
    if (view->focusWidget() != plot)
        GTEST_SKIP() << "no focus in this platform";
    ASSERT_TRUE(Run(RV::ID_NEXT_PLOT_NUMBER));
    EXPECT_EQ(plot->text(), "P2");
    EXPECT_TRUE(view->IsKeyModified());
    Run(RV::ID_NEXT_PLOT_NUMBER);   // the last plot ("unspecified" sorts after P2)
    Run(RV::ID_NEXT_PLOT_NUMBER);
    EXPECT_EQ(plot->text(), "unspecified");
    ASSERT_TRUE(Run(RV::ID_PREVIOUS_PLOT_NUMBER));
    EXPECT_EQ(plot->text(), "P2");
}

TEST_F(RelevesEditTest, KeysMapToCellCharactersAndTheEditorLiesInsideTheCellLines)
{
    const struct { int key; Qt::KeyboardModifiers mods; bool repeat; char ch; } keys[] = {
        {Qt::Key_0, Qt::NoModifier, false, '0'}, {Qt::Key_9, Qt::NoModifier, false, '9'},
        {Qt::Key_3, Qt::KeypadModifier, false, '3'}, {Qt::Key_Minus, Qt::KeypadModifier, false, '-'},
        {Qt::Key_Period, Qt::KeypadModifier, false, '.'}, {Qt::Key_Minus, Qt::NoModifier, false, '-'},
        {Qt::Key_Period, Qt::NoModifier, false, '.'}, {Qt::Key_5, Qt::NoModifier, true, 'a'},
        {Qt::Key_A, Qt::NoModifier, false, 'a'}, {Qt::Key_Comma, Qt::NoModifier, false, 'a'},
        {Qt::Key_Plus, Qt::KeypadModifier, false, 'a'},
    };
    for (const auto& k : keys)
        EXPECT_EQ(RV::KeyToCellCharacter(k.key, k.mods, k.repeat), QChar(k.ch)) << k.key;
    CTableau& sp = view->SpeciesGrid();
    const int carex = SpeciesRow("Carex d'Urville");
    Click(sp, carex, 5);
    ASSERT_TRUE(Run(RV::ID_TOGGLE_CELL_EDITOR));
    ASSERT_TRUE(view->CellEditorOpen());
    const CRectL r = sp.GetCellRect(carex, 5);
    const QRect g = view->CellEditor()->geometry();
    EXPECT_EQ(g.left(), r.left + 1);
    EXPECT_EQ(g.top(), r.top + 2);
    EXPECT_EQ(g.width(), r.right - r.left - 1);
    EXPECT_EQ(g.height(), r.bottom - r.top - 2);
    // Enter again takes the text and hides the editor
    ASSERT_TRUE(Run(RV::ID_TOGGLE_CELL_EDITOR));
    EXPECT_FALSE(view->CellEditorOpen());
    // Enter on the name column does not open it
    Click(sp, carex, 2);
    Run(RV::ID_TOGGLE_CELL_EDITOR);
    EXPECT_FALSE(view->CellEditorOpen());
    // Shift+Down after Enter takes the text, closes and moves
    Click(sp, carex, 5);
    Run(RV::ID_TOGGLE_CELL_EDITOR);
    ASSERT_TRUE(view->CellEditorOpen());
    const int row = sp.CurrentRow();
    Run(RV::ID_CELL_UP);
    EXPECT_FALSE(view->CellEditorOpen());
    EXPECT_EQ(sp.CurrentRow(), row - 1);
}

TEST_F(RelevesEditTest, LeftAndRightMoveTheCaretOfAFocusedControl)
{
    // A header edit and the open cell editor: the caret goes one place from the end of the
    // selection, nothing selected; the current cell stays and the editor stays open.
    CTableau& s = view->StructureGrid();
    Click(s, 4, 3, true);
    ASSERT_TRUE(view->CellEditorOpen());
    for (QLineEdit* e : {view->CellEditor(), Edit(RV::IDC_JOKER_A)}) {
        if (e != view->CellEditor()) {
            Click(s, 0, 0);   // outside the data area: the header is usable again
            ASSERT_FALSE(view->GridMode());
        }
        e->setFocus();
        e->setText("12345");
        for (const auto& [command, caret] : {std::pair{RV::ID_LEFT, 3}, std::pair{RV::ID_RIGHT, 5}}) {
            e->setSelection(1, 3);
            ASSERT_TRUE(Run(command));
            EXPECT_EQ(e->cursorPosition(), caret) << command;
            EXPECT_FALSE(e->hasSelectedText());
        }
        EXPECT_EQ(s.CurrentColumn(), 3);
    }
    // Plant community and the jokers are limited; the image file path is not.
    EXPECT_EQ(Edit(RV::IDC_PLANT_COMMUNITY)->maxLength(), 255);
    EXPECT_EQ(Edit(RV::IDC_JOKER_A)->maxLength(), 25);
    EXPECT_EQ(Edit(RV::IDC_JOKER_B)->maxLength(), 25);
    EXPECT_GT(Edit(RV::IDC_IMAGE_FILE)->maxLength(), 255);
}
