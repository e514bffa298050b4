// The scripted host of the tests.
#include "platform/ScriptedHost.h"

#include "platform/DialogBase.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPrinter>
#include <QRegularExpression>
#include <QTimer>

namespace ui {

namespace {

Answer DefaultAnswer(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok:
    case Buttons::OkCancel: return Answer::Ok;
    case Buttons::YesNo:
    case Buttons::YesNoCancel: return Answer::Yes;
    case Buttons::RetryCancel: return Answer::Cancel;
    }
    return Answer::Ok;
}

} // namespace

ScriptedHost::ScriptedHost() = default;
ScriptedHost::~ScriptedHost() = default;

void ScriptedHost::Fail(const QString& what)
{
    m_failures << what;
    if (m_onFailure)
        m_onFailure(what);
    else
        throw ScriptError(what.toStdString());
}

void ScriptedHost::QueueAnswer(Answer answer)
{
    m_answers.push_back(answer);
}

void ScriptedHost::QueueAnswers(std::initializer_list<Answer> answers)
{
    for (Answer a : answers)
        m_answers.push_back(a);
}

void ScriptedHost::ExpectDialog(const QString& className, Filler filler)
{
    m_fillers[className].push_back(std::move(filler));
}

void ScriptedHost::ExpectDialogCancel(const QString& className)
{
    ExpectDialog(className, [](DialogBase&) { return Answer::Cancel; });
}

void ScriptedHost::QueueFile(const QString& path)
{
    m_fileAnswers.push_back(path);
}

void ScriptedHost::QueueFolder(const QString& path)
{
    m_folderAnswers.push_back(path);
}

void ScriptedHost::CancelAfter(int ticks)
{
    m_cancelAt = m_pumpCount + ticks + 1;
}

QStringList ScriptedHost::Texts() const
{
    QStringList texts;
    for (const MessageRecord& m : m_messages)
        texts << m.text;
    return texts;
}

QString ScriptedHost::LastText() const
{
    return m_messages.empty() ? QString() : m_messages.back().text;
}

QStringList ScriptedHost::Refusals() const
{
    QStringList names;
    for (const DialogRecord& d : m_dialogs)
        if (d.refused)
            names << d.className;
    return names;
}

bool ScriptedHost::Verify()
{
    bool clean = true;
    auto report = [&](const QString& what) {
        clean = false;
        Fail(what);
    };
    if (!m_answers.empty())
        report(QStringLiteral("%1 queued message answer(s) never used").arg(m_answers.size()));
    for (const auto& [name, queue] : m_fillers)
        if (!queue.empty())
            report(QStringLiteral("expected dialog %1 never shown (%2 left)").arg(name).arg(queue.size()));
    if (!m_fileAnswers.empty())
        report(QStringLiteral("%1 queued file answer(s) never used").arg(m_fileAnswers.size()));
    if (!m_folderAnswers.empty())
        report(QStringLiteral("%1 queued folder answer(s) never used").arg(m_folderAnswers.size()));
    if (m_waitDepth != 0)
        report(QStringLiteral("wait cursor left on (depth %1)").arg(m_waitDepth));
    m_answers.clear();
    m_fillers.clear();
    m_fileAnswers.clear();
    m_folderAnswers.clear();
    return clean;
}

