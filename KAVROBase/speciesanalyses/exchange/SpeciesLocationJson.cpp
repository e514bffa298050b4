// "species_location.json": one item per species record of the filter whose name is a
// taxon, with its taxonomic chain, its plot's centre, date, cover and life form, in the
// layout { identifier, label, items: [...] } of an item store. The text is valid JSON:
// names quoted, texts escaped, no comma after an object's last member, and every
// character beyond ASCII written as \u escape, so the file reads the same as ANSI and as
// UTF-8.
#include "SpeciesExchange.h"

#include "ExchangeFiles.h"

#include "analyse/commands/AnalysisCommon.h"

#include "species/SpeciesFormView.h"

#include "workspace/Workspace.h"
#include "dao/Database.h"
#include "dao/Recordset.h"
#include "dialogs/DialogInfo.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "platform/Profile.h"
#include "reference/Taxonomy.h"
#include "schema/SpeciesSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Tableau.h"

#include <QHash>

namespace speciesanalyses::exchange {

namespace {

const QString kSection = QStringLiteral("ExportJSON_SP");

QString JsonText(const QString& text)
{
    QString out = QStringLiteral("\"");
    for (QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c == u'"' || c == u'\\')
            out += u'\\' + QString(ch);
        else if (c < 0x20 || c > 0x7E)
            out += num::Format("\\u%04x", int(c));
        else
            out += ch;
    }
    return out + u'"';
}

struct Taxon {
    QString genus, lifeForm;
};

} // namespace

QStringList SpeciesLocationPieces(const QString& filter)
{
    dao::Database db;
    db.Open(dao::CurrentDatabasePath(), false, true);
    QHash<QString, Taxon> taxa;
    {
        dao::Recordset rs(&db);
        rs.Open(dao::dbOpenSnapshot, QStringLiteral("SELECT [SpeciesName],[Genus],[LifeForm] FROM [Taxa] ORDER BY [ID]"),
                dao::dbReadOnly);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const QString key = rs.GetFieldValue(0).ToText().toCaseFolded();
            if (!taxa.contains(key))
                taxa.insert(key, {rs.GetFieldValue(1).ToText(), rs.GetFieldValue(2).ToText()});
        }
    }
    QStringList pieces{QStringLiteral("{\n\t\"identifier\": \"id\",\n\t\"label\": \"name\",\n\t\"items\": [\n")};
    dao::Recordset rs(&db);
    rs.Open(dao::dbOpenSnapshot,
            QStringLiteral("SELECT [Species].[SpeciesName],[Species].[PlotNumber],[Species].[Date],[Species].[Birdview] "
                           "FROM [Species]")
                + WhereOfFilter(filter) + QStringLiteral(" ORDER BY [Species].[PlotNumber]"),
            dao::dbReadOnly);
    QString previousPlot, latitude = QStringLiteral("0.0000000"), longitude = latitude;
    bool first = true;
    int n = 0;
    QHash<QString, QStringList> chains;   // genus -> family, order, class, phylum
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const QString name = rs.GetFieldValue(0).ToText();
        const auto taxon = taxa.constFind(name.toCaseFolded());
        if (taxon == taxa.constEnd())
            continue;
        auto chain = chains.find(taxon->genus);
        if (chain == chains.end()) {
            const QString family = CStammDatenFunktionen::FamilyOfGenus(taxon->genus);
            const QString order = CStammDatenFunktionen::OrderOfFamily(family);
            const QString klass = CStammDatenFunktionen::ClassOfOrder(order);
            chain = chains.insert(taxon->genus, {family, order, klass, reference::PhylumOfClass(klass)});
        }
        const QString plot = rs.GetFieldValue(1).ToText();
        if (first || plot != previousPlot) {
            dao::Recordset plots(&db);
            plots.Open(dao::dbOpenSnapshot,
                       QStringLiteral("SELECT [LatiDecimalDegreeCenterPoint],[LongDecimalDegreeCenterPoint] FROM [Plots] "
                                      "WHERE [PlotNumber]=")
                           + dao::QuoteText(plot),
                       dao::dbReadOnly);
            if (plots.IsEOF()) {
                latitude = longitude = QStringLiteral("0.0000000");
            } else {
                const dao::Value la = plots.GetFieldValue(0), lo = plots.GetFieldValue(1);
                latitude = num::Format("%f", la.IsEmptyOrNull() ? 0.0 : la.ToDouble());
                longitude = num::Format("%f", lo.IsEmptyOrNull() ? 0.0 : lo.ToDouble());
            }
            previousPlot = plot;
            first = false;
        }
        const QString date = rs.GetFieldValue(2).ToText();
        const dao::Value cover = rs.GetFieldValue(3);
        if (++n > 1)
            pieces << QStringLiteral("\t},\n");
        pieces << num::Format("\t{\t\"id\": %d,\n", n) << QStringLiteral("\t\t\"name\": ") + JsonText(name) + ",\n"
               << QStringLiteral("\t\t\"genus\": ") + JsonText(taxon->genus) + ",\n"
               << QStringLiteral("\t\t\"family\": ") + JsonText(chain->at(0)) + ",\n"
               << QStringLiteral("\t\t\"order\": ") + JsonText(chain->at(1)) + ",\n"
               << QStringLiteral("\t\t\"class\": ") + JsonText(chain->at(2)) + ",\n"
               << QStringLiteral("\t\t\"phylum\": ") + JsonText(chain->at(3)) + ",\n"
               << QStringLiteral("\t\t\"latitude\": ") + latitude + ",\n"
               << QStringLiteral("\t\t\"longitude\": ") + longitude + ",\n"
               << QStringLiteral("\t\t\"date\": ") + JsonText(date.right(2) + u'/' + date.mid(4, 2) + u'/' + date.left(4))
                      + ",\n"
               << QStringLiteral("\t\t\"cover\": ") + num::Format("%f", cover.IsEmptyOrNull() ? 0.0 : cover.ToDouble())
                      + ",\n"
               << QStringLiteral("\t\t\"lifeform\": ") + JsonText(taxon->lifeForm) + "\n";
    }
    if (n > 0)
        pieces << QStringLiteral("\t}\n");
    pieces << QStringLiteral("\t]\n}");
    return pieces;
}

