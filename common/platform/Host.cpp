// The installed host and the small helpers around answers and file filters.
#include "platform/Host.h"

#include "platform/QtHost.h"

#include <QRegularExpression>

namespace ui {

namespace {
Host* g_installed = nullptr;
}

Host& host()
{
    if (g_installed)
        return *g_installed;
    static QtHost qtHost;
    return qtHost;
}

Host* Install(Host* h)
{
    Host* previous = g_installed;
    g_installed = h;
    return previous;
}

Answer AnswerOfCode(int code)
{
    switch (code) {
    case kIdCancel: return Answer::Cancel;
    case kIdRetry: return Answer::Retry;
    case kIdYes: return Answer::Yes;
    case kIdNo: return Answer::No;
    default: return Answer::Ok;
    }
}

int CodeOfAnswer(Answer answer)
{
    switch (answer) {
    case Answer::Ok: return kIdOk;
    case Answer::Cancel: return kIdCancel;
    case Answer::Yes: return kIdYes;
    case Answer::No: return kIdNo;
    case Answer::Retry: return kIdRetry;
    }
    return kIdCancel;
}

bool IsAnswerOf(Buttons buttons, Answer answer)
{
    switch (buttons) {
    case Buttons::Ok: return answer == Answer::Ok;
    case Buttons::OkCancel: return answer == Answer::Ok || answer == Answer::Cancel;
    case Buttons::YesNo: return answer == Answer::Yes || answer == Answer::No;
    case Buttons::YesNoCancel:
        return answer == Answer::Yes || answer == Answer::No || answer == Answer::Cancel;
    case Buttons::RetryCancel: return answer == Answer::Retry || answer == Answer::Cancel;
    }
    return false;
}

QString ToString(Answer answer)
{
    switch (answer) {
    case Answer::Ok: return QStringLiteral("Ok");
    case Answer::Cancel: return QStringLiteral("Cancel");
    case Answer::Yes: return QStringLiteral("Yes");
    case Answer::No: return QStringLiteral("No");
    case Answer::Retry: return QStringLiteral("Retry");
    }
    return QString();
}

QString ToString(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok: return QStringLiteral("Ok");
    case Buttons::OkCancel: return QStringLiteral("OkCancel");
    case Buttons::YesNo: return QStringLiteral("YesNo");
    case Buttons::YesNoCancel: return QStringLiteral("YesNoCancel");
    case Buttons::RetryCancel: return QStringLiteral("RetryCancel");
    }
    return QString();
}

QString ToString(Icon icon)
{
    switch (icon) {
    case Icon::None: return QStringLiteral("None");
    case Icon::Information: return QStringLiteral("Information");
    case Icon::Warning: return QStringLiteral("Warning");
    case Icon::Error: return QStringLiteral("Error");
    case Icon::Question: return QStringLiteral("Question");
    }
    return QString();
}

QString QtFilter(const QString& pipeFilter)
{
    QStringList parts = pipeFilter.split(QLatin1Char('|'));
    while (!parts.isEmpty() && parts.last().isEmpty())
        parts.removeLast();
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i].trimmed();
        QString patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)
                               .join(QLatin1Char(' '))
                               .trimmed();
        // Qt reads the patterns from the last brackets of the name; name them there.
        static const QRegularExpression bracketed(QStringLiteral("\\(([^()]*)\\)\\s*$"));
        const QRegularExpressionMatch m = bracketed.match(name);
        if (m.hasMatch()) {
            if (m.captured(1).split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '))
                    .simplified() != patterns.simplified())
                name += QStringLiteral(" (") + patterns + QLatin1Char(')');
            else
                name = name.left(m.capturedStart()) + QLatin1Char('(') + patterns + QLatin1Char(')');
        } else {
            name += QStringLiteral(" (") + patterns + QLatin1Char(')');
        }
        filters << name;
    }
    return filters.join(QStringLiteral(";;"));
}

} // namespace ui
