// The form view of the table [Photographs]: one photograph record at a time, with its
// plot, date, species and the people and places of the picture, and the picture itself
// drawn 400 pixels wide beside the fields. The standard commands come from the
// record-view kit; the view's own commands and menu are in PhotographsFormViewCommands.cpp,
// saving and new records in PhotographsFormViewRecords.cpp, the printed sheets in
// PhotographSheets.*. The file tools (folder import, paths, clean-up) reach the view
// through its public accessors.
#pragma once

#include "PhotographSheets.h"
#include "views/Picture.h"
#include "views/RecordViewKit.h"

#include "dao/Recordset.h"
#include "framework/FormView.h"

#include <QString>
#include <memory>

class CKAVROBaseDoc;
class CPhotographsSet;
class CResponsiblePersonsSet;
class CCountriesSet;
class CAdministrationUnitsSet;
class CTableau;
class QComboBox;
struct CUiTables;

namespace photos {
class PictureArea;
}

class CPhotographsFormView : public CFormView, public kit::CKitForm<CPhotographsFormView> {
    Q_OBJECT
public:
    // Controls of the form (dialog 198).
    enum : int {
        IDC_PLOT_NUMBER = 1000, IDC_DATE = 1002, IDC_SPECIES_NAME = 1004, IDC_COLLECTION_NUMBER = 1220,
        IDC_PHOTOGRAPHER = 1800, IDC_SOURCE = 1801, IDC_COUNTRY = 1264, IDC_ADMIN_UNIT = 1009, IDC_LOCALITY = 1007,
        IDC_DETERMINATOR = 1762, IDC_CF = 1763, IDC_SEX = 1830, IDC_AGE = 1823, IDC_FOREIGN_KEY = 1221,
        IDC_COMMON_NAME_1 = 1222, IDC_LANGUAGE_1 = 1824, IDC_COMMON_NAME_2 = 1223, IDC_LANGUAGE_2 = 1825,
        IDC_NOTES = 1086, IDC_FILENAME = 1087, IDC_URL = 1798, IDC_CHOOSE_FILE = 1184, IDC_NUMERIC_ORDER = 1111,
        IDC_SELECTION = 1797, IDC_SHORT_INFO = 1802, IDC_FILTER_INFO = 1648, IDC_SORT_INFO = 1654,
        IDC_FULL_PATH = 1098, IDC_PICTURE_SIZE = 1757,
    };
    // Commands of the view beside the kit's.
    enum : int {
        ID_SAVE = 32807, ID_UNDO = 32812, ID_NEW = 32810, ID_COPY = 32808, ID_DELETE = 32809,
        ID_NEXT_VALUE = 32816, ID_PREVIOUS_VALUE = 32823, ID_TOGGLE = 33148, ID_SELECT_UNSELECT = 33120,
        ID_ARRANGE = 33091, ID_ARRANGE_REPEAT = 33090, ID_EXTENDED_FILTER = 32912,
        ID_PRINT_COLLECTION = 33107, ID_PRINT_NEXT = 33124, ID_PRINT = 57607, ID_PRINT_PREVIEW = 57609,
        ID_HELP = 33660, ID_CONTEXT_HELP = 33661, ID_CROSS_TABLE = 33251,
    };

