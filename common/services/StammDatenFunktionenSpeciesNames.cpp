// Species names cut into their parts: genus, epithet, subspecies and variety with the cf
// flags, or the first three words and the rest. Rank markers and cf forms count only as
// whole words, so an author abbreviation ("Pers.", "Desv.") never cuts a name.
#include "services/StammDatenFunktionen.h"

#include "platform/Questions.h"
#include "platform/Host.h"

#include <initializer_list>

namespace {

enum class Complaint { NoName, NoSubspecies, NoVariety };

// The first word with its blank, in lower case ("" when the text has no blank).
QString FirstWordWithBlank(const QString& text)
{
    const qsizetype blank = text.indexOf(u' ');
    return blank < 0 ? QString() : text.left(blank + 1).toLower();
}

bool IsCfForm(const QString& wordWithBlank)
{
    for (const char* form : {"cf. ", "cf ", "c.f ", "c.f. "})
        if (wordWithBlank == QLatin1String(form))
            return true;
    return false;
}

// The text after its first blank, without leading blanks.
QString AfterFirstWord(const QString& text)
{
    const qsizetype blank = text.indexOf(u' ');
    QString rest = blank < 0 ? QString() : text.mid(blank + 1);
    while (rest.startsWith(u' '))
        rest.remove(0, 1);
    return rest;
}

bool IsWordStart(const QString& text, qsizetype at)
{
    return at == 0 || text.at(at - 1) == u' ';
}

bool IsWordEnd(const QString& text, qsizetype end)
{
    return end == text.size() || text.at(end) == u' ';
}

// The first position of a marker that stands as a whole word; -1 when none does.
qsizetype FirstMarker(const QString& text, std::initializer_list<const char*> markers)
{
    qsizetype best = -1;
    for (const char* marker : markers) {
        const QLatin1String m(marker);
        for (qsizetype at = text.indexOf(m); at >= 0; at = text.indexOf(m, at + 1)) {
            if (IsWordStart(text, at) && IsWordEnd(text, at + m.size())) {
                if (best < 0 || at < best)
                    best = at;
                break;
            }
        }
    }
    return best;
}

// Shows a complaint while messages are on. False when the user stopped the run.
bool Complain(Complaint kind, const QString& name, bool& showMessages, bool& stop)
{
    if (!showMessages)
        return true;
    QString text;
    switch (kind) {
    case Complaint::NoName:
        text = QStringLiteral("This isn't a possible name for a species:\n");
        break;
    case Complaint::NoSubspecies:
        text = QStringLiteral("Error: The expected term for the subspecies isn't there!\n");
        break;
    case Complaint::NoVariety:
        text = QStringLiteral("Error: The expected term for the variety isn't there!\n");
        break;
    }
    text += name + u'\n'
            + QStringLiteral("Press [Yes] \tif you want to go on and to see further messages.\n"
                             "Press [No] \tif you want to go on and not to see further messages.\n"
                             "Press [Cancel] \tif you want to stop the splitting procedure.\n");
    return ui::AskGoOn(text, ui::Icon::None, showMessages, stop);
}

// Every whole-word occurrence of a word replaced ("cf" in "Abies cf alba", never in
// "Abies cfalba"); a leading or trailing blank of the pattern marks a word edge.
QString ReplaceWord(QString text, const QString& pattern, const QString& by)
{
    const QString word = pattern.trimmed();
    const bool blankBefore = pattern.startsWith(u' ');
    const bool blankAfter = pattern.endsWith(u' ');
    qsizetype from = 0;
    while (true) {
        const qsizetype at = text.indexOf(word, from);
        if (at < 0)
            break;
        const qsizetype end = at + word.size();
        const bool startOk = blankBefore ? (at > 0 && text.at(at - 1) == u' ') : IsWordStart(text, at);
        const bool endOk = blankAfter ? (end < text.size() && text.at(end) == u' ') : IsWordEnd(text, end);
        if (!startOk || !endOk) {
            from = at + 1;
            continue;
        }
        const qsizetype cutFrom = blankBefore ? at - 1 : at;
        const qsizetype cutTo = blankAfter ? end + 1 : end;
        text.replace(cutFrom, cutTo - cutFrom, by);
        from = cutFrom + by.size();
    }
    return text;
}

} // namespace

