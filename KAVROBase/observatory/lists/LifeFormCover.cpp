// The cover of life forms per observatory: how the cover of each relevé (a plot number
// with a date) of the chosen plot sizes divides among the life-form groups, as means over
// the relevés whose total cover is above 0. The figures pass through four work tables:
// the species records, the relevés, the groups of each relevé and the means.

#include "plots/ObservatoryLists.h"
#include "ListsInt.h"

#include "workspace/Workspace.h"
#include "dao/Recordset.h"
#include "dialogs/DialogForLists.h"
#include "platform/Host.h"
#include "platform/Profile.h"
#include "reference/LifeForms.h"
#include "tableau/Tableau.h"

#include <QMap>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>

namespace observatory::lists {

namespace {

const QString kSection = QStringLiteral("ListLifeFormsCoverObs");
constexpr const char* kGroups[6] = {"P", "C", "H", "G", "T", "other"};
constexpr const char* kGroupLetters[6] = {"P", "C", "H", "G", "T", "O"};

int GroupIndex(const QString& group)
{
    for (int g = 0; g < 5; ++g)
        if (group == QLatin1String(kGroups[g]))
            return g;
    return 5;
}

using Field = WorkDatabase::Field;

void CreateWorkTables(WorkDatabase& work)
{
    const Field obs{"ObsID", dao::dbText, 20, false, false, "unknown"};
    const Field plot{"PlotNumber", dao::dbText, 12, false, false, "unspecified"};
    const Field date{"Date", dao::dbText, 8, false, true, ""};
    const Field size{"PlotSize", dao::dbDouble, 0, true, false, "0.0"};
    const Field group{"LifeFormGroup", dao::dbText, 37, false, false, "other"};
    work.CreateTable(QStringLiteral("W_OPDSTNLC"),
                     {obs, plot, date, size, {"TotalCover", dao::dbDouble, 0, true, false, "0.0"},
                      {"SpeciesName", dao::dbText, 110, false, true, ""}, group,
                      {"Cover", dao::dbDouble, 0, false, false, "0.0"}});
    work.CreateTable(QStringLiteral("X_OPDST"),
                     {obs, plot, date, size, {"TotalCover", dao::dbDouble, 0, false, false, "0.0"}});
    work.CreateTable(QStringLiteral("Y_OPDSTLAR"),
                     {obs, plot, date, size, {"TotalCover", dao::dbDouble, 0, true, false, "0.0"}, group,
                      {"SpeciesCount", dao::dbInteger, 0, false, false, "-1"},
                      {"AbsCover", dao::dbDouble, 0, false, false, "0.0"},
                      {"RelCover", dao::dbDouble, 0, false, false, "0.0"}});
    std::vector<Field> results{{"ObsID", dao::dbText, 20, false, false, "unknown"}};
    static const std::vector<QByteArray> names = [] {
        std::vector<QByteArray> n;
        for (const char* prefix : {"#", "m", "a", "r"}) {
            if (*prefix == '#')
                n.push_back("#N");
            for (const char* g : kGroupLetters)
                n.push_back(QByteArray(prefix) + g);
            if (*prefix == 'm')
                n.push_back("meanTotalCover");
        }
        return n;
    }();
    for (const QByteArray& n : names) {
        const bool count = n.startsWith('#');
        results.push_back({n.constData(), count ? dao::dbInteger : dao::dbDouble, 0, false, false,
                           count ? "0" : n.startsWith('m') ? "0.0" : "0"});
    }
    work.CreateTable(QStringLiteral("Z_O_Results"), results);
}

// One species record of the chosen plots.
struct Record {
    QString obs;
    QString plot;
    std::optional<QString> date;   // missing stays missing
    double size = 0.0;
    QString species;
    int group = 5;
    double cover = 0.0;
    bool placeholder = false;      // the one record of an observatory without records
};

QString Literal(const std::optional<QString>& text)
{
    return text ? dao::QuoteText(*text) : QStringLiteral("Null");
}

QString Number(double value)
{
    return QString::number(value, 'g', 17);
}

struct Means {
    int distinct[6] = {};
    int distinctAll = 0;
    double m[6] = {}, a[6] = {}, r[6] = {};
    double meanTotalCover = 0.0;
};

} // namespace

bool CoverPlotSizes(bool hundred, bool thousand, bool other, const QString& otherSize, QList<double>& sizes,
                    QString& error)
{
    sizes.clear();
    if (hundred)
        sizes << 100.0;
    if (thousand)
        sizes << 1000.0;
    const QString typed = otherSize.trimmed();
    if (!other || typed.isEmpty())
        return true;
    for (const QString& piece : typed.split(u';')) {
        bool ok = false;
        const double value = piece.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(value)) {
            error = QStringLiteral("The plot size '") + piece.trimmed()
                    + QStringLiteral("' isn't a number.\nPlease, type the sizes in square meters, separated by ';'.");
            sizes.clear();
            return false;
        }
        sizes << value;
    }
    return true;
}

