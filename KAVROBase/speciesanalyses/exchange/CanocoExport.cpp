// The Canoco environmental data export: one sample per plot-date constellation of the
// filter, numbered and labelled as the Cornell export does, with up to 15 variables of
// the sample's plot and habitat record in the fixed format its format line names. Each
// column is written in its own format, and its value always fills the format's width
// (blanks where there is none), so a reader driven by the format line reads every value
// back in its place.
#include "SpeciesExchange.h"

#include "ExchangeFiles.h"
#include "PlotDateConstellations.h"

#include "DialogColumnDef.h"
#include "species/SpeciesFormView.h"

#include "workspace/Workspace.h"
#include "dao/Database.h"
#include "dao/Recordset.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "platform/Profile.h"
#include "schema/SpeciesSet.h"

namespace speciesanalyses::exchange {

namespace {

const QString kSection = QStringLiteral("Analyse");
const QString kIrrelevant = QStringLiteral("irrelevant");

// Width and decimals of F<w>.<d> (a first letter of another kind is passed over).
void WidthAndDecimals(const QString& format, int& width, int& decimals)
{
    QString rest = format.trimmed();
    if (!rest.isEmpty() && rest[0].isLetter())
        rest = rest.mid(1);
    const qsizetype dot = rest.indexOf(u'.');
    width = int(num::LeadingLong(dot < 0 ? rest : rest.left(dot)));
    decimals = dot < 0 ? 0 : int(num::LeadingLong(rest.mid(dot + 1)));
    if (width < 0)
        width = 0;
    if (decimals < 0)
        decimals = 0;
}

bool IsUsed(const EnvironmentColumn& column, int row)
{
    return row == 0 || column.table != kIrrelevant;
}

} // namespace

QString FormatEnvironmentalValue(const QString& floatFormat, const dao::Value& value)
{
    int width = 0, decimals = 0;
    WidthAndDecimals(floatFormat, width, decimals);
    if (decimals > 1)
        --decimals;
    switch (value.GetKind()) {
    case dao::Value::Kind::Short:
    case dao::Value::Kind::Long:
    case dao::Value::Kind::Double: return num::Format("%*.*f", width, decimals, value.ToDouble());
    default:
        ui::Message(QStringLiteral("Error 429789: no valid data type"));
        return QString(width, u' ');
    }
}

QString EnvironmentalVariableLabel(const QString& caption)
{
    if (caption == kIrrelevant)
        return QString();
    QString label = caption;
    label.remove(u' ').remove(u'.').remove(u'-');
    label = label.toUpper();
    if (label.size() < 8)
        label += QString(8 - label.size(), u'_');
    return label.left(8);
}

bool WriteCanocoEnvironmentalData(const QString& filter, const CanocoOptions& o, const QString& path)
{
    const std::vector<SpeciesRow> rows =
        ReadSpeciesRows(filter, QStringLiteral("[Species].[PlotNumber],[Species].[Date]"));
    if (rows.empty()) {
        ui::Message(QStringLiteral("No records in the current filter.\nThe job will be terminated."));
        return false;
    }
    std::vector<std::pair<QString, QString>> records;
    records.reserve(rows.size());
    for (const SpeciesRow& row : rows)
        records.emplace_back(row.plotNumber, row.date);
    PlotDateConstellations samples;
    BuildPlotDateConstellations(o.plotDigits, o.labelDigits - o.plotDigits, o.cut, records, samples);

    QString text = o.header + u'\n';
    std::array<QString, 15> formats;
    int variables = 0;
    bool habitatsUsed = false;
    QString formatLine = QStringLiteral("(I3");
    for (int r = 0; r < 15; ++r) {
        const EnvironmentColumn& column = o.columns[size_t(r)];
        if (!IsUsed(column, r))
            continue;
        ++variables;
        formats[size_t(r)] = CCommonFunctions::IntegerFormatToFloatFormat(column.format.trimmed());
        formatLine += u',' + formats[size_t(r)];
        habitatsUsed = habitatsUsed || column.table == QLatin1String("Habitats");
    }
    text += formatLine + QStringLiteral(")\n") + num::Format("%d", variables) + u'\n';

    dao::Database db;
    db.Open(dao::CurrentDatabasePath(), false, true);
    dao::Recordset plots(&db);
    plots.Open(dao::dbOpenDynaset, QStringLiteral("[Plots]"), dao::dbReadOnly);
    dao::Recordset habitats(&db);
    habitats.Open(dao::dbOpenDynaset, QStringLiteral("[Habitats]"), dao::dbReadOnly);
    const QString tail = QStringLiteral("No records in the current filter.\nThe job will be terminated.");
    if (plots.IsEOF()) {
        ui::Message(QStringLiteral("Database [Plot data]\n") + tail);
        return false;
    }
    if (habitats.IsEOF()) {
        ui::Message(QStringLiteral("Database [Habitats]\n") + tail);
        return false;
    }
    bool warnings = true;
    for (int i = 1; i <= samples.count; ++i) {
        const QString plot = samples.fullPlotNumber[i];
        const QString date = samples.date[i];
        if (!plots.FindFirst(QStringLiteral("[PlotNumber]=") + dao::QuoteText(plot))) {
            ui::Message(QStringLiteral("The plot number cannot be found in [Plots].\nThe job will be cancled."),
                        ui::Buttons::Ok, ui::Icon::None, QStringLiteral("Error in the data"));
            return false;
        }
        bool habitat = false;
        if (habitatsUsed) {
            const QString criterion = CCommonFunctions::PlotNumberDateCriterion(plot, date, QStringLiteral("[Date]"));
            if (criterion == CCommonFunctions::kErrorCase)
                return false;
            habitat = habitats.FindFirst(criterion);
            if (!habitat && warnings
                && ui::Message(QStringLiteral("According to record PlotID ") + plot + QStringLiteral(" and DateID ") + date
                                   + QStringLiteral("\nthere is no information in table [Habitats]\n"
                                                    "Yes (No): Further inconsistencies will (not) be shown."),
                               ui::Buttons::YesNo, ui::Icon::None, QStringLiteral("Unlogical value in the export data"))
                       == ui::Answer::No)
                warnings = false;
        }
        QString line = num::Format("%3d", i);
        for (int r = 0; r < 15; ++r) {
            const EnvironmentColumn& column = o.columns[size_t(r)];
            if (!IsUsed(column, r))
                continue;
            const QString& format = formats[size_t(r)];
            dao::Recordset* source = column.table == QLatin1String("Plots") ? &plots
                                     : column.table == QLatin1String("Habitats") && habitat ? &habitats
                                                                                             : nullptr;
            if (source && !column.fieldName.isEmpty()) {
                line += FormatEnvironmentalValue(format, source->GetFieldValue(column.fieldName));
            } else {
                int width = 0, decimals = 0;
                WidthAndDecimals(format, width, decimals);
                line += QString(width, u' ');
            }
        }
        text += line + u'\n';
    }
    text += QStringLiteral("  0\n");
    QString labels;
    for (int r = 0; r < 15; ++r)
        if (IsUsed(o.columns[size_t(r)], r))
            labels += EnvironmentalVariableLabel(o.columns[size_t(r)].caption);
    text += labels + u'\n';
    int inLine = 0;
    for (const auto& [n, label] : samples.label) {
        text += num::Format("%8s", label);
        if (++inLine == 10) {
            text += u'\n';
            inLine = 0;
        }
    }
    if (inLine > 0)
        text += u'\n';
    return WriteExportFile(path, text);
}

void OnExportCanocoEnvironmentalData(CSpeciesFormView& view)
{
    Profile profile;
    CanocoOptions options;
    options.plotDigits = profile.GetInt(kSection, QStringLiteral("CornellFieldOne"), 4);
    options.labelDigits = profile.GetInt(kSection, QStringLiteral("CornellFieldTwo"), 8);
    options.cut = profile.GetInt(kSection, QStringLiteral("CornellFieldFour"), 0);
    CDialogColumnDef dlg;
    dlg.m_strSection = QStringLiteral("DialogColumnDefForCanoco");
    dlg.m_strOfferedTables = {QStringLiteral("Plots"), QStringLiteral("Habitats"), QString(), QString(), QString()};
    dlg.m_bPreviewAllowed = false;
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    options.header = dlg.m_strHeader;
    for (size_t r = 0; r < 15; ++r)
        options.columns[r] = {dlg.m_strTable[r], dlg.m_strField[r], dlg.m_strFieldName[r], dlg.m_strWidth[r]};
    const QString path = ChooseSaveFile(
        QStringLiteral("Select a file in Cornell condense format"),
        profile.GetString(kSection, QStringLiteral("EnvironmentalData"),
                          CCommonFunctions::FolderOfPath(dao::CurrentDatabasePath()) + QStringLiteral("Transfer.txt")),
        QStringLiteral("Cornell condensed (*.cnd)|*.cnd|Text Files (*.txt)|*.txt|All Files (*.*)|*.*||"),
        QStringLiteral("txt"));
    if (path.isEmpty())
        return;
    profile.WriteString(kSection, QStringLiteral("EnvironmentalData"), path);
    CSpeciesSet* set = view.SpeciesSet();
    bool written = false;
    {
        ui::WaitCursor wait;
        written = WriteCanocoEnvironmentalData(set ? set->m_strFilter : QString(), options, path);
    }
    if (written)
        ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::None, QStringLiteral("Export"));
}

} // namespace speciesanalyses::exchange
