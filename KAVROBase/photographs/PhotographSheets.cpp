#include "PhotographSheets.h"

#include "views/Picture.h"
#include "PhotoPaths.h"

#include "dao/Database.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "schema/PhotographsSet.h"
#include "schema/PlotsSet.h"
#include "schema/TaxaSet.h"
#include "services/StammDatenFunktionen.h"

#include <QFont>
#include <QPainter>
#include <QPrinter>

namespace photos {

namespace {

// A whole number strictly between 0 and 100000, else empty.
QString Measure(double value)
{
    if (!(value > 0.0 && value < 100000.0))
        return QString();
    return QString::number(static_cast<long long>(value));
}

bool Shown(const QString& v)
{
    return !v.isEmpty() && v != QLatin1String("unknown");
}

QFont SheetFont(int height, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    // The height is the character cell's.
    font.setPixelSize(std::max(1, height * 4 / 5));
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

} // namespace

std::vector<SheetTexts> GatherSheets(const QString& sort)
{
    std::vector<SheetTexts> sheets;
    ui::WaitCursor wait;
    CPhotographsSet photos;
    photos.m_strFilter = QStringLiteral("[Selection]=true");
    photos.m_strSort = sort;
    photos.Open();
    if (photos.IsBOF() && photos.IsEOF()) {
        ui::Message(QStringLiteral("No record selected."));
        return sheets;
    }
    CTaxaSet taxa;
    taxa.Open();
    CPlotsSet plots;
    plots.Open();
    for (; !photos.IsEOF(); photos.MoveNext()) {
        SheetTexts t;
        if (taxa.FindFirst("[SpeciesName]=" + dao::QuoteText(photos.m_SpeciesName))) {
            t[14] = CStammDatenFunktionen::FamilyOfGenus(taxa.m_Genus);
            t[15] = QString();
            t[17] = CCommonFunctions::ComposeFullTaxonName(true, QString(), taxa.m_Genus, taxa.m_Epithet,
                                                           taxa.m_AuthorEpithet, taxa.m_SubSpecies, taxa.m_AuthorSsp,
                                                           taxa.m_Variety, taxa.m_AuthorVar);
            t[18] = Measure(taxa.m_AltitudeMean);
            t[19] = Measure(taxa.m_AltitudeSpan);
            t[20] = Measure(taxa.m_PlantHeightMean);
            t[21] = Measure(taxa.m_PlantHeightSpan);
            t[22] = Measure(taxa.m_PlantWidthMean);
            t[23] = Measure(taxa.m_PlantWidthSpan);
            t[24] = taxa.m_GrazingValue;
            t[25] = taxa.m_GrazingStatus;
            t[26] = taxa.m_PlantSuccession;
            t[27] = CStammDatenFunktionen::LifeFormLongTerm(taxa.m_LifeForm);
            t[28] = taxa.m_Duration;
        }
        t[13] = ResolveStoredPath(photos.m_URL);
        if (photos.m_PlotNumber != QLatin1String("unspecified")
            && plots.FindFirst("[PlotNumber]=" + dao::QuoteText(photos.m_PlotNumber))) {
            t[8] = plots.m_Country;
            t[9] = plots.m_AdministrationUnit;
            t[11] = plots.m_Locality;
        }
        t[4] = photos.m_Date;
        t[6] = photos.m_SpeciesName;
        t[12] = photos.m_CollectionNumber;
        t[15] = photos.m_Photographer;
        t[16] = photos.m_Source;
        sheets.push_back(std::move(t));
    }
    return sheets;
}

void DrawPhotographSheet(QPainter& p, const SheetTexts& t, double y0)
{
    const auto box = [y0](double l, double top, double r, double bottom) {
        return QRectF(l, y0 + top, r - l, bottom - top);
    };
    p.setFont(SheetFont(600, true));
    p.drawText(box(500, 600, 19500, 1300), Qt::AlignLeft | Qt::AlignVCenter, t[14]);
    p.drawText(box(0, 600, 19000, 1300), Qt::AlignRight | Qt::AlignVCenter, t[6]);

    CPicture picture;
    if (t[13].isEmpty() || !picture.LoadFromFile(t[13]))
        return;
    CRectL frame{3000, int(y0) + 3000, 17000, 0};
    picture.RenderFitWidth(p, frame);
    double top = frame.bottom - y0;

    p.setFont(SheetFont(350, false));
    const QString& photographer = t[15];
    const QString& source = t[16];
    if (!photographer.isEmpty() && photographer != QLatin1String("unspecified"))
        p.drawText(box(3000, top, 19000, top + 700), Qt::AlignLeft | Qt::AlignVCenter,
                   "Photographed by " + photographer + " " + t[4]);
    if (!source.isEmpty())
        p.drawText(box(17000 - 19000, top, 17000, top + 700), Qt::AlignRight | Qt::AlignVCenter, source);
    if (!photographer.isEmpty() || !source.isEmpty())
        top += 500;

    QString place;
    if (!t[8].isEmpty())
        place += "Country: " + t[8] + "  ";
    place += "Administration unit: " + t[9] + "  ";
    place += "Locality: " + t[11] + "  ";
    if (!t[18].isEmpty())
        place += "Altitude [m]: " + t[18] + " +/- " + t[19] + " ";
    QString size;
    if (!t[20].isEmpty())
        size += "Plant height [mm]: " + t[20] + " +/- " + t[21] + " ";
    if (!t[22].isEmpty())
        size += "Plant width [mm]: " + t[22] + " +/- " + t[23] + " ";
    QString life;
    if (Shown(t[27]))
        life += "Lifeform: " + t[27] + "   ";
    if (Shown(t[28]))
        life += "Life cycle: " + t[28] + "   ";
    QString grazing;
    if (Shown(t[24]))
        grazing += "Grazing value: " + t[24] + "   ";
    if (Shown(t[25]))
        grazing += "Grazing status: " + t[25] + "   ";
    if (Shown(t[26]))
        grazing += "Plant succession: " + t[26];
    const QString lines[] = {t[17], place.trimmed(), size.trimmed(), life.trimmed(), grazing.trimmed()};
    bool first = true;
    for (const QString& line : lines) {
        if (line.isEmpty())
            continue;
        if (!first)
            top += 500;
        first = false;
        p.drawText(box(3000, top, 17000, top + 700), Qt::AlignLeft | Qt::AlignVCenter, line);
    }
}

void PrintSheets(QPrinter& printer, const std::vector<SheetTexts>& sheets)
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    QPainter p;
    if (!p.begin(&printer))
        return;
    const double scale = printer.resolution() / 2540.0;
    for (size_t i = 0; i < sheets.size(); ++i) {
        if (i > 0)
            printer.newPage();
        p.resetTransform();
        p.scale(scale, scale);
        DrawPhotographSheet(p, sheets[i], 0.0);
    }
    p.end();
}

} // namespace photos