void OnExportSpeciesLocationJson(CSpeciesFormView& view)
{
    Profile profile;
    CDialogInfo info;
    info.m_strCaption = QStringLiteral("Export of species locations in json format");
    info.m_strInfo = QStringLiteral(
        "The function creates an export-file in json-format with the locations of the species.\n\n"
        "For all records in the current filter the function transfers information about: \n\n"
        "species name, genus, family, order, class, phylum\nlatitude, longitude, date\ncover, life form");
    info.m_bShowPreview = true;
    info.m_bPreview = profile.GetString(kSection, QStringLiteral("Preview"), QStringLiteral("true")) == QLatin1String("true");
    if (info.DoModal() != ui::Answer::Ok)
        return;
    const bool preview = info.m_bPreview != 0;
    profile.WriteString(kSection, QStringLiteral("Preview"), preview ? QStringLiteral("true") : QStringLiteral("false"));
    QString path;
    if (!preview) {
        const QString proposed =
            CCommonFunctions::FolderOfPath(dao::CurrentDatabasePath()) + QStringLiteral("species_location.json");
        while (path.isEmpty())
            path = CCommonFunctions::ChooseExportFileName(proposed, QStringLiteral("json"), kSection,
                                                          QStringLiteral("FileName"));
        if (path == CCommonFunctions::kErrorCase)
            return;
    }
    CSpeciesSet* set = view.SpeciesSet();
    QStringList pieces;
    {
        ui::WaitCursor wait;
        pieces = SpeciesLocationPieces(set ? set->m_strFilter : QString());
    }
    if (preview) {
        CTableau& table = view.KitTableau();
        table.RemoveAllCells();
        for (int r = 0; r < pieces.size(); ++r) {
            table.SetCellText(r, 0, pieces[r]);
            table.SetCellRect(r, 0, CRectL{0, 16 * r, 1500, 16 * r + 16});
        }
        ShowOrWrite(view, table, int(pieces.size()), 1, true, QString());
    } else if (!WriteExportFile(path, pieces.join(QString()))) {
        return;
    }
    ui::Message(QStringLiteral("Done"));
}

} // namespace speciesanalyses::exchange
