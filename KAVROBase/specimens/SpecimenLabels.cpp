#include "SpecimenLabels.h"

#include "workspace/Workspace.h"
#include "listview/ListViewFunctions.h"

#include "dao/Database.h"
#include "functions/CommonFunctions.h"
#include "functions/RechenFunktionen.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "platform/Profile.h"
#include "schema/HabitatsSet.h"
#include "schema/PlotsSet.h"
#include "schema/RelevesSet.h"
#include "schema/SpeciesSet.h"
#include "schema/SpecimensSet.h"
#include "services/StammDatenFunktionen.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPen>
#include <QPrinter>

#include <cmath>

namespace specimens {

namespace {

// Columns of the label table.
enum : int {
    kTitle1 = 0, kTitle2 = 1, kTitle3 = 2, kReleve = 3, kCountry = 8, kRegion = 9, kLocality = 11,
    kNumber = 12, kFamily = 14, kAltitude = 29, kLatitude = 30, kLongitude = 31, kCollector = 32, kDate = 33,
    kGenus = 34, kCfGenus = 35, kEpithet = 36, kCfEpithet = 37, kSubspecies = 38, kVariety = 39,
    kAuthorEpithet = 40, kAuthorSsp = 41, kAuthorVar = 42, kDeterminer = 44, kIdDate = 45, kMorphology = 46,
    kExposition = 47, kInclination = 48,
};

constexpr double kRight = 9680;   // right limit of texts from the label's left edge
constexpr double kLine = 500;     // one text line
constexpr double kFontHeight = 350;

void Append(QString& line, const QString& item)
{
    if (item.isEmpty())
        return;
    if (!line.isEmpty())
        line += QStringLiteral(", ");
    line += item;
}

QString NotUnknown(const QString& v)
{
    return v.trimmed() == QLatin1String("unknown") ? QString() : v;
}

} // namespace

QString DefaultTitle(int index)
{
    static const char* const titles[] = {"Herbarium", "Plants of the project area", ""};
    return QString::fromLatin1(titles[index]);
}

std::optional<QString> ReleveResponsiblePerson(const QString& criterion)
{
    CRelevesSet releves;
    releves.m_strFilter = criterion;
    releves.Open();
    if (releves.IsEOF())
        return std::nullopt;
    return releves.m_ResponsiblePerson;
}

bool OpenNearestHabitat(CHabitatsSet& habitats, const QString& plot, const QString& date)
{
    habitats.m_strFilter = "[PlotNumber]=" + dao::QuoteText(plot);
    habitats.m_strSort = QStringLiteral("[PlotNumber],[Date]");
    habitats.Open();
    if (habitats.IsEOF())
        return false;
    CListViewFunctions::FindNearestByPlotNumberDate(habitats, plot, date);
    if (habitats.IsEOF())
        habitats.MoveLast();
    return true;
}

std::vector<LabelTexts> GatherLabels(const QString& filter, const QString& sort)
{
    std::vector<LabelTexts> labels;
    ui::WaitCursor wait;
    Profile profile;
    const QString titles[3] = {profile.GetString("PrintLabel", "Titel1", DefaultTitle(0)),
                               profile.GetString("PrintLabel", "Titel2", DefaultTitle(1)),
                               profile.GetString("PrintLabel", "Titel3", DefaultTitle(2))};
    CSpecimensSet s;
    s.m_strFilter = filter;
    s.m_strSort = sort;
    s.Open();
    if (s.IsEOF()) {
        ui::Message(QStringLiteral("No record selected."));
        return labels;
    }
    for (; !s.IsEOF(); s.MoveNext()) {
        LabelTexts t;
        t[kTitle1] = titles[0];
        t[kTitle2] = titles[1];
        t[kTitle3] = titles[2];
        t[kNumber] = s.m_CollectionNumber;
        t[kFamily] = CStammDatenFunktionen::FamilyOfGenus(s.m_Genus);
        t[kCfGenus] = s.m_CfGenus ? QStringLiteral("cf.") : QString();
        t[kGenus] = s.m_Genus;
        t[kCfEpithet] = s.m_CfEpithet ? QStringLiteral("cf.") : QString();
        t[kEpithet] = s.m_Epithet;
        t[kSubspecies] = s.m_SubSpecies;
        t[kVariety] = s.m_Variety;
        // Text drawn by the painter shows '&' as it is: nothing is doubled.
        t[kAuthorEpithet] = s.m_AuthorEpithet;
        t[kAuthorSsp] = s.m_AuthorSsp;
        t[kAuthorVar] = s.m_AuthorVar;
        t[kDeterminer] = s.m_DeterminedBy;
        t[kIdDate] = CRechenFunktionen::DateToDisplayText(s.m_IDDate);

        CSpeciesSet species;
        species.m_strFilter = "[CollectionNumber]=" + dao::QuoteText(s.m_CollectionNumber)
                              + " OR [2ndCollNumber]=" + dao::QuoteText(s.m_CollectionNumber);
        species.Open();
        if (s.m_CollectionNumber.isEmpty() || species.IsEOF()) {
            labels.push_back(t);
            continue;
        }
        const QString plot = species.m_PlotNumber;
        const QString date = species.m_Date;
        if (s.m_EtikettPlotnumber && plot != QLatin1String("unknown") && plot != QLatin1String("LocalUnknown"))
            t[kReleve] = plot;
        t[kDate] = CRechenFunktionen::DateToDisplayText(date);
        QString collector = QStringLiteral("unknown");
        const QString criterion = CCommonFunctions::PlotNumberDateCriterion(plot, date, QStringLiteral("[Date]"));
        if (criterion != CCommonFunctions::kErrorCase) {
            if (const std::optional<QString> person = ReleveResponsiblePerson(criterion))
                collector = *person;
            else
                ui::Message("Message 459273:\nThe name of the collector couldn't be determined.\n"
                            "Please check in view [Relev\u00e9] for a record with:\nPlot number:\t"
                                + plot + "\nDate: \t\t" + date,
                            ui::Buttons::Ok, ui::Icon::Information, QStringLiteral("No collector name"));
        }
        t[kCollector] = NotUnknown(collector);
        QString morphology;
        if (s.m_EtikettLifeForm && species.m_LifeForm.trimmed() != QLatin1String("unknown"))
            morphology = CStammDatenFunktionen::LifeFormLongTerm(species.m_LifeForm);
        if (s.m_EtikettGrowthForm)
            Append(morphology, NotUnknown(species.m_GrowthForm.trimmed()));
        if (s.m_EtikettFlowerColour)
            Append(morphology, NotUnknown(species.m_FlowerColour.trimmed()));
        t[kMorphology] = morphology;

        CPlotsSet plots;
        plots.m_strFilter = "[PlotNumber]=" + dao::QuoteText(plot);
        plots.Open();
        if (!plots.IsEOF()) {
            t[kCountry] = plots.m_Country;
            t[kRegion] = NotUnknown(plots.m_AdministrationUnit);
            QString line = s.m_EtikettLocality ? plots.m_Locality : QString();
            if (s.m_EtikettLandscape)
                Append(line, NotUnknown(plots.m_Landscape));
            if (s.m_EtikettGeomorph)
                Append(line, NotUnknown(plots.m_LndscpEl_ETerm));
            if (s.m_EtikettSlopePosition)
                Append(line, NotUnknown(plots.m_SlopePosition));
            CHabitatsSet habitats;
            if (OpenNearestHabitat(habitats, plot, date)) {
                if (s.m_EtikettHabitat)
                    Append(line, habitats.m_Notes);
                if (s.m_EtikettFineMaterialCover && habitats.m_FineMaterial > 0)
                    Append(line, "fine material cover: " + num::Format("%g", habitats.m_FineMaterial) + " %");
                const double stones = habitats.m_StonesSmall + habitats.m_StonesMedium + habitats.m_StonesLarge;
                if (s.m_EtikettTotalStoneCover && stones > 0)
                    Append(line, "total stone cover: " + num::Format("%g", stones) + " %");
                if (s.m_EtikettLithology && !habitats.m_Lithology.isEmpty())
                    Append(line, "lithology: " + habitats.m_Lithology);
            }
            t[kLocality] = line;
            if (s.m_EtikettLatitude && std::fabs(plots.m_LatiDecimalDegreeCenterPoint) > 1e-05)
                t[kLatitude] = CRechenFunktionen::FormatDms(plots.m_LatiDecimalDegreeCenterPoint, false);
            if (s.m_EtikettLongitude && std::fabs(plots.m_LongDecimalDegreeCenterPoint) > 1e-05)
                t[kLongitude] = CRechenFunktionen::FormatDms(plots.m_LongDecimalDegreeCenterPoint, true);
            if (s.m_EtikettAltitude && plots.m_Altitude >= -998)
                t[kAltitude] = QString::number(plots.m_Altitude);
            if (s.m_EtikettInclination && plots.m_Inclination > 0)
                t[kInclination] = num::Format("%g", plots.m_Inclination);
            if (s.m_EtikettExposition && plots.m_Exposition > 0)
                t[kExposition] = num::Format("%g", plots.m_Exposition);
        }
        labels.push_back(t);
    }
    return labels;
}

int LabelPageCount(int labels)
{
    return labels <= 0 ? 0 : (labels + 5) / 6;
}

QPointF LabelTopLeft(int index, int leftBorder)
{
    static const double rows[3] = {1000, 10000, 18950};
    const int onPage = index % 6;
    return {double(leftBorder) + (onPage % 2 ? 9900.0 : 0.0), rows[onPage / 2]};
}

namespace {

struct Fonts {
    QFont normal, bold, boldItalic;
    Fonts()
    {
        normal = QFont(QStringLiteral("Liberation Sans"));
        normal.setStyleHint(QFont::SansSerif);
        normal.setPixelSize(int(kFontHeight));
        normal.setWeight(QFont::Normal);
        bold = normal;
        bold.setWeight(QFont::Bold);
        boldItalic = bold;
        boldItalic.setItalic(true);
    }
};

double Width(QPainter& p, const QFont& f, const QString& text)
{
    return QFontMetricsF(f, p.device()).horizontalAdvance(text);
}

// Draws text left-aligned from x on the line whose top is top; returns the right edge,
// the box ending at limit at the most.
double DrawAt(QPainter& p, const QFont& f, double x, double top, const QString& text, double limit)
{
    const double w = std::min(Width(p, f, text), std::max(0.0, limit - x));
    p.setFont(f);
    p.drawText(QRectF(x, top, w, kLine), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    return x + w;
}

// A word of the name block after the previous box; a word past the limit starts a new
// line at newLineX under the previous box.
QRectF PlaceLabelWord(QPainter& p, const QFont& f, const QString& text, const QRectF& previous, double limit,
                      double newLineX)
{
    const double w = Width(p, f, text);
    QRectF box(previous.right(), previous.top(), w + 80, previous.height());
    if (box.right() > limit)
        box = QRectF(newLineX, previous.bottom(), w, previous.height());
    p.setFont(f);
    p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    return box;
}

} // namespace

void DrawHerbariumLabel(QPainter& p, double X, double Y, const LabelTexts& t)
{
    static const Fonts fonts;
    const double limit = X + kRight;
    p.setFont(fonts.bold);
    p.drawText(QRectF(X + 200, Y, 9500, 400), Qt::AlignHCenter | Qt::AlignVCenter, t[kTitle1]);
    p.setFont(fonts.normal);
    p.drawText(QRectF(X + 200, Y + 400, 9500, 400), Qt::AlignHCenter | Qt::AlignVCenter, t[kTitle2]);
    p.drawText(QRectF(X + 200, Y + 800, 9500, 500), Qt::AlignHCenter | Qt::AlignVCenter, t[kTitle3]);

    // Country and region.
    double line = Y + 1800;
    double x = DrawAt(p, fonts.bold, X + 200, line, QStringLiteral("Country:"), limit);
    // The region follows 100 after the country, or right after the caption without one.
    if (!t[kCountry].isEmpty() && t[kCountry] != QLatin1String("unknown"))
        x = DrawAt(p, fonts.normal, x + 100, line, t[kCountry], limit) + 100;
    if (!t[kRegion].isEmpty()) {
        x = DrawAt(p, fonts.bold, x, line, QStringLiteral("Region:"), limit);
        DrawAt(p, fonts.normal, x + 100, line, t[kRegion], limit);
    }
    // Collector and number, date.
    line = Y + 2300;
    x = DrawAt(p, fonts.bold, X + 200, line, QStringLiteral("leg./no:"), limit);
    const QString leg = t[kCollector] + " " + t[kNumber];
    if (!leg.trimmed().isEmpty())
        DrawAt(p, fonts.normal, x + 100, line, leg, X + 5800);
    x = DrawAt(p, fonts.bold, X + 6900, line, QStringLiteral("Date:"), limit);
    if (!t[kDate].isEmpty())
        DrawAt(p, fonts.normal, x + 100, line, t[kDate], limit);

    // Name block.
    p.setFont(fonts.normal);
    p.drawText(QRectF(X + 200, Y + 3000, 9480, 400), Qt::AlignLeft | Qt::AlignVCenter, t[kFamily]);
    QRectF box(X + 200, Y + 3400, 0, 400);
    if (!t[kCfGenus].isEmpty())
        box = PlaceLabelWord(p, fonts.boldItalic, t[kCfGenus], box, limit, X + 200);
    box = PlaceLabelWord(p, fonts.boldItalic, t[kGenus], box, limit, X + 200);
    if (!t[kCfEpithet].isEmpty())
        box = PlaceLabelWord(p, fonts.boldItalic, t[kCfEpithet], box, limit, X + 200);
    else
        box.setWidth(box.width() + 80);
    box = PlaceLabelWord(p, fonts.boldItalic, t[kEpithet], box, limit, X + 200);
    if (!t[kAuthorEpithet].isEmpty())
        box = PlaceLabelWord(p, fonts.normal, t[kAuthorEpithet], box, limit, X + 200);
    if (!t[kSubspecies].isEmpty()) {
        box = PlaceLabelWord(p, fonts.normal, QStringLiteral("ssp."), box, limit, X + 200);
        box = PlaceLabelWord(p, fonts.boldItalic, t[kSubspecies], box, limit, X + 200);
        if (!t[kAuthorSsp].isEmpty())
            box = PlaceLabelWord(p, fonts.normal, t[kAuthorSsp], box, limit, X + 200);
    }
    if (!t[kVariety].isEmpty()) {
        box = PlaceLabelWord(p, fonts.normal, QStringLiteral("var."), box, limit, X + 200);
        box = PlaceLabelWord(p, fonts.boldItalic, t[kVariety], box, limit, X + 200);
        if (!t[kAuthorVar].isEmpty())
            box = PlaceLabelWord(p, fonts.normal, t[kAuthorVar], box, limit, X + 200);
    }
    const double J = box.bottom();

    // Locality, broken at blanks.
    line = J + 100;
    if (!t[kLocality].isEmpty()) {
        const double start = DrawAt(p, fonts.bold, X + 200, line, QStringLiteral("Locality:"), limit) + 100;
        QString rest = t[kLocality].trimmed();
        double from = start;
        while (!rest.isEmpty()) {
            QString piece = rest;
            while (Width(p, fonts.normal, piece) > limit - from) {
                const int blank = piece.lastIndexOf(u' ');
                if (blank <= 0)
                    break;
                piece = piece.left(blank).trimmed();
            }
            DrawAt(p, fonts.normal, from, line, piece, limit);
            rest = rest.mid(piece.size()).trimmed();
            line += kLine;
            from = X + 200;
        }
    }
    // Relevé.
    if (!t[kReleve].isEmpty()) {
        x = DrawAt(p, fonts.bold, X + 200, line, QStringLiteral("Relev\u00e9:"), limit);
        DrawAt(p, fonts.normal, x + 100, line, t[kReleve], limit);
        line += kLine;
    }
    // Co-ordinates.
    if (!t[kLatitude].isEmpty() || !t[kLongitude].isEmpty()) {
        if (!t[kLatitude].isEmpty()) {
            x = DrawAt(p, fonts.bold, X + 200, line, QStringLiteral("Latitude:"), limit);
            DrawAt(p, fonts.normal, x + 100, line, t[kLatitude], limit);
        }
        if (!t[kLongitude].isEmpty()) {
            x = DrawAt(p, fonts.bold, t[kLatitude].isEmpty() ? X + 200 : X + 5150, line,
                       QStringLiteral("Longitude:"), limit);
            DrawAt(p, fonts.normal, x + 100, line, t[kLongitude], limit);
        }
        line += kLine;
    }
    // Altitude, inclination, exposition.
    if (!t[kAltitude].isEmpty() || !t[kInclination].isEmpty() || !t[kExposition].isEmpty()) {
        x = X + 200;
        auto item = [&](const QString& caption, const QString& value) {
            const double c = DrawAt(p, fonts.bold, x, line, caption, limit);
            x = DrawAt(p, fonts.normal, c + 100, line, value, limit) + 200;
        };
        if (!t[kAltitude].isEmpty())
            item(QStringLiteral("Altitude [m]:"), t[kAltitude]);
        if (!t[kInclination].isEmpty())
            item(QStringLiteral("Inclination [\u00b0]:"), t[kInclination]);
        if (!t[kExposition].isEmpty()) {
            // Shorter captions until caption and value fit, "Expo°" at the end.
            static const char* const captions[] = {"Exposition [\u00b0]:", "Exposition[\u00b0]", "Expo[\u00b0]:",
                                                   "Expo[\u00b0]", "Expo\u00b0"};
            const double value = Width(p, fonts.normal, t[kExposition]);
            QString caption;
            for (const char* c : captions) {
                caption = QString::fromUtf8(c);
                if (x + Width(p, fonts.bold, caption) + 100 + value <= limit)
                    break;
            }
            const double c = DrawAt(p, fonts.bold, x, line, caption, x + Width(p, fonts.bold, caption));
            p.setFont(fonts.normal);
            p.drawText(QRectF(c + 100, line, value, kLine), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                       t[kExposition]);
        }
        line += kLine;
    }
    // Morphology, two lines when long.
    if (!t[kMorphology].isEmpty()) {
        x = DrawAt(p, fonts.bold, X + 200, line, QStringLiteral("Morphology:"), limit) + 100;
        p.setFont(fonts.normal);
        if (Width(p, fonts.normal, t[kMorphology]) <= limit - x)
            p.drawText(QRectF(x, line, limit - x, kLine), Qt::AlignLeft | Qt::AlignVCenter, t[kMorphology]);
        else
            p.drawText(QRectF(x, line, limit - x, 2 * kLine), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                       t[kMorphology]);
    }
    // Determination.
    if (!t[kDeterminer].isEmpty()) {
        line = Y + 8250;
        x = DrawAt(p, fonts.bold, X + 200, line, QStringLiteral("det.:"), limit);
        x = DrawAt(p, fonts.normal, x + 100, line, t[kDeterminer], limit) + 100;
        const QString longCaption = QStringLiteral("date of first identification:");
        if (x + Width(p, fonts.bold, longCaption) + 100 + Width(p, fonts.normal, t[kIdDate]) <= limit) {
            x = DrawAt(p, fonts.bold, x, line, longCaption, limit);
        } else {
            x = DrawAt(p, fonts.bold, x, line, QStringLiteral("date:"), limit);
        }
        DrawAt(p, fonts.normal, x + 100, line, t[kIdDate], limit);
    }
    // Frame and rules.
    p.drawRect(QRectF(X, Y + 1500, 9700, 7300));
    p.drawLine(QPointF(X, Y + 3000), QPointF(X + 9700, Y + 3000));
    p.drawLine(QPointF(X, J - 50 + 100), QPointF(X + 9700, J - 50 + 100));
    p.drawLine(QPointF(X, Y + 7700), QPointF(X + 9700, Y + 7700));
}

void PaintLabelPage(QPainter& p, int page, const std::vector<LabelTexts>& labels, const LabelOptions& options)
{
    // A hairline: one unit (0.01 mm) is thinner than any printer's dot.
    const QPen dotted(Qt::black, 0, Qt::DotLine);
    const QPen solid(Qt::black, 30, Qt::SolidLine);
    if (options.cuttingMarks) {
        p.setPen(dotted);
        const double b = options.leftBorder;
        for (double vx : {b - 100, b + 9800, b + 19700})
            p.drawLine(QPointF(vx, 0), QPointF(vx, 29700));
        for (double hy : {900.0, 9900.0, 18900.0, 27900.0})
            p.drawLine(QPointF(0, hy), QPointF(21000, hy));
    }
    p.setPen(solid);
    for (int i = page * 6; i < std::min<int>(int(labels.size()), page * 6 + 6); ++i) {
        const QPointF at = LabelTopLeft(i, options.leftBorder);
        DrawHerbariumLabel(p, at.x(), at.y(), labels[size_t(i)]);
    }
}

void PrintLabels(QPrinter& printer, const std::vector<LabelTexts>& labels, const LabelOptions& options)
{
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    QPainter p;
    if (!p.begin(&printer))
        return;
    // 0.01 mm units from the paper's corner, y downwards.
    const double scale = printer.resolution() / 2540.0;
    const int pages = LabelPageCount(int(labels.size()));
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            printer.newPage();
        p.resetTransform();
        p.scale(scale, scale);
        PaintLabelPage(p, page, labels, options);
    }
    p.end();
}

} // namespace specimens
