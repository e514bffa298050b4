// The form view of [WorkNames], the names the pick lists of the entry views offer: one
// name at a time with its selection mark, numerical order and the three pick-list flags.
// A new name is carried, in one transaction, to the species, individuals, photographs,
// lower plants and animals that use the old one. Standard commands, states and filters
// come from the record-view kit.
#pragma once

#include "views/RecordViewKit.h"

#include "framework/FormView.h"

#include <QString>
#include <QStringList>
#include <memory>

class CKAVROBaseDoc;
class CTableau;
class CWorkNamesSet;
struct CUiTables;

class CWorkNamesFormView : public CFormView, public kit::CKitForm<CWorkNamesFormView> {
    Q_OBJECT
public:
    enum : int {
        IDC_SHORT_INFO = 1483, IDC_FILTER = 1648, IDC_SORT = 1654, IDC_NUMERIC_ORDER = 1111, IDC_SELECTION = 1858,
        IDC_NAME = 1451, IDC_PICKLIST_SPECIES = 2106, IDC_PICKLIST_LOWER_PLANTS = 2107, IDC_PICKLIST_ANIMALS = 2108,
    };
    enum : int {
        ID_SAVE = 32807, ID_UNDO = 32812, ID_NEW = 32810, ID_COPY = 32808, ID_DELETE = 32809,
        ID_DELETE_UNUSED = 33129, ID_REPLACE_NAME = 32951, ID_SUBSTITUTES = 33167, ID_SET_SPECIES = 33179,
        ID_REMOVE_SPECIES = 33180, ID_SET_LOWER_PLANTS = 33699, ID_REMOVE_LOWER_PLANTS = 33698,
        ID_SET_ANIMALS = 33701, ID_REMOVE_ANIMALS = 33700, ID_IMPORT_CSV = 33135, ID_SIMULATE = 33351,
        ID_CROSS_TABLE = 33251,
    };

    CWorkNamesFormView();
    ~CWorkNamesFormView() override;

    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, int hint, CZelle* pHint) override;
    void OnActivateView(bool activate, CView* activated, CView* deactivated) override;

    void ShowRecord();
    void GoToBookmark(dao::Bookmark bookmark);
    void SetModified(bool modified);
    bool IsFormModified() const { return m_bModified; }
    void FindSpeciesName(const QString& name);

    bool OnSave();
    void OnUndo();
    bool RecordNewOrCopy(int mode, bool broadcast);
    void OnDelete();
    // Gives the record of the id the new name, with the records that use the old one;
    // false (after its message) when another record has the name.
    bool StoreNewName(int32_t id, const QString& oldName, const QString& newName);

    // --- tools ---
    void OnDeleteUnusedRecords();
    // Replaces the picked work name by another in every table that uses it; a name whose
    // [Taxa] or [Synonyms] record carries its parts is refused.
    void OnReplaceSpeciesName();
    void OnReplaceBySubstitutes();
    void SetPicklistSpecies(bool value) { SetPicklistFlag("[PicklistSpecies]", value); }
    void SetPicklistLowerPlants(bool value) { SetPicklistFlag("[PicklistLowerPlants]", value); }
    void SetPicklistAnimals(bool value) { SetPicklistFlag("[PicklistAnimals]", value); }
    void OnImportCsv();
    void OnSimulateSpeciesNames();
    // The settings of a run of simulated names (proportions in percent).
    struct SimulationSettings {
        int count = 100;
        int genusSp = 3, genusCf = 3, epithetCf = 3, ssp = 50, var = 20;
        int epithetsPerGenus = 5, subspeciesPerSpecies = 5, varietiesPerSpecies = 3;
    };
    // The names of one run from the seed, in the order they are written.
    static QStringList SimulateSpeciesNames(int32_t seed, const SimulationSettings& settings);
    // Adds the names with their parts in one transaction; a name that is a work name
    // already is skipped. The number skipped; -1 when nothing was added after a failure.
    int AddSimulatedNames(const QStringList& names);

    dao::Recordset* KitSet() override;
    bool KitModified() const override { return m_bModified; }
    void KitShowRecord() override { ShowRecord(); }
    void KitMoved() override;
    void KitSetFilterLine(const QString& text) override;
    void KitSetSortLine(const QString& text) override;

    CWorkNamesSet* WorkNamesSet() const { return m_pSet; }

    static void FillUi(CUiTables& ui);

protected:
    void OnControlEdited(int id) override;

private:
    std::vector<CtrlRow> ControlTable();
    void RegisterCommands();
    void WriteValues(dao::Recordset& set);
    void SendHint(int code);
    void SetPicklistFlag(const char* column, bool value);
    void ShowFirstRecord();

    CWorkNamesSet* m_pSet = nullptr;
    kit::CRecordViewKit m_kit;
    bool m_bInitialised = false;
    bool m_bModified = false;

    QString m_strShortInfo, m_strFilterLine, m_strSortLine, m_strName, m_strShownName;
    double m_dNumericOrder = 0.0;
    bool m_bSelection = false, m_bPicklistSpecies = true, m_bPicklistLowerPlants = true, m_bPicklistAnimals = true;
};
