// The print preview of the system: Qt's preview of the pages with a tool bar to go to the
// first, previous, next and last page, to show one page or two side by side and to zoom
// (in, out, the page's width, the whole page), and the buttons Print (Ok) and Close.
// The caller paints the job on the printer it is given; Print means the caller prints
// the job afterwards through the host's printer.
#pragma once

#include "platform/DialogBase.h"

#include <QPrintPreviewWidget>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QPrinter;
class QToolBar;

namespace ui {

class PrintPreviewDialog : public DialogBase {
    Q_OBJECT
public:
    using Painter = std::function<void(QPrinter& printer)>;
    explicit PrintPreviewDialog(Painter paint, QWidget* parent = nullptr);
    ~PrintPreviewDialog() override;

    QPrintPreviewWidget* Preview() const { return m_pPreview; }
    int PageCount() const;
    int CurrentPage() const;
    // The tool bar's entries by their text ("Next page", "Two pages", "Zoom in", ...).
    QAction* ToolAction(const QString& text) const;

protected:
    void OnInitDialog() override;

private:
    void ShowPageNumber();

    Painter m_paint;
    std::unique_ptr<QPrinter> m_pPrinter;
    QPrintPreviewWidget* m_pPreview = nullptr;
    QToolBar* m_pTools = nullptr;
    QLabel* m_pPageNumber = nullptr;
};

} // namespace ui
