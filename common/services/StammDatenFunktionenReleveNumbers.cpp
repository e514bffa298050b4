// Relevé numbers: the text key of a relevé, built from its plot number and date by one of
// four rules and made unique among all relevés.
#include "services/StammDatenFunktionen.h"

#include "dao/Database.h"
#include "functions/RechenFunktionen.h"
#include "platform/Host.h"

namespace {

const QString kReleveNumber = QStringLiteral("[ReleveNumber]");

bool Taken(dao::Recordset& releves, const QString& number)
{
    return releves.FindFirst(kReleveNumber + QLatin1Char('=') + dao::QuoteText(number));
}

QString MakeUnique(dao::Recordset& releves, const QString& number)
{
    return CRechenFunktionen::NextFreeKey(releves, kReleveNumber, number, 0, true, true);
}

// The set searched without its filter; given back as it was found (requeried or closed).
class UnfilteredSearch {
public:
    explicit UnfilteredSearch(dao::Recordset& set)
        : m_set(set), m_filter(set.m_strFilter), m_wasOpen(set.IsOpen())
    {
        m_set.m_strFilter.clear();
        if (m_wasOpen)
            m_set.Requery();
        else
            m_set.Open();
    }
    ~UnfilteredSearch()
    {
        m_set.m_strFilter = m_filter;
        try {
            if (m_wasOpen)
                m_set.Requery();
            else
                m_set.Close();
        } catch (...) {
        }
    }
    UnfilteredSearch(const UnfilteredSearch&) = delete;
    UnfilteredSearch& operator=(const UnfilteredSearch&) = delete;

private:
    dao::Recordset& m_set;
    QString m_filter;
    bool m_wasOpen;
};

} // namespace

QString CStammDatenFunktionen::MakeReleveNumber(dao::Recordset& releves, const QString& plotNumber,
                                                const QString& date, const QString& separator,
                                                bool plotNumberOnly, bool yearPart, bool shortVersion)
{
    QString candidate;
    if (plotNumberOnly)
        candidate = plotNumber;
    else if (yearPart)
        candidate = plotNumber + separator + date.left(4);
    else if (shortVersion)
        candidate = plotNumber + separator + QStringLiteral("1");
    else
        candidate = plotNumber + separator + date;

    UnfilteredSearch search(releves);
    if (releves.IsBOF() && releves.IsEOF())
        return candidate;
    if (!Taken(releves, candidate))
        return candidate;

    if (plotNumberOnly)
        return MakeUnique(releves, candidate + separator + date);
    if (shortVersion)
        return MakeUnique(releves, candidate);
    if (!yearPart)
        return MakeUnique(releves, candidate + separator + date);

    // Year part: a letter after the year, "a" to "z".
    if (!candidate.isEmpty() && candidate.back().isDigit())
        candidate += QLatin1Char('a');
    else if (candidate.isEmpty())
        candidate = QStringLiteral("a");
    else
        candidate.back() = QLatin1Char('a');
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        candidate.back() = QLatin1Char(letter);
        if (!Taken(releves, candidate))
            return candidate;
    }
    ui::Message(QStringLiteral("Messages 786356: This case is not considered yet.\n") + QStringLiteral("Plot number: ")
                    + plotNumber + u'\n' + QStringLiteral("Date: ") + date + u'\n'
                    + QStringLiteral("Too many visit of this plot in one year."),
                ui::Buttons::Ok, ui::Icon::Information);
    return MakeUnique(releves, plotNumber + separator + date);
}
