// The form view of [Habitats]: the soil and surface record of a plot at a date, with the
// biotic and mineral soil surface, erosion, the soil profile and the topsoil (texture by
// three methods, classes, colours, pH, conductivity, carbonate, a soil sample and its
// ions). Besides the shared commands it sums the texture parts, takes dates from [Plots]
// and imports ';'-separated files.
#pragma once

#include "views/FieldFormView.h"

#include <functional>

class CHabitatsSet;
struct CUiTables;

class CHabitatsFormView : public CFieldFormView {
    Q_OBJECT
public:
    enum : int {
        IDC_MINERAL_SUM = 1317, IDC_SURFACE_SUM = 1319, IDC_STONES_SUM = 1052, IDC_HORIBA_TEXT = 2143,
        IDC_SEDIMENT_TEXT = 2091, IDC_FINGER_TEXT = 2092, IDC_MICRO_TEXT = 2093, IDC_ANALYSIS = 1720,
        IDC_ANALYSIS_PATCH = 1721, IDC_SAMPLE_COLLECTED = 1643, IDC_HORIBA_CLASS = 2056,
        IDC_SEDIMENT_CLASS = 2057, IDC_FINGER_CLASS = 2058, IDC_MICRO_CLASS = 2059, IDC_MICRO_DEVELOPMENT = 2094,
    };
    enum : int { ID_SUM_RECORD = 33172, ID_SUM_FILTER = 33753, ID_DATE_FROM_PLOTS = 33751, ID_IMPORT = 33135 };

    CHabitatsFormView();

    // Fills a [Habitats] record being added: mode 3 new (catalog defaults), 2 a copy of the
    // source, any other mode the defaults with an empty date.
    static void InitHabitatRecord(int mode, const QString& plotNumber, const QString& date,
                                  dao::Recordset& target, dao::Recordset* source);
    static void RegisterRecordMakers();
    static void FillUi(CUiTables& ui);

    // True when any topsoil control differs from its empty mark (the texts are compared).
    bool IsSoilAnalysisAvailable() const;
    // Ctrl 1: the nine sums of the record on the form.
    void SumTextureOfRecord();
    // The nine sums of every record of the filter, after the question.
    void SumTextureOfFilter(bool ask = true);
    void DateFromPlots(bool ask = true);
    // The ';'-separated import: one record per row, updated by plot number and date.
    void ImportCsv(int sourceKind);
    int KitPageRows() override;

    bool SampleCollected() const { return m_bSampleCollected; }
    const QString& AnalysisCaption() const { return m_strAnalysisCaption; }
    QString Explanation(int id) const;

protected:
    std::vector<CtrlRow> ControlTable() override;
    dao::Recordset& DocumentSet(CKAVROBaseDoc& doc) override;
    std::vector<dao::Recordset*> StartingKeySets(CKAVROBaseDoc& doc) override;
    QString ShownText(const FieldColumn& c, const dao::Value& stored) override;
    void ShowExtras() override;
    void WriteDefaults(dao::Recordset& set) override;
    void WriteExtras(dao::Recordset& set, int mode) override;
    void FillLists() override;
    void OnControlEdited(int id) override;

private:
    void UpdateSums();
    void UpdateExplanations();
    void UpdateSampleState();
    void RegisterOwnCommands();
    // Runs edit over a set of the filter in one transaction, then tells the other views;
    // false when it failed (the message is shown).
    bool EditFilteredRecords(const std::function<void(dao::Database&, CHabitatsSet&)>& edit);

    bool m_bAnalysis = false;
    bool m_bSampleCollected = false;
    QString m_strMineralSum, m_strSurfaceSum, m_strStonesSum;
    QString m_strHoribaText, m_strSedimentText, m_strFingerText, m_strMicroText;
    QString m_strAnalysisCaption;
    QString m_strPatch = QStringLiteral("  ");
};