void ListLifeFormCoverPerObservatory(CPlotsSet&, CView* sender, CDocument* document)
{
    Profile profile;
    CDialogForLists dlg;
    dlg.m_strCaption = QStringLiteral("Covers of life forms per observatory");
    dlg.m_strInfo = QStringLiteral("\n\nThe function provides a list of cover values of species grouped by life forms found on "
                                   "one or more observatories regardless which year.");
    dlg.m_strLabel = QStringLiteral("Observatory ID(s)");
    dlg.m_strNote = ObservatoriesEntryNote();
    dlg.m_strValue = profile.GetString(kSection, QStringLiteral("Entry"), QString());
    dlg.m_strValueTwo = profile.GetString(kSection, QStringLiteral("EditFieldThree"), QString());
    dlg.m_strCheckOne = QStringLiteral("100m² (10mx10m) plots with total cover >0");
    dlg.m_strCheckTwo = QStringLiteral("1000m² (20mx50m) plots with total cover >0");
    dlg.m_strCheckThree = QStringLiteral("other size (m²)");
    dlg.m_strCheckFour = QStringLiteral("Keep temporary file");
    dlg.m_bShowCheckOne = dlg.m_bShowCheckTwo = dlg.m_bShowCheckThree = dlg.m_bShowCheckFour = true;
    dlg.m_bShowPreview = 1;
    const QString yes = QStringLiteral("true");
    dlg.m_bPreview = ProfileFlag(profile, kSection, QStringLiteral("Preview"), yes);
    dlg.m_bCheckOne = ProfileFlag(profile, kSection, QStringLiteral("CheckBoxOne"), yes);
    dlg.m_bCheckTwo = ProfileFlag(profile, kSection, QStringLiteral("CheckBoxTwo"), yes);
    dlg.m_bCheckThree = ProfileFlag(profile, kSection, QStringLiteral("CheckBoxThree"), yes);
    dlg.m_bCheckFour = ProfileFlag(profile, kSection, QStringLiteral("CheckBoxFour"), yes);
    QString entry;
    QList<double> sizes;
    for (;;) {
        if (dlg.DoModal() != ui::Answer::Ok)
            return;
        profile.WriteString(kSection, QStringLiteral("Entry"), dlg.m_strValue);
        profile.WriteString(kSection, QStringLiteral("EditFieldThree"), dlg.m_strValueTwo);
        profile.WriteString(kSection, QStringLiteral("Preview"), TrueFalse(dlg.m_bPreview));
        profile.WriteString(kSection, QStringLiteral("CheckBoxOne"), TrueFalse(dlg.m_bCheckOne));
        profile.WriteString(kSection, QStringLiteral("CheckBoxTwo"), TrueFalse(dlg.m_bCheckTwo));
        profile.WriteString(kSection, QStringLiteral("CheckBoxThree"), TrueFalse(dlg.m_bCheckThree));
        profile.WriteString(kSection, QStringLiteral("CheckBoxFour"), TrueFalse(dlg.m_bCheckFour));
        entry = dlg.m_strValue.trimmed();
        if (entry.isEmpty()) {
            ui::Message(QStringLiteral("'Nothing' is not a valid entry!"));
            continue;
        }
        if (!dlg.m_bCheckOne && !dlg.m_bCheckTwo && !dlg.m_bCheckThree) {
            ui::Message(QStringLiteral("At least one plot size has to be choosen. Please, try again."));
            continue;
        }
        QString error;
        if (!CoverPlotSizes(dlg.m_bCheckOne, dlg.m_bCheckTwo, dlg.m_bCheckThree, dlg.m_strValueTwo, sizes, error)) {
            ui::Message(error);
            continue;
        }
        break;
    }
    const bool preview = dlg.m_bPreview != 0;
    const bool keep = dlg.m_bCheckFour != 0;
    QString fileName;
    if (!AskFileUnlessPreview(preview, kSection, QStringLiteral("Lifeforms_Cover_per_observatory.txt"), fileName))
        return;

    ui::WaitCursor wait;
    const QStringList observatories = ObservatoriesOfEntry(entry);
    dao::Database db;
    db.Open(dao::CurrentDatabasePath(), false, true);
    WorkDatabase work(WorkDatabase::PathOf(QStringLiteral("CoverOfLifeForms962864"), keep), 0, 395489);
    if (keep)
        work.Keep();
    if (!work.Start())
        return;
    CreateWorkTables(work);
    dao::Database& w = work.Db();

    // Step 1: the species records of the observatories' plots of the chosen sizes.
    QString sizeCondition;
    if (!sizes.isEmpty()) {
        QStringList numbers;
        for (double s : sizes)
            numbers << Number(s);
        sizeCondition = QStringLiteral(" AND [Plots].[PlotSize] IN (") + numbers.join(u',') + u')';
    }
    std::vector<Record> records;
    for (const QString& id : observatories) {
        const size_t before = records.size();
        kit::ForEachRow(
            db,
            QStringLiteral("SELECT [Species].[SpeciesName],[Plots].[KavObs],[Species].[PlotNumber],[Species].[Date],"
                           "[Plots].[PlotSize],[Species].[Birdview],[Taxa].[LifeForm] FROM ([Species] INNER JOIN [Plots] "
                           "ON [Species].[PlotNumber]=[Plots].[PlotNumber]) INNER JOIN [Taxa] ON "
                           "[Species].[SpeciesName]=[Taxa].[SpeciesName] WHERE [Plots].[KavObs]=%1%2 ORDER BY [Species].[ID]")
                .arg(dao::QuoteText(id), sizeCondition),
            [&](const dao::Recordset& rs) {
                Record r;
                r.species = rs.GetFieldValue(0).IsEmptyOrNull() ? QString() : rs.GetFieldValue(0).ToText();
                r.obs = rs.GetFieldValue(1).ToText();
                r.plot = rs.GetFieldValue(2).ToText();
                if (!rs.GetFieldValue(3).IsEmptyOrNull())
                    r.date = rs.GetFieldValue(3).ToText();
                r.size = rs.GetFieldValue(4).IsEmptyOrNull() ? 0.0 : rs.GetFieldValue(4).ToDouble();
                r.cover = rs.GetFieldValue(5).IsEmptyOrNull() ? 0.0 : rs.GetFieldValue(5).ToDouble();
                const QString code = rs.GetFieldValue(6).IsEmptyOrNull() ? QString() : rs.GetFieldValue(6).ToText();
                r.group = GroupIndex(reference::LifeFormGroupOfCode(code));
                records.push_back(std::move(r));
            });
        if (records.size() == before) {
            Record r;
            r.obs = id;
            r.plot = QStringLiteral("unspecified");
            r.date = QString();
            r.group = 5;
            r.placeholder = true;
            records.push_back(std::move(r));
        }
    }
    db.Close();

    // Step 2: the visits (plot number and date; a missing date counts as the empty one),
    // their total cover at most 100.
    struct Visit {
        QString obs, plot, date;
        double size = 0.0;
        double sum = 0.0;
        double total = 0.0;
        int count[6] = {};
        double cover[6] = {};
    };
    std::vector<Visit> visits;
    QMap<QPair<QString, QString>, size_t> visitOf;
    std::vector<size_t> recordVisit(records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        const Record& r = records[i];
        const QPair<QString, QString> key{r.plot.toCaseFolded(), r.date.value_or(QString()).toCaseFolded()};
        auto it = visitOf.find(key);
        if (it == visitOf.end()) {
            Visit v;
            v.obs = r.obs;
            v.plot = r.plot;
            v.date = r.date.value_or(QString());
            v.size = r.size;
            it = visitOf.insert(key, visits.size());
            visits.push_back(v);
        }
        Visit& v = visits[*it];
        recordVisit[i] = *it;
        v.sum += r.cover;
        if (!r.placeholder) {
            ++v.count[r.group];
            v.cover[r.group] += r.cover;
        }
    }
    if (visits.empty())
        return;
    for (Visit& v : visits)
        v.total = std::min(v.sum, 100.0);

    w.BeginTrans();
    for (size_t i = 0; i < records.size(); ++i) {
        const Record& r = records[i];
        if (r.placeholder) {
            w.Execute(QStringLiteral("INSERT INTO [W_OPDSTNLC] ([ObsID]) VALUES (%1)").arg(dao::QuoteText(r.obs)));
            continue;
        }
        w.Execute(QStringLiteral("INSERT INTO [W_OPDSTNLC] ([ObsID],[PlotNumber],[Date],[PlotSize],[TotalCover],[SpeciesName],"
                                 "[LifeFormGroup],[Cover]) VALUES (%1,%2,%3,%4,%5,%6,%7,%8)")
                      .arg(dao::QuoteText(r.obs), dao::QuoteText(r.plot), Literal(r.date), Number(r.size),
                           Number(visits[recordVisit[i]].total), dao::QuoteText(r.species),
                           dao::QuoteText(QString::fromLatin1(kGroups[r.group])), Number(r.cover)));
    }
    // Steps 2 and 3: one record per visit, six per visit and group. Only the total is
    // capped: a group's share of a capped total can exceed 100 %.
    for (const Visit& v : visits) {
        const QString key = QStringLiteral("%1,%2,%3,%4,%5")
                                .arg(dao::QuoteText(v.obs), dao::QuoteText(v.plot), dao::QuoteText(v.date), Number(v.size),
                                     Number(v.total));
        w.Execute(QStringLiteral("INSERT INTO [X_OPDST] ([ObsID],[PlotNumber],[Date],[PlotSize],[TotalCover]) VALUES (%1)").arg(key));
        for (int g = 0; g < 6; ++g) {
            const double absCover = v.cover[g];
            const double relCover = v.total > 0.0 ? absCover * 100.0 / v.total : 0.0;
            w.Execute(QStringLiteral("INSERT INTO [Y_OPDSTLAR] ([ObsID],[PlotNumber],[Date],[PlotSize],[TotalCover],"
                                     "[LifeFormGroup],[SpeciesCount],[AbsCover],[RelCover]) VALUES (%1,%2,%3,%4,%5)")
                          .arg(key, dao::QuoteText(QString::fromLatin1(kGroups[g])), QString::number(v.count[g]),
                               Number(absCover), Number(relCover)));
        }
    }
    w.CommitTrans();

    // Step 4: the means of each observatory over its visits with a total cover above 0.
    w.BeginTrans();
    for (const QString& id : observatories) {
        const QString obs = dao::QuoteText(id);
        Means means;
        for (int g = 0; g < 6; ++g) {
            const QString group = dao::QuoteText(QString::fromLatin1(kGroups[g]));
            dao::Recordset rs(&w);
            rs.Open(dao::dbOpenSnapshot,
                    QStringLiteral("SELECT AVG([AbsCover]),AVG([RelCover]),AVG([SpeciesCount]) FROM [Y_OPDSTLAR] "
                                   "WHERE [ObsID]=%1 AND [LifeFormGroup]=%2 AND [TotalCover]>0")
                        .arg(obs, group),
                    dao::dbReadOnly);
            const auto value = [&](int i) { return rs.IsEOF() || rs.GetFieldValue(i).IsEmptyOrNull() ? 0.0 : rs.GetFieldValue(i).ToDouble(); };
            means.a[g] = value(0);
            means.r[g] = value(1);
            means.m[g] = value(2);
            rs.Close();
            means.distinct[g] = int(Scalar(w, QStringLiteral("SELECT COUNT(DISTINCT [SpeciesName]) FROM [W_OPDSTNLC] WHERE "
                                                             "[ObsID]=%1 AND [LifeFormGroup]=%2 AND [TotalCover]>0")
                                                  .arg(obs, group)));
        }
        means.distinctAll = int(Scalar(
            w, QStringLiteral("SELECT COUNT(DISTINCT [SpeciesName]) FROM [W_OPDSTNLC] WHERE [ObsID]=%1 AND [TotalCover]>0").arg(obs)));
        means.meanTotalCover =
            Scalar(w, QStringLiteral("SELECT AVG([TotalCover]) FROM [X_OPDST] WHERE [ObsID]=%1 AND [TotalCover]>0").arg(obs));
        QStringList columns{QStringLiteral("[ObsID]"), QStringLiteral("[#N]"), QStringLiteral("[meanTotalCover]")};
        QStringList values{obs, QString::number(means.distinctAll), Number(means.meanTotalCover)};
        for (int g = 0; g < 6; ++g) {
            const QString letter = QString::fromLatin1(kGroupLetters[g]);
            columns << QStringLiteral("[#") + letter + u']' << QStringLiteral("[m") + letter + u']'
                    << QStringLiteral("[a") + letter + u']' << QStringLiteral("[r") + letter + u']';
            values << QString::number(means.distinct[g]) << Number(means.m[g]) << Number(means.a[g]) << Number(means.r[g]);
        }
        w.Execute(QStringLiteral("INSERT INTO [Z_O_Results] (%1) VALUES (%2)").arg(columns.join(u','), values.join(u',')));
    }
    w.CommitTrans();

    // The table, from the results in the order stored.
    dao::Database names;
    names.Open(dao::CurrentDatabasePath(), false, true);
    CTableau table;
    table.SetCellText(-1, 0, QStringLiteral("Cover values of life forms per observatory"));
    table.SetCellRect(-1, 0, CRectL{0, 0, 500, 20});
    {
        RowRect rect{0, 20, 0, 40};
        int c = AddTextCell(0, 0, QStringLiteral("ObsID"), 30, rect, table);
        c = AddTextCell(0, c, QStringLiteral("Name of observatory"), 200, rect, table);
        for (const char* h : {"#N", "#Wo", "#He", "#P", "#C", "#H", "#G", "#T", "#O", "mP", "mC", "mH", "mG", "mT", "mO", "mTC",
                              "aP", "aC", "aH", "aG", "aT", "aO", "rP", "rC", "rH", "rG", "rT", "rO"})
            c = AddTextCell(0, c, QString::fromLatin1(h), 50, rect, table);
    }
    int row = 0;
    QString select = QStringLiteral("SELECT [ObsID],[#N]");
    for (const char* prefix : {"#", "m", "a", "r"}) {
        for (const char* g : kGroupLetters)
            select += QStringLiteral(",[") + QLatin1String(prefix) + QLatin1String(g) + u']';
        if (*prefix == 'm')
            select += QStringLiteral(",[meanTotalCover]");
    }
    select += QStringLiteral(" FROM [Z_O_Results] ORDER BY [rowid]");
    kit::ForEachRow(w, select, [&](const dao::Recordset& rs) {
        ++row;
        RowRect rect{0, 20 * (row + 1), 0, 20 * (row + 2)};
        const QString id = rs.GetFieldValue(0).ToText();
        const auto whole = [&](int i) { return rs.GetFieldValue(i).IsEmptyOrNull() ? 0 : int(rs.GetFieldValue(i).ToLong()); };
        const auto real = [&](int i) { return rs.GetFieldValue(i).IsEmptyOrNull() ? 0.0 : rs.GetFieldValue(i).ToDouble(); };
        QString name;
        kit::ForEachRow(
            names,
            QStringLiteral("SELECT [ObservatoryName] FROM [Observatories] WHERE [ObservatoryID]=%1 ORDER BY [ID]").arg(dao::QuoteText(id)),
            [&](const dao::Recordset& o) {
                if (name.isNull())
                    name = o.GetFieldValue(0).IsEmptyOrNull() ? QStringLiteral("") : o.GetFieldValue(0).ToText();
            });
        int c = AddTextCell(row, 0, id, 30, rect, table);
        c = AddTextCell(row, c, name, 200, rect, table);
        // Columns of the query: 1 #N, 2..7 #P..#O, 8..13 mP..mO, 14 meanTotalCover, 15..20 a, 21..26 r.
        c = AddIntegerCell(row, c, whole(1), 50, rect, table);
        c = AddIntegerCell(row, c, whole(2) + whole(3), 50, rect, table);
        c = AddIntegerCell(row, c, whole(4) + whole(5) + whole(6), 50, rect, table);
        for (int i = 2; i <= 7; ++i)
            c = AddIntegerCell(row, c, whole(i), 50, rect, table);
        for (int i = 8; i <= 26; ++i)
            c = AddDecimalCell(row, c, real(i), 50, rect, table);
    });
    names.Close();
    w.Close();
    DeliverTable(table, row + 1, 30, preview, fileName, sender, document);
}

} // namespace observatory::lists
