// One sub-list of a taxonomic form: the distributions or citations of the shown main record
// (a taxon's name, a synonym). A code list of the code table's terms, the shown entry's
// text with the previous and next entry's texts, the pages of a citation, a spin pair that
// steps through the entries and "Save" / "Del" buttons that write at once. A pending code
// or pages edit sets the sub-list's flag, which the form counts as an unsaved change.
#pragma once

#include "dao/Recordset.h"
#include "framework/FormPage.h"

#include <QString>
#include <functional>
#include <memory>

class CFormView;
class QComboBox;

namespace taxa {

struct SubListSpec {
    int codeList, text, previous, next, pages, spinNext, spinBack, save, del;
    int mainKeyEdit;           // the edit whose text a step takes as the main key
    const char* subTable;      // "[TaxaLiterature]"
    const char* keyColumn;     // "[SpeciesName]"
    const char* codeColumn;    // "[LiteratureCode]"
    const char* codeTable;     // "[Literature]"
    const char* deleteCaption; // "Delete taxa literature record."
    // Record sets of the sub-table and of the code table, unopened.
    std::unique_ptr<dao::Recordset> (*makeSubSet)();
    std::unique_ptr<dao::Recordset> (*makeCodeSet)();
};

class CSubList {
public:
    CSubList(CFormView& view, const SubListSpec& spec, std::function<void()> flagChanged);

    // The controls below the sub-list's code list: the pages (of a citation), the previous
    // entry, the text, the next entry, the spin pair, Save and Del; name: "Literature", ...
    static std::vector<CtrlRow> ControlRows(const SubListSpec& spec, const QString& name);

    // The code list's entries from the code table, in code order.
    void FillCodes();
    // The first entry of the main key (or "unknown"), buttons in their shown state.
    void Show(const QString& mainKey);
    void OnSelectCode();
    void OnPagesEdited();
    // +1 next entry, -1 previous; refused while a change is pending.
    void Step(int direction);
    // "Save": a pending code is added (citations: the pages written); false on "unknown".
    bool Save();
    void Delete();
    // Clears the flag without writing (undo).
    void Discard();

    bool Pending() const { return m_pending; }
    bool SaveEnabled() const;
    const QString& Code() const { return m_code; }
    const QString& Text() const { return m_text; }
    const QString& PreviousText() const { return m_previous; }
    const QString& NextText() const { return m_next; }
    const QString& Pages() const { return m_pages; }
    // Whether the control belongs to this sub-list.
    bool Owns(int id) const;
    // Runs the reaction of a control of this sub-list (button click or edit).
    void Handle(int id);

private:
    bool HasPages() const { return m_spec.pages != 0; }
    // A new citation takes the pages edit's text as it stands.
    QString PagesTyped() const;
    QComboBox* CodeList() const;
    QString Criterion(const QString& code) const;
    void Redisplay(int direction, bool withList);
    void WriteTexts();
    void SetButtons(bool saveEnabled);
    void SetPending(bool on);

    CFormView& m_view;
    const SubListSpec& m_spec;
    std::function<void()> m_flagChanged;
    QString m_mainKey, m_code, m_text, m_previous, m_next, m_pages;
    bool m_pending = false;
};

} // namespace taxa