void ScriptedHost::RunModalLoop() const
{
    if (!m_modalLoops || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    QDialog modal;
    modal.setModal(true);
    QTimer::singleShot(0, &modal, &QDialog::accept);
    modal.exec();
}

Answer ScriptedHost::Message(const QString& text, Buttons buttons, Icon icon, const QString& caption)
{
    RunModalLoop();
    Answer answer = DefaultAnswer(buttons);
    if (!m_answers.empty()) {
        const Answer queued = m_answers.front();
        m_answers.pop_front();
        if (IsAnswerOf(buttons, queued))
            answer = queued;
        else
            Fail(QStringLiteral("queued answer %1 is no button of %2 message: %3")
                     .arg(ToString(queued), ToString(buttons), text));
    } else if (m_unqueued && IsAnswerOf(buttons, *m_unqueued)) {
        answer = *m_unqueued;
    }
    m_messages.push_back(MessageRecord{text, buttons, icon, caption, answer});
    if (m_textCheck) {
        const QString why = m_textCheck(text);
        if (!why.isEmpty())
            Fail(why);
    }
    return answer;
}

Answer ScriptedHost::RunDialog(DialogBase& dialog)
{
    RunModalLoop();
    const QString name = dialog.ClassName();
    DialogRecord record{name, Answer::Cancel, kIdCancel, false};
    dialog.BeginRun();

    auto it = m_fillers.find(name);
    if (it == m_fillers.end() || it->second.empty()) {
        m_dialogs.push_back(record);
        if (name == QLatin1String("DialogBase"))
            Fail(QStringLiteral("dialog without Q_OBJECT (class name DialogBase) was shown"));
        else
            Fail(QStringLiteral("unexpected dialog %1").arg(name));
        return Answer::Cancel;
    }
    Filler filler = std::move(it->second.front());
    it->second.pop_front();

    dialog.RunInit();
    const Answer chosen = filler(dialog);
    if (dialog.Ended()) {
        record.resultCode = dialog.ResultCode();
    } else if (chosen == Answer::Ok) {
        dialog.RunToControls();
        if (dialog.RunOk())
            record.resultCode = kIdOk;
        else
            record.refused = true;
    } else if (chosen != Answer::Cancel) {
        dialog.EndDialog(CodeOfAnswer(chosen));
        record.resultCode = dialog.ResultCode();
    }
    if (!dialog.Ended())
        dialog.EndDialog(kIdCancel);
    record.answer = AnswerOfCode(record.resultCode);
    m_dialogs.push_back(record);
    return record.answer;
}

QString ScriptedHost::ChooseFile(const FileRequest& request)
{
    RunModalLoop();
    m_fileRequests.push_back(request);
    if (m_fileAnswers.empty()) {
        Fail(QStringLiteral("unexpected file choice \"%1\" (%2)").arg(request.title, request.fileName));
        return QString();
    }
    QString path = m_fileAnswers.front();
    m_fileAnswers.pop_front();
    return path;
}

QString ScriptedHost::ChooseFolder(const QString& title, const QString& start)
{
    RunModalLoop();
    m_folderRequests << start;
    if (m_folderAnswers.empty()) {
        Fail(QStringLiteral("unexpected folder choice \"%1\" (%2)").arg(title, start));
        return QString();
    }
    QString path = m_folderAnswers.front();
    m_folderAnswers.pop_front();
    return path;
}

void ScriptedHost::BeginWaitCursor()
{
    ++m_waitDepth;
    m_maxWaitDepth = std::max(m_maxWaitDepth, m_waitDepth);
}

void ScriptedHost::EndWaitCursor()
{
    if (m_waitDepth == 0) {
        Fail(QStringLiteral("wait cursor ended without a begin"));
        return;
    }
    --m_waitDepth;
}

bool ScriptedHost::PumpAndCheckCancel()
{
    ++m_pumpCount;
    bool stop = m_cancel;
    m_cancel = false;
    if (m_cancelAt >= 0 && m_pumpCount >= m_cancelAt) {
        stop = true;
        m_cancelAt = -1;
    }
    return stop;
}

bool ScriptedHost::OpenUrl(const QString& url)
{
    m_urls << url;
    return m_shellResult;
}

bool ScriptedHost::OpenFile(const QString& path)
{
    m_files << path;
    return m_shellResult;
}

QPrinter* ScriptedHost::ChoosePrinter(const QString& jobName)
{
    if (m_cancelNextPrint) {
        m_cancelNextPrint = false;
        return nullptr;
    }
    if (!m_printDir) {
        m_printDir = std::make_unique<QTemporaryDir>();
        if (!m_printDir->isValid()) {
            Fail(QStringLiteral("no temporary folder for printing"));
            return nullptr;
        }
    }
    QString stem = jobName;
    stem.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
    const QString path = QDir(m_printDir->path())
                             .filePath(QStringLiteral("%1-%2.pdf").arg(m_printed.size() + 1).arg(stem));
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setOutputFileName(path);
    m_printer->setDocName(jobName);
    if (m_pageLayout)
        m_printer->setPageLayout(*m_pageLayout);
    m_printed << path;
    return m_printer.get();
}

bool ScriptedHost::PageSetup()
{
    RunModalLoop();
    ++m_pageSetups;
    if (m_pageLayouts.empty())
        return false;   // as a user who cancels
    m_pageLayout = m_pageLayouts.front();
    m_pageLayouts.pop_front();
    return true;
}

} // namespace ui
