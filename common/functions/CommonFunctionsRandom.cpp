// The uniform random generator (subtractive method), artificial-name letter groups and
// the removal of one record.
#include "functions/CommonFunctions.h"

#include "dialogs/DialogInfo.h"
#include "platform/Host.h"

#include <QDateTime>
#include <cstdlib>

namespace {
// Keeps the state of the random generator, which RandomUniform advances and from which
// DrawNextLetterGroup picks letter groups by weight. Slots 1 to 55 of the table are in use, slot 0
// is not, and next and partner run round them a fixed distance apart. The state lasts for the
// whole program run, so all callers share one sequence. The record removal further down does not
// depend on it.
struct Generator {
    int32_t table[56] = {};
    int next = 0;
    int partner = 0;
    bool initialised = false;
};
Generator& Gen()
{
    static Generator g;
    return g;
}

constexpr int32_t kBig = 1000000000;
constexpr int32_t kSeed = 161803398;

struct Group {
    const char* text;
    double probability;
};
// The order carries meaning: vowel groups fill indices 0 to 10 and consonants 11 to 31, which
// IsConsonantGroup relies on. The weights add up to 1.07.
constexpr Group kGroups[32] = {
    {"a", 0.05}, {"e", 0.05}, {"i", 0.05}, {"o", 0.05}, {"u", 0.05}, {"aa", 0.01}, {"ai", 0.01},
    {"au", 0.01}, {"ei", 0.01}, {"eu", 0.01}, {"oi", 0.01}, {"b", 0.04}, {"c", 0.03}, {"d", 0.04},
    {"f", 0.04}, {"g", 0.04}, {"h", 0.04}, {"j", 0.04}, {"k", 0.03}, {"l", 0.03}, {"m", 0.03},
    {"n", 0.04}, {"p", 0.03}, {"qu", 0.02}, {"r", 0.03}, {"s", 0.04}, {"t", 0.04}, {"v", 0.02},
    {"w", 0.03}, {"x", 0.02}, {"y", 0.03}, {"z", 0.1},
};
} // namespace

double CCommonFunctions::RandomUniform(int32_t* seed)
{
    Generator& g = Gen();
    // A negative seed restarts the sequence; the seed is then set to 1 so that later calls carry
    // on. Zero or a positive seed matters on the very first call alone.
    if (*seed < 0 || !g.initialised) {
        g.initialised = true;
        // Widened first, because the absolute value of INT32_MIN does not fit into 32 bits.
        const int64_t s = std::llabs(static_cast<int64_t>(*seed));
        int32_t mj = static_cast<int32_t>(std::llabs(kSeed - s) % kBig);
        g.table[55] = mj;
        int32_t mk = 1;
        for (int i = 1; i <= 54; ++i) {
            // 21 and 55 share no factor, so the loop fills slots 1 to 54 once each in scattered
            // order: 21, 42, 8 and so on.
            const int ii = (21 * i) % 55;
            g.table[ii] = mk;
            mk = mj - mk;
            if (mk < 0)
                mk += kBig;
            mj = g.table[ii];
        }
        for (int k = 0; k < 4; ++k) {
            for (int i = 1; i <= 55; ++i) {
                // Both operands lie between 0 and kBig - 1, so one addition of kBig is enough to
                // bring a negative difference back into range.
                g.table[i] -= g.table[1 + (i + 30) % 55];
                if (g.table[i] < 0)
                    g.table[i] += kBig;
            }
        }
        g.next = 0;
        // The first draw thus subtracts slot 32 from slot 1.
        g.partner = 31;
        *seed = 1;
    }
    if (++g.next == 56)
        g.next = 1;
    if (++g.partner == 56)
        g.partner = 1;
    int32_t mj = g.table[g.next] - g.table[g.partner];
    if (mj < 0)
        mj += kBig;
    g.table[g.next] = mj;
    // The result runs from 0 to 0.999999999 and never reaches 1.
    return mj * 1e-9;
}

int32_t CCommonFunctions::TimeSeed()
{
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    const int32_t seconds = static_cast<int32_t>(ms / 1000);
    const int32_t millis = static_cast<int32_t>(ms % 1000);
    // Wraps like the old 32-bit sum; the result is kept negative so that it re-seeds.
    const int64_t sum = static_cast<int64_t>(seconds) + millis;
    const int32_t value = static_cast<int32_t>(sum & 0x7fffffff);
    // Zero would not re-seed, hence the -1.
    return value == 0 ? -1 : -value;
}

