// The additional points of a plot: centre, first and second diagonal corner, additional
// corner and two outside points, each as latitude and longitude in decimal degrees and
// in degrees, minutes and seconds. Centre and first corner belong to the plot's record in
// [Plots], the other four to its record in [PlotAdditionalPoints]. Two calculations
// derive the centre from two diagonal corners and the second corner from the centre and
// the first one. A save writes every co-ordinate within its range or nothing; a
// co-ordinate the user left alone keeps its stored value exactly.
#pragma once

#include "views/PlotCoordinates.h"

#include "platform/DialogBase.h"

#include <QString>
#include <array>

class CPlotsSet;
class CDocument;
class QLineEdit;
class QPushButton;

class CPlotAdditionalPointsDlg : public ui::DialogBase {
    Q_OBJECT
public:
    enum : int {
        IDC_SAVE = 1190, IDC_CALCULATE_CENTER = 1389, IDC_CALCULATE_SECOND_CORNER = 1390,
    };
    // The points, in the order of their rows.
    enum Point { kCenter, kFirstCorner, kSecondCorner, kAdditionalCorner, kFirstOutside, kSecondOutside };
    static constexpr int kCoordinates = 12;   // point * 2 + (0 latitude, 1 longitude)

    explicit CPlotAdditionalPointsDlg(QWidget* parent = nullptr);
    ~CPlotAdditionalPointsDlg() override;

    // Set by the caller: the plot, the form's plots set standing on it, the document.
    QString m_strPlotNumber;
    CPlotsSet* m_pPlotsSet = nullptr;
    CDocument* m_pDocument = nullptr;

    // The co-ordinate groups (the caller fills centre and first corner).
    plotcoord::CoordGroup& Group(int coordinate) { return m_groups[size_t(coordinate)]; }
    // The caller's values of a co-ordinate (centre and first corner) and the stored value
    // they were shown from.
    void SetPoint(int coordinate, const plotcoord::CoordGroup& values, double stored);

    // Loads the four additional points, then runs the dialog.
    ui::Answer DoModal();

    void SetDataChanged(bool changed);
    bool DataChanged() const { return m_bChanged; }
    void OnCalculateCenter();
    void OnCalculateSecondCorner();
    // False when nothing was written (a value out of range, a refusal of the database).
    bool OnSave();
    // A keystroke in a field (its text already changed) and leaving a field.
    void OnFieldChanged(int id);
    void OnLeaveField(int id);
    QLineEdit* Field(int id) const;

protected:
    void OnInitDialog() override;
    void ToControls() override;
    bool OnOK() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadAdditionalPoints();
    void SetStoredValue(int coordinate, double value);
    void ReadAll();
    void WriteAll(int exceptId = 0);
    bool Locate(int id, int& coordinate, int& field) const;
    double ValueToStore(int coordinate) const;

    std::array<plotcoord::CoordGroup, kCoordinates> m_groups;
    std::array<QString, kCoordinates> m_storedText;
    std::array<double, kCoordinates> m_storedValue{};
    std::array<bool, kCoordinates> m_dmsEdited{};
    bool m_bChanged = false;
    bool m_bWriting = false;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
    QPushButton* m_pSave = nullptr;
};