bool CStammDatenFunktionen::SplitSpeciesName(QString name, QString& family, int& cfGenus, QString& genus,
                                             int& cfEpithet, QString& epithet, QString& subspecies,
                                             QString& variety, bool& showMessages, bool& stop)
{
    family.clear();
    genus.clear();
    epithet.clear();
    subspecies.clear();
    variety.clear();
    cfGenus = 0;
    cfEpithet = 0;
    const QString passed = name;
    QString rest = name.trimmed();

    const auto genusOnly = [&](const QString& text) {
        if (!Complain(Complaint::NoName, passed, showMessages, stop))
            return false;
        genus = text.trimmed();
        family = FamilyOfGenus(genus);
        return false;
    };

    if (!rest.contains(u' '))
        return genusOnly(rest);
    if (IsCfForm(FirstWordWithBlank(rest))) {
        cfGenus = 1;
        rest = AfterFirstWord(rest);
    }
    if (!rest.contains(u' '))
        return genusOnly(rest);

    genus = rest.left(rest.indexOf(u' ')).trimmed();
    family = FamilyOfGenus(genus);
    rest = AfterFirstWord(rest);

    if (rest.contains(u' ') && IsCfForm(FirstWordWithBlank(rest))) {
        cfEpithet = 1;
        rest = AfterFirstWord(rest);
    }
    if (!rest.contains(u' ')) {
        epithet = rest.trimmed();
        return true;
    }
    const qsizetype marker = FirstMarker(rest, {"subsp.", "ssp.", "s.", "var.", "v."});
    if (marker < 0) {
        epithet = rest.trimmed();
        return true;
    }
    epithet = rest.left(marker).trimmed();
    rest = rest.mid(marker);
    if (!rest.contains(u' ')) {
        Complain(Complaint::NoName, passed, showMessages, stop);
        return false;
    }

    const QString rank = FirstWordWithBlank(rest);
    if (rank == QLatin1String("subsp. ") || rank == QLatin1String("ssp. ") || rank == QLatin1String("s. ")) {
        rest = AfterFirstWord(rest);
        if (!rest.contains(u' ')) {
            if (rest.isEmpty()) {
                Complain(Complaint::NoSubspecies, passed, showMessages, stop);
                return false;
            }
            subspecies = rest.trimmed();
            return true;
        }
        subspecies = rest.left(rest.indexOf(u' ')).trimmed();
        rest = AfterFirstWord(rest);
        if (!rest.contains(u' '))
            return true;
        const QString word = rest.left(rest.indexOf(u' ') + 1);   // as written
        if (word != QLatin1String("var. ") && word != QLatin1String("v. "))
            return true;
    } else if (rank != QLatin1String("var. ") && rank != QLatin1String("v. ")) {
        return true;
    }
    variety = AfterFirstWord(rest).trimmed();
    if (variety.isEmpty()) {
        Complain(Complaint::NoVariety, passed, showMessages, stop);
        return false;
    }
    return true;
}

bool CStammDatenFunktionen::SplitNameIntoWordParts(QString name, QString& partOne, QString& partTwo,
                                                   QString& partThree, QString& partFour)
{
    partOne.clear();
    partTwo.clear();
    partThree.clear();
    partFour.clear();
    const QString blank = QStringLiteral(" ");
    for (const char* form : {" cf. ", " cf ", " c.f ", " c.f. "})
        name = ReplaceWord(name, QLatin1String(form), blank);
    for (const char* form : {"cf. ", "cf ", " cf.", " cf"})
        name = ReplaceWord(name, QLatin1String(form), QString());
    for (const char* marker : {" ssp. ", " s. ", " subsp. ", " var. ", " v. "})
        name = ReplaceWord(name, QLatin1String(marker), blank);

    QString* parts[3] = {&partOne, &partTwo, &partThree};
    for (int i = 0; i < 3; ++i) {
        const qsizetype at = name.indexOf(u' ');
        if (at < 0) {
            *parts[i] = name.trimmed();
            return true;
        }
        *parts[i] = name.left(at).trimmed();
        name = name.mid(at + 1).trimmed();
    }
    if (!name.isEmpty())
        partFour = name;
    return true;
}