bool CCommonFunctions::InitLetterGroupTable(std::vector<double>& probabilities, QStringList& groups)
{
    probabilities.assign(32, 0.0);
    groups.clear();
    for (int i = 0; i < 32; ++i) {
        probabilities[i] = kGroups[i].probability;
        groups << QString::fromLatin1(kGroups[i].text);
    }
    double sum = 0.0;
    for (double p : probabilities)
        sum += p;
    // Takes the excess of 0.07 off the last group, so "z" drops from 0.1 to about 0.03.
    if (sum > 1.0)
        probabilities[31] -= sum - 1.0;
    return true;
}

bool CCommonFunctions::IsConsonantGroup(int index)
{
    return index > 10;
}

bool CCommonFunctions::IsLetterGroupAllowed(int previous, int next, int /*beforePrevious*/)
{
    if (next == previous)
        return false;
    // Vowel and consonant groups must alternate: "b" may follow "a", but "ei" may not.
    return IsConsonantGroup(previous) != IsConsonantGroup(next);
}

QString CCommonFunctions::DrawNextLetterGroup(int32_t* seed, const std::vector<double>& probabilities,
                                              const QStringList& groups, int& last, int& beforeLast)
{
    const int top = std::min<int>(31, static_cast<int>(probabilities.size()) - 1);
    // A refused group costs one random number and one attempt; last and beforeLast change on
    // success alone.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const double u = RandomUniform(seed);
        int index = 0;
        double sum = probabilities.empty() ? 0.0 : probabilities[0];
        // Adds up weights until they reach u: for 0.12 the sums 0.05, 0.10 and 0.15 lead to index
        // 2, "i". The limit top catches a total that rounding leaves below u.
        while (sum < u && index < top) {
            ++index;
            sum += probabilities[index];
        }
        if (IsLetterGroupAllowed(last, index, beforeLast)) {
            beforeLast = last;
            last = index;
            return index < groups.size() ? groups[index] : QString();
        }
    }
    return kErrorCase;
}

namespace {
// Checks and confirms the removal of the current record; true when it may go.
bool ConfirmDeletion(dao::Recordset& set, bool silent, const QString& helpTopic)
{
    const long count = set.GetRecordCount();
    if (count <= 0 || set.IsEOF() || set.IsBOF()) {
        ui::Message(QStringLiteral("There is no record to be deleted."));
        return false;
    }
    if (count == 1) {
        ui::Message(QStringLiteral("The only record cannot be deleted."));
        return false;
    }
    // Silent skips the question, not the two refusals above and their messages.
    if (silent)
        return true;
    const QString text = QStringLiteral("Are you sure to delete the current record?\n"
                                        "There isn't an undo-action for this.");
    if (!helpTopic.isEmpty()) {
        CDialogInfo dlg;
        dlg.m_strInfo = text;
        dlg.m_strCaption = QStringLiteral("Delete the record");
        dlg.m_nIcon = CDialogInfo::kIconQuestion;
        dlg.m_nInfoHeight = 90;
        dlg.m_strHelpTopic = helpTopic;
        return dlg.DoModal() == ui::Answer::Ok;
    }
    return ui::Message(text, ui::Buttons::YesNo, ui::Icon::Question) == ui::Answer::Yes;
}

void DeleteAndMoveOn(dao::Recordset& set)
{
    set.Delete();
    // In DAO a deleted record stays current until the position moves. ConfirmDeletion has refused
    // a count of one, so MoveLast has a record to go to.
    set.MoveNext();
    if (set.IsEOF())
        set.MoveLast();
}
} // namespace

bool CCommonFunctions::DeleteCurrentRecord(dao::Recordset& set, dao::Bookmark& bookmark, bool silent,
                                           const QString& helpTopic)
{
    if (!ConfirmDeletion(set, silent, helpTopic))
        return false;
    DeleteAndMoveOn(set);
    bookmark = set.GetBookmark();
    return true;
}

bool CCommonFunctions::DeleteCurrentRecordGetId(dao::Recordset& set, int32_t& id, bool silent)
{
    if (!ConfirmDeletion(set, silent, QString()))
        return false;
    DeleteAndMoveOn(set);
    // This is the ID of the record now current, not of the deleted one; a refusal leaves id
    // untouched.
    id = set.GetFieldValue(QStringLiteral("[ID]")).ToLong();
    return true;
}
