// The document: the common owner of what its views show, and the one place through
// which views tell each other what happened (UpdateAllViews). It also owns one guard per
// table that a form view edits: while a table's form view holds edits that are neither
// saved nor undone, nothing else may move, filter, sort or requery that table's shared
// record set. List views and services ask the table's guard first.
#pragma once

#include "CmdTarget.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class CView;
class CDocTemplate;
class CDocument;
class CZelle;
namespace dao {
class Recordset;
}

// The unsaved-edits mark of one table, with the test of its form view.
class CTableGuard {
public:
    using ViewTest = std::function<bool(const CView*)>;

    CTableGuard(CDocument& doc, QString table, QString caption, ViewTest isFormView,
                const dao::Recordset* set);

    const QString& Table() const { return m_table; }        // "Plots"
    const QString& Caption() const { return m_caption; }    // "[Plots]", for the message
    const dao::Recordset* Recordset() const { return m_set; }
    bool IsFormView(const CView* view) const { return m_isFormView && m_isFormView(view); }

    bool IsModified() const { return m_modified; }
    void SetModified(bool modified) { m_modified = modified; }

    // True when the table's shared set may be touched. Otherwise, unless silent, shows
    // the document's unsaved-changes message and brings the table's form view to the
    // front; the edits stay. False then.
    bool Allow(bool silent = false) const;

private:
    CDocument& m_doc;
    QString m_table;
    QString m_caption;
    ViewTest m_isFormView;
    const dao::Recordset* m_set;
    bool m_modified = false;
};

class CDocument : public QObject, public CCmdTarget {
    Q_OBJECT
public:
    CDocument();
    ~CDocument() override;

    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
    const QString& GetTitle() const { return m_strTitle; }
    void SetTitle(const QString& title) { m_strTitle = title; }

    // The views in the order they were added.
    const std::vector<CView*>& GetViews() const { return m_views; }
    void AddView(CView* view);
    // Removing the last view closes the document (when auto-delete is on).
    void RemoveView(CView* view);

    // Calls OnUpdate of every view of this document but the sender, in view order.
    // A view removed by an earlier receiver is not called.
    void UpdateAllViews(CView* sender, int hint = 0, CZelle* pHint = nullptr);

    // Called after construction by a template that opens a new document.
    virtual bool OnNewDocument() { return true; }
    // Called once when the document closes (last view gone, or closed by the
    // application); the document is deleted afterwards.
    virtual void OnCloseDocument() {}
    // Closes the views' frames without asking; the document then closes.
    void CloseAllFrames();

    bool m_bAutoDelete = true;   // close and delete when the last view goes

    // --- unsaved edits ---
    CTableGuard& AddTableGuard(const QString& table, const QString& caption,
                               CTableGuard::ViewTest isFormView,
                               const dao::Recordset* set = nullptr);
    CTableGuard* Guard(const QString& table) const;
    CTableGuard* Guard(const dao::Recordset* set) const;
    const std::vector<std::unique_ptr<CTableGuard>>& Guards() const { return m_guards; }

    // True when any table has unsaved edits. The first such table in the order of
    // registration decides; unless silent, its message is shown and its form view is
    // brought to the front.
    bool HasUnsavedChanges(bool silent) const;
    // Clears every table's mark (the user discarded the changes).
    virtual void ClearUnsavedChanges();

    // The message for a table with unsaved edits:
    // "Data changes of " + caption + " arn't saved or rejected!"
    virtual QString UnsavedChangesMessage(const CTableGuard& guard) const;
    // Shows the message of the guard and activates its form views.
    void ReportUnsaved(const CTableGuard& guard) const;
    // Activates the frame of every view of this document that the test accepts.
    void ActivateViews(const CTableGuard::ViewTest& test) const;

private:
    friend class CDocTemplate;
    void Close();

    CDocTemplate* m_pDocTemplate = nullptr;
    QString m_strTitle;
    std::vector<CView*> m_views;
    std::vector<std::unique_ptr<CTableGuard>> m_guards;
    bool m_closing = false;
};
