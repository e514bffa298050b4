// The dialog of the substitution of a species name.
#include "dialogs/DialogSubstitution.h"

#include "dialogs/ControlsInt.h"

#include <QGridLayout>

// Builds a window of four explaining texts over one row of buttons and lets the pressed button be
// the whole answer. Each of the three choices ends the dialog at once with its own control number
// through EndDialog, while Cancel goes through reject. No member takes part, so the caller has
// only the result code to read.
CDialogSubstitution::CDialogSubstitution(QWidget* parent)
    : ui::DialogBase(parent)
{
    setWindowTitle(QStringLiteral("Substitute species name in records"));
    auto* grid = new QGridLayout(this);
    const char* lines[] = {
        "Substitute the name in records of the table [Species] which have the same field name.",
        "(1) Substitute the name only in the record with the field number of the collected specimen",
        "(2) Substitute the name in all records with the same field name",
        "(3) Get a list of all records with the field name and select one or more records for the substitution",
    };
    int row = 0;
    // Each text spans four columns, one for each button below; row is 4 after the loop and places
    // the buttons.
    for (const char* line : lines)
        grid->addWidget(dlg::MakeStatic(this, -1, QString::fromUtf8(line)), row++, 0, 1, 4);
    struct Button {
        int id;
        const char* text;
    };
    const Button buttons[] = {{kIdOnlySource, "Only source record"},
                              {kIdAllRecords, "All records"},
                              {kIdListAndSelect, "List and select"}};
    int column = 0;
    for (const Button& b : buttons) {
        auto* button = dlg::MakeButton(this, b.id, QString::fromUtf8(b.text), b.id == kIdListAndSelect);
        // The number is copied into the lambda, because b and the array are gone when the click
        // comes.
        connect(button, &QPushButton::clicked, this, [this, id = b.id] { EndDialog(id); });
        grid->addWidget(button, row, column++);
    }
    auto* cancel = dlg::MakeButton(this, ui::kIdCancel, QStringLiteral("Cancel"));
    connect(cancel, &QPushButton::clicked, this, &CDialogSubstitution::reject);
    grid->addWidget(cancel, row, column);
}

CDialogSubstitution::~CDialogSubstitution() = default;
