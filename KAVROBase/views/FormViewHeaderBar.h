// The header bar of the plot-related form views: short information, the eight link
// buttons, the input-mode check box, filter and sort information, the numerical order
// and the selection check box; the plots form view adds its Google Earth controls.
#pragma once

#include <functional>

class CFormView;
class CZelle;
class QCheckBox;
class QString;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

struct FormViewHeaderBar {
    // Control numbers.
    enum : int {
        IDC_SHORT_INFO = 1457,
        IDC_LINK_PLOTS = 1944,
        IDC_LINK_RELEVES = 1945,
        IDC_LINK_HABITATS = 1946,
        IDC_LINK_LAND_USES = 1947,
        IDC_LINK_SPECIES = 1948,
        IDC_LINK_INDIVIDUALS = 1949,
        IDC_LINK_LOWER_PLANTS = 1950,
        IDC_LINK_ANIMALS = 1951,
        IDC_INPUT_MODE = 1644,
        IDC_FILTER_INFO = 1648,
        IDC_SORT_INFO = 1654,
        IDC_NUMERICAL_ORDER = 1111,
        IDC_GOOGLE_EARTH = 1459,
        IDC_GOOGLE_EARTH_PLOT = 2252,
        IDC_GOOGLE_EARTH_ALL = 2253,
        IDC_SELECTION = 1797,
    };

    QLabel* shortInfo = nullptr;
    QPushButton* plots = nullptr;
    QPushButton* releves = nullptr;
    QPushButton* species = nullptr;
    QPushButton* individuals = nullptr;
    QPushButton* habitats = nullptr;
    QPushButton* landUses = nullptr;
    QPushButton* lowerPlants = nullptr;
    QPushButton* animals = nullptr;
    QCheckBox* inputMode = nullptr;
    QLabel* filterLabel = nullptr;
    QLabel* sortLabel = nullptr;
    QLabel* filterInfo = nullptr;
    QLabel* sortInfo = nullptr;
    QLabel* numericalOrderLabel = nullptr;
    QLineEdit* numericalOrder = nullptr;
    QLabel* googleEarth = nullptr;          // optional
    QPushButton* googleEarthPlot = nullptr; // optional
    QPushButton* googleEarthAll = nullptr;  // optional
    QCheckBox* selection = nullptr;
};

// Creates the controls on the parent at their pixel rectangles, in the application's
// normal font; the Google Earth controls only when asked. A control with a number is
// named by it (objectName "1944"). Clicks of the buttons and the two check boxes call
// onClick with the control number; the check boxes do not toggle themselves.
void CreateFormViewHeaderBar(QWidget& parent, FormViewHeaderBar& bar, bool withGoogleEarth,
                             std::function<void(int)> onClick);
// The header of a plot-related form: the bar (as CreateFormViewHeaderBar) on an area 88
// pixels high and at least 752 wide, the link button numbered ownLink in bold, set as the
// form's header; typing in the numerical order calls orderTyped. The area.
QWidget* InstallFormViewHeaderBar(CFormView& form, FormViewHeaderBar& bar, bool withGoogleEarth, int ownLink,
                                  std::function<void(int)> onClick, std::function<void()> orderTyped);

// The input mode check box clicked: turns the mode over, shows it and stores it in the
// profile; hint then carries the mode for CH_INPUTMODE to the other views.
void ToggleInputMode(FormViewHeaderBar& bar, bool& inputMode, CZelle& hint);
// A click of the input mode or the selection check box: the input mode turned over (as
// ToggleInputMode) and told the other views by sendInputMode, or the selection mark turned
// over, then selectionToggled. False for any other control.
bool OnModeOrSelectionClick(FormViewHeaderBar& bar, int id, bool& inputMode, bool& selection,
                            const std::function<void(CZelle&)>& sendInputMode,
                            const std::function<void()>& selectionToggled);
// Another view's hint: on CH_INPUTMODE its mode is taken into inputMode and shown, and the
// view has nothing else to do with it (true).
bool TakeInputModeHint(FormViewHeaderBar& bar, bool& inputMode, int code, const CZelle& hint);
// The selection check box clicked: turns the mark over and shows it.
void ToggleSelection(FormViewHeaderBar& bar, bool& selection);
// The numerical order typed: taken into order when it is a rational number of at least 0.
void TakeTypedOrder(const FormViewHeaderBar& bar, double& order);
// Shows a record's numerical order, its mark and the input mode.
void ShowHeaderValues(FormViewHeaderBar& bar, const QString& order, bool selection, bool inputMode);
