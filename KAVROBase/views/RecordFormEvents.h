// The declarations every record form view repeats in its class: the data exchange, the
// edit, click and key events it answers and the table of its controls.
#pragma once

// Opens a protected section with the form's event overrides and leaves the class in a
// private section with ControlTable() declared; use it as a member declaration:
//     KAVRO_RECORD_FORM_EVENTS;
#define KAVRO_RECORD_FORM_EVENTS                                                                                       \
protected:                                                                                                             \
    void DoDataExchange(CDataExchange* pDX) override;                                                                  \
    void OnControlEdited(int id) override;                                                                             \
    void OnButtonClicked(int id) override;                                                                             \
    bool eventFilter(QObject* watched, QEvent* event) override;                                                        \
                                                                                                                       \
private:                                                                                                               \
    std::vector<CtrlRow> ControlTable()
