/*
 * Checks that OpenMailTo builds an encoded mail link and hands it to the shell, and that shell
 * failures are turned into readable messages. The scripted host records the opened links and
 * supplies the shell's result, so no mail program starts.
 */
#include "functions/TextFunktionen.h"
#include "support/ScopedScriptedHost.h"

#include <QStringList>
#include <QUrl>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

TEST(TextFunktionen, MailLinkEncodesSubjectAndBody)
{
    test::ScopedScriptedHost host;
    CTextFunktionen::OpenMailTo("info@example.org", "Plots & relev\u00e9s?", "line 1\nline 2 = 50%");
    ASSERT_EQ(host->OpenedUrls().size(), 1);
    const QString link = host->OpenedUrls().first();
    // A bare & or ? in the subject could be read as link syntax, so both are escaped; the accented
    // letter becomes its two UTF-8 bytes %C3%A9.
    EXPECT_EQ(link, "mailto:info@example.org?subject=Plots%20%26%20relev%C3%A9s%3F"
                    "&body=line%201%0Aline%202%20%3D%2050%25");
    const QUrlQuery query{QUrl(link)};
    EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), "Plots & relev\u00e9s?");
    EXPECT_EQ(query.queryItemValue("body", QUrl::FullyDecoded), "line 1\nline 2 = 50%");
    EXPECT_TRUE(host->Texts().isEmpty());
}

TEST(TextFunktionen, FailedMailLinkIsReported)
{
    test::ScopedScriptedHost host;
    // The failure must be set before the call, since OpenMailTo reports it at once.
    host->SetShellResult(false);
    CTextFunktionen::OpenMailTo("a@b.c", "s", "b");
    EXPECT_EQ(host->Texts(), QStringList{"No application associated with this file name extension"});
}

TEST(TextFunktionen, ShellTextsAndAmpersands)
{
    EXPECT_EQ(CTextFunktionen::ShellErrorText(0), "The operating system is out of memory or resources.");
    EXPECT_EQ(CTextFunktionen::ShellErrorText(11), "The .exe file is invalid ");
    EXPECT_EQ(CTextFunktionen::ShellErrorText(32), "DLL not found");
    // 4 has no text of its own and gets the general fallback.
    EXPECT_EQ(CTextFunktionen::ShellErrorText(4), "Heavy, mysterious, unknown exception!");
    EXPECT_EQ(CTextFunktionen::DoubleAmpersands("R&D"), "R&&D");
}

} // namespace