    CPhotographsFormView();
    ~CPhotographsFormView() override;

    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, int hint, CZelle* pHint) override;
    void OnActivateView(bool activate, CView* activated, CView* deactivated) override;

    // --- display and records ---
    void ShowRecord();
    // Loads the picture of the shown path; the full path of the image file.
    QString LoadPictureOfRecord();
    void SetChanged(bool changed);
    bool IsChanged() const { return m_bChanged; }
    // Moves by n (nav::kFirst, nav::kLast or a distance); a refused move changes nothing.
    void MoveBy(int32_t n);
    void GoToBookmark(dao::Bookmark bookmark);
    // Sends the hint with the record's species name, collection number, date, sort,
    // bookmark and [ID].
    void NotifyViews(int hintCode);
    // Writes the form into the record being edited or added: 1 save, 2 copy, 3 new.
    void FillRecordFromView(int mode);
    bool NewOrCopyRecord(int mode);
    bool OnSave();
    void OnUndo();
    void OnDeleteRecord();
    // The refresh of the bulk tools: requery, find the record of id again (or the first),
    // count, show and announce the code (none when code is 0).
    void Refresh(int32_t id, int code);
    int32_t CurrentId() const;
    // The lists of persons, countries and administration units, after a tool added terms.
    void RefillTermLists() { FillTermLists(true, true, true); }

    // --- filters and selection ---
    void OnExtendedFilter();
    // The photographs criterion of one condition of the extended filter; "ErrorCaseError"
    // when it is void.
    QString ConditionToPhotographsCriterion(const QString& table, const QString& condition);
    void ArrangeNumericalOrder(bool withDialog);

    // --- sheets ---
    void OnPrintCollection();
    void OnPrintNextRecords();
    // Selects the next count records from the current one on; false when fewer remained.
    bool PrintNextRecords(int count);
    // The painter of the last collection's print job (one sheet a page).
    void PrintCollection(class QPrinter& printer) const;
    int PrintCount() const { return m_nPrintCount; }

    // --- value stepping, toggle, help ---
    void OnNextValue(bool next);
    void OnToggleSelection();
    QString ContextHelpTopic() const;

    // --- for the kit, the main frame, the file tools and the tests ---
    dao::Recordset* KitSet() override;
    bool KitModified() const override { return m_bChanged; }
    void KitShowRecord() override { ShowRecord(); }
    void KitSetFilterLine(const QString& text) override;
    void KitSetSortLine(const QString& text) override;
    void KitAmendHint(kit::HintGroup group, int commandId, CZelle& hint) override;

    kit::CRecordViewKit& Kit() { return m_kit; }
    CKAVROBaseDoc* Document() const { return m_pDoc; }
    CPhotographsSet* PhotographsSet() const { return m_pSet; }
    QString FilterText() const;
    const QString& FilterLine() const { return m_strFilterInfo; }
    const CPicture& Picture() const { return m_picture; }
    bool HasPicture() const { return m_bPicture; }
    const QString& FullPath() const { return m_strFullPath; }
    // The area the picture is drawn in, under the path text.
    QWidget* PictureWidget() const;
    const QString& PictureSize() const { return m_strPictureSize; }
    CResponsiblePersonsSet* ResponsiblePersons() const { return m_pPersons.get(); }
    CCountriesSet* Countries() const { return m_pCountries.get(); }
    CAdministrationUnitsSet* AdministrationUnits() const { return m_pAdminUnits.get(); }
    // Shows a "Done" information box with the caption.
    static void Done(const QString& caption = QString());
    static const kit::KitViewRow& KitRow();

    // The menu, toolbar and keys of resource 199.
    static void FillUi(CUiTables& ui);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnControlEdited(int id) override;
    void OnButtonClicked(int id) override;

private:
    std::vector<CtrlRow> ControlTable();
    void RegisterCommands();
    void Refill();
    void FillTermLists(bool persons, bool countries, bool units);
    void ShowFixedValue(int id, const QString& field, const QString& stored, QString& member);
    void ShowTermValue(int id, const QString& stored, QString& member);
    void FilterOnHint(const QString& criterionHead, const QString& value);
    void FindIdAgain(const char* error);
    void WriteNoFilterProfile();
    void OnChooseFile();
    void SetFrameTitle();

    CPhotographsSet* m_pSet = nullptr;
    std::unique_ptr<CResponsiblePersonsSet> m_pPersons;
    std::unique_ptr<CCountriesSet> m_pCountries;
    std::unique_ptr<CAdministrationUnitsSet> m_pAdminUnits;
    kit::CRecordViewKit m_kit;
    photos::PictureArea* m_pArea = nullptr;
    bool m_bChanged = false;
    bool m_bLoading = false;


    // The picture of the record and its size in screen pixels.
    CPicture m_picture;
    bool m_bPicture = false;
    int m_nPictureWidth = 0, m_nPictureHeight = 0;
    QString m_strFullPath;
    int m_nPrintCount = 0;
    std::vector<photos::SheetTexts> m_sheets;

    // Form buffers.
    QString m_strShortInfo, m_strFilterInfo, m_strSortInfo, m_strPictureSize;
    QString m_strPlotNumber, m_strDate, m_strSpeciesName, m_strCollectionNumber, m_strPhotographer, m_strSource,
        m_strCountry, m_strAdminUnit, m_strLocality, m_strDeterminator, m_strSex, m_strAge, m_strForeignKey,
        m_strCommonName1, m_strLanguage1, m_strCommonName2, m_strLanguage2, m_strNotes, m_strFilename, m_strURL;
    bool m_bCfSpecies = false, m_bSelection = false;
    double m_dNumericOrder = 0.0;
};
