// The start panel: a white panel with the program's name, the current database, buttons
// to open or create a database and to open the four main views, and three pictures. Its
// buttons and keys forward to the main frame's commands. The panel lies in a scroll area:
// at the program's default size all of it shows; in a smaller window it scrolls.
#pragma once

#include "framework/View.h"

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>

class QFrame;
class QLabel;
class QPainter;
class QPushButton;
class QScrollArea;

class CStartPanelFormView : public CView {
    Q_OBJECT
public:
    enum : int {
        IDC_OUTER_FRAME = 1000,
        IDC_INNER_FRAME = 1001,
        IDC_TITLE = 1678,
        IDC_SUBTITLE = 1689,
        IDC_CHOOSE_DATABASE = 1682,
        IDC_CURRENT_DATABASE = 1690,
        IDC_CHOOSE_VIEW = 1680,
        IDC_OPEN = 1623,
        IDC_NEW = 1624,
        IDC_PLOTS = 1180,
        IDC_RELEVES = 1181,
        IDC_SPECIES = 1182,
        IDC_INDIVIDUALS = 1183,
    };

    CStartPanelFormView();
    ~CStartPanelFormView() override;

    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, int hint, CZelle* pHint) override;
    void ArrangeControls();

    // "Current database: " and the path with a blank after each separator.
    static QString CurrentDatabaseLine(const QString& path);
    QWidget* Control(int id) const;
    // The panel's surface inside the scroll area, which the controls lie on, and where a
    // picture is drawn on it (0 upper right, 1 upper left, 2 below the text box).
    QWidget* Surface() const;
    QRect PictureRect(int index) const;


private:
    class Canvas;
    void DrawPictures(QPainter& p) const;
    void RegisterCommands();
    void UpdateDatabaseState();
    QLabel* MakeText(int id, const QString& text, const QFont& font, const QRect& rect);
    QPushButton* MakeButton(int id, const QString& text, const QFont& font);

    bool m_initialized = false;
    bool m_arranging = false;
    Canvas* m_canvas = nullptr;
    QScrollArea* m_scroll = nullptr;
    QFrame* m_outer = nullptr;
    QFrame* m_inner = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_subtitle = nullptr;
    QLabel* m_chooseDatabase = nullptr;
    QLabel* m_currentDatabase = nullptr;
    QLabel* m_chooseView = nullptr;
    QPushButton* m_open = nullptr;
    QPushButton* m_new = nullptr;
    QPushButton* m_viewButtons[4] = {};
    QPixmap m_pictures[3];
    QPoint m_picturePos[3];
};
