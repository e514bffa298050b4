// The form view of [Synonyms]: one synonym at a time, typed as its name parts, with the
// accepted name from [Taxa] that it stands for (typed with type-ahead and six proposals
// from the taxa), the homotypic mark, notes and the literature that cites it. The synonym
// is composed from its parts on save and must be unique; a new synonym is carried to its
// citations in the same transaction. Standard commands, states and filters come from the
// record-view kit.
#pragma once

#include "SubList.h"
#include "views/RecordViewKit.h"

#include "framework/FormView.h"

#include <QString>
#include <array>
#include <memory>

class CKAVROBaseDoc;
class CSynonymsSet;
class CTableau;
class CTaxaSet;
struct CUiTables;

class CSynonymsFormView : public CFormView, public kit::CKitForm<CSynonymsFormView> {
    Q_OBJECT
public:
    enum : int {
        IDC_POSITION = 1322, IDC_FILTER = 1648, IDC_SORT = 1654, IDC_GENUS = 1471, IDC_EPITHET = 1464,
        IDC_AUTHOR = 1460, IDC_SUBSPECIES = 1467, IDC_AUTHOR_SSP = 1468, IDC_VARIETY = 1469, IDC_AUTHOR_VAR = 1470,
        IDC_SYNONYM = 1205, IDC_ACCEPTED = 1833, IDC_TIP = 1306, IDC_PROPOSAL_A = 1307, IDC_HOMOTYPIC = 1834,
        IDC_SELECTION = 1797, IDC_NUMERIC_ORDER = 1111, IDC_NOTES = 1086,
        IDC_LIT_CODE = 1848, IDC_LIT_TEXT = 1855, IDC_LIT_PREV = 1850, IDC_LIT_NEXT = 1856, IDC_LIT_PAGES = 1849,
        IDC_LIT_SPIN = 1853, IDC_LIT_SPIN_BACK = 11853, IDC_LIT_SAVE = 1851, IDC_LIT_DEL = 1852,
    };
    enum : int {
        ID_SAVE = 32807, ID_UNDO = 32812, ID_NEW = 32810, ID_COPY = 32808, ID_DELETE = 32809,
        ID_DELETE_ALL = 33017, ID_NEXT_NAME = 32816, ID_PREVIOUS_NAME = 32823,
    };

    CSynonymsFormView();
    ~CSynonymsFormView() override;

    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, int hint, CZelle* pHint) override;
    void OnActivateView(bool activate, CView* activated, CView* deactivated) override;

    void ShowRecord();
    void GoToBookmark(dao::Bookmark bookmark);
    void SetModified(bool record, bool literature);
    bool AnyModified() const { return m_bRecord || m_bLiterature; }

    // Accepted-name assistance: the first taxon not less than the typed text, its three
    // neighbours on each side.
    void OnAcceptedNameTyped();
    void StepAcceptedName(bool next);
    bool TakeProposal(int line);

    // Stores the form; a database error is reported and thrown on to the command's caller.
    bool OnSave();
    void OnUndo();
    bool RecordNewOrCopy(int mode);
    void OnDelete();
    void OnDeleteAll();

    dao::Recordset* KitSet() override;
    bool KitModified() const override { return AnyModified(); }
    void KitShowRecord() override { ShowRecord(); }
    void KitSetFilterLine(const QString& text) override;
    void KitSetSortLine(const QString& text) override;

    CSynonymsSet* SynonymsSet() const { return m_pSet; }
    taxa::CSubList& Literature() { return m_literature; }
    const QString& Proposal(int i) const { return m_proposals.at(i); }
    const QString& Tip() const { return m_strTip; }

    static void FillUi(CUiTables& ui);

protected:
    void OnControlEdited(int id) override;
    void OnButtonClicked(int id) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<CtrlRow> ControlTable();
    void RegisterCommands();
    bool FindTaxonFrom(const QString& text);
    void FillProposals();
    void WriteValues(dao::Recordset& set, int mode);
    void SendHint(int code);
    void WriteControls();
    // Stores the condition on the accepted name as the standard filter's dialog state.
    void RecordTaxonFilter(const QString& acceptedName);

    CSynonymsSet* m_pSet = nullptr;
    std::unique_ptr<CTaxaSet> m_pTaxa;
    kit::CRecordViewKit m_kit;
    taxa::CSubList m_literature;
    bool m_bInitialised = false;
    bool m_bRecord = false, m_bLiterature = false;

    QString m_strPosition, m_strFilterLine, m_strSortLine;
    double m_dNumericOrder = 0.0;
    bool m_bSelection = false, m_bHomotypic = false;
    QString m_strGenus, m_strEpithet, m_strAuthor, m_strSubSpecies, m_strAuthorSsp, m_strVariety, m_strAuthorVar,
        m_strSynonym, m_strAccepted, m_strNotes, m_strTip;
    std::array<QString, 6> m_proposals;
};
