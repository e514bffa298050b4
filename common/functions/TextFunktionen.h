// Text services: a mail message in the system's mail program, ampersands for labels, the
// trailing number of a key text.
// A class of static functions; no object is made.
#pragma once

#include <QString>

class CTextFunktionen {
public:
    CTextFunktionen() = delete;

    // Opens "mailto:" + address with the subject and body (percent-encoded); a failure is
    // reported with the shell's text.
    static void OpenMailTo(const QString& address, const QString& subject, const QString& body);
    // The link OpenMailTo opens.
    static QString MailToLink(const QString& address, const QString& subject, const QString& body);
    // The shell's text for a failure code (32 or less).
    static QString ShellErrorText(int code);
    static QString DoubleAmpersands(QString text);
};

// The text with the number at its end increased by one, padded with "0" to width
// (width < 1: the text's length): "new" -> "new1", "0099" -> "0100".
QString IncrementTrailingNumber(const QString& text, int width);
