// Mail links, label texts and trailing numbers.
#include "functions/TextFunktionen.h"

#include "platform/Host.h"
#include "platform/Num.h"

#include <QUrl>

#include <algorithm>

namespace {

// What the shell reports when no program takes the link.
constexpr int kNoAssociation = 31;

} // namespace

// Builds and opens mail links, turns shell failure codes into text and counts up the number at the
// end of a key. OpenMailTo hands the link built here to the host and reports a refusal with
// ShellErrorText. Subject and body are percent-encoded because a "&", "?" or line break in them
// would otherwise break up the query; the address goes in as given.
QString CTextFunktionen::MailToLink(const QString& address, const QString& subject, const QString& body)
{
    return QStringLiteral("mailto:") + address + QStringLiteral("?subject=")
           + QString::fromLatin1(QUrl::toPercentEncoding(subject)) + QStringLiteral("&body=")
           + QString::fromLatin1(QUrl::toPercentEncoding(body));
}

void CTextFunktionen::OpenMailTo(const QString& address, const QString& subject, const QString& body)
{
    // OpenUrl tells only success or failure, so every failure is shown with the one text for a
    // missing program.
    if (!ui::host().OpenUrl(MailToLink(address, subject, body)))
        ui::Message(ShellErrorText(kNoAssociation));
}

// Codes without an entry of their own, 0 to 32 or beyond, get the default text.
QString CTextFunktionen::ShellErrorText(int code)
{
    switch (code) {
    case 0: return QStringLiteral("The operating system is out of memory or resources.");
    case 2: return QStringLiteral("File not found");
    case 3: return QStringLiteral("Path not found");
    case 5: return QStringLiteral("The operating system denied access to the specified file");
    case 8: return QStringLiteral("Not enough memory to complete the operation");
    case 11: return QStringLiteral("The .exe file is invalid ");
    case 26: return QStringLiteral("A sharing violation occurred");
    case 27: return QStringLiteral("The file name association is incomplete or invalid");
    case 28: return QStringLiteral("The DDE transaction request timed out");
    case 29: return QStringLiteral("The DDE transaction failed");
    case 30: return QStringLiteral("The Dynamic Data Exchange (DDE) Error");
    case 31: return QStringLiteral("No application associated with this file name extension");
    case 32: return QStringLiteral("DLL not found");
    default: return QStringLiteral("Heavy, mysterious, unknown exception!");
    }
}

QString CTextFunktionen::DoubleAmpersands(QString text)
{
    return text.replace(QStringLiteral("&"), QStringLiteral("&&"));
}

// Takes the shortest tail that can be counted up without a carry into the head. "0099": "9" and
// "99" are full, "099" is below 999, so "0" and "100" give "0100".
QString IncrementTrailingNumber(const QString& text, int width)
{
    const int length = static_cast<int>(text.size());
    if (width < 1)
        width = length;
    int digits = 0;
    while (digits < length && text.at(length - 1 - digits).isDigit())
        ++digits;
    // The tail holds digits only, so no letter before the number is lost.
    int i = std::min(length - width + 1, digits);
    long long limit = 9;
    long long tail = 0;
    for (;;) {
        tail = i > 0 ? num::LeadingLong(QStringView(text).right(i)) : 0;
        // When all digits are nines the tail stops at the first of them and the number grows:
        // "a99" gives "a100". The stop at 18 keeps limit within 64 bits.
        if (tail < limit || i >= digits || i >= 18)
            break;
        ++i;
        limit = limit * 10 + 9;
    }
    const QString head = i > 0 ? text.left(length - i) : text;
    QString number = QString::number(tail + 1);
    // Zeros pad before the number, never after it.
    while (head.size() + number.size() < width)
        number.prepend(u'0');
    return head + number;
}
