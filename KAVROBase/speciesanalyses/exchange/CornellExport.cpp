// The Cornell condensed export: the species records of the filter as relevés against
// species, numbered and coded, in the fixed format that its format line describes, with
// a key file of codes and labels beside it. Both texts are built whole before anything is
// written, so a refused run leaves no file.
#include "SpeciesExchange.h"

#include "ExchangeFiles.h"
#include "PlotDateConstellations.h"

#include "DialogCornell.h"
#include "species/SpeciesFormView.h"

#include "workspace/Workspace.h"
#include "dao/Database.h"
#include "dao/Error.h"
#include "dao/Recordset.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "platform/Profile.h"
#include "schema/SpeciesSet.h"
#include "services/StammDatenFunktionen.h"


#include <cmath>
#include <map>
#include <memory>

namespace speciesanalyses::exchange {

namespace {

const QString kSection = QStringLiteral("Analyse");
const QString kSentinel = QStringLiteral("DrXVarnel-lenraVXrD");

const char* const kFormatErrors[8] = {
    "Error 11223340: format isn't ok. First 'I' in '(Im,n(Ip,Fr.s))' is missing.",
    "Error 11223341: format isn't ok. First colon in '(Im,n(Ip,Fr.s))' is missing.",
    "Error 11223342: format isn't ok.\n'(' between '(Im,n' and 'Ip,Fr.s))' is missing.",
    "Error 11223343: format isn't ok.\n'I' between '(Im,n(' and 'p,Fr.s))' is missing.",
    "Error 11223344: format isn't ok.\ncolon between '(Im,n(Ip' and 'Fr.s))' is missing.",
    "Error 11223345: format isn't ok.\n'F' between '(Im,n(Ip,' and 'r.s))' is missing.",
    "Error 11223346: format isn't ok.\n'.' between '(Im,n(Ip,Fr' and 's))' is missing.",
    "Error 11223347: format isn't ok.\n')' between '(Im,n(Ip,Fr.s' and ')' is missing.",
};

int LeadingInt(const QString& text)
{
    int value = 0;
    for (QChar ch : text) {
        if (!ch.isDigit())
            break;
        value = value * 10 + ch.digitValue();
    }
    return value;
}

QString Padded(QString text, int width, QChar fill)
{
    if (text.size() < width)
        text += QString(width - text.size(), fill);
    return text;
}

// The cover of a pair: rounded to the format's decimals and raised to its smallest value.
QString CoverText(double cover, int r, int s)
{
    double rounded = num::LeadingDouble(num::Format("%*.*f", r, s, cover));
    if (rounded <= 1.0) {
        if (s == 0) {
            rounded = 1.0;
        } else if (s >= 1 && s <= 5) {
            const double minimum = std::pow(10.0, -s);
            if (rounded <= minimum)
                rounded = minimum;
        } else {
            ui::Message(QStringLiteral("Error 200422: Something to do. iCovFlo=") + QString::number(s));
            rounded = 0.000001;
        }
    }
    return num::Format("%*.*f", r, s, rounded);
}

void AppendInLines(QString& text, const std::map<int, QString>& items, bool rightAligned)
{
    int inLine = 0;
    for (const auto& [n, item] : items) {
        text += rightAligned ? num::Format("%8s", item) : item;
        if (++inLine == 10) {
            text += u'\n';
            inLine = 0;
        }
    }
    if (inLine > 0)
        text += u'\n';
}

} // namespace

bool ParseCornellFormat(const QString& format, int& m, int& n, int& p, int& r, int& s)
{
    QString rest = format;
    // Each step finds its character in what the step before left and reads the number in
    // front of it.
    const char marks[8] = {'I', ',', '(', 'I', ',', 'F', '.', ')'};
    int* targets[8] = {nullptr, &m, &n, nullptr, &p, nullptr, &r, &s};
    for (int i = 0; i < 8; ++i) {
        const qsizetype at = rest.indexOf(QLatin1Char(marks[i]));
        if (at < 0) {
            ui::Message(QString::fromLatin1(kFormatErrors[i]));
            return false;
        }
        if (targets[i])
            *targets[i] = LeadingInt(rest.left(at));
        rest = rest.mid(at + 1);
    }
    return true;
}

QString SpeciesCode(const QString& name)
{
    QString family, genus, epithet, subspecies, variety;
    int cfGenus = 0, cfEpithet = 0;
    bool show = false, stop = false;
    CStammDatenFunktionen::SplitSpeciesName(name, family, cfGenus, genus, cfEpithet, epithet, subspecies, variety,
                                            show, stop);
    QString code = Padded(genus.left(4), 4, u'_') + Padded(epithet.left(4), 4, u'_');
    code.replace(u' ', u'_');
    return code.toUpper();
}

bool WriteCornellCondensed(const QString& filter, const CornellOptions& o, const QString& path)
{
    const std::vector<SpeciesRow> byName = ReadSpeciesRows(filter, QStringLiteral("[Species].[SpeciesName]"));
    if (byName.empty()) {
        ui::Message(QStringLiteral("No records in the current filter.\nThe job will be terminated."));
        return false;
    }
    // Pass 1: species numbers and codes.
    std::map<QString, int> numberOfName;
    std::map<int, QString> nameOfNumber, codeOfNumber;
    std::map<QString, int> numberOfCode;
    for (const SpeciesRow& row : byName) {
        if (row.name != row.name.trimmed()) {
            ui::Message(QStringLiteral("Message 629857: The dataset is not clean. Please use the function:\n"
                                       "Edit > Trim field entries, Species name\nand try again!"));
            return false;
        }
        if (numberOfName.count(row.name))
            continue;
        const int number = int(numberOfName.size()) + 1;
        QString code = SpeciesCode(row.name);
        for (int j = 0; numberOfCode.count(code); ++j) {
            const QString digits = QString::number(j);
            code = code.left(code.size() - digits.size()) + digits;
        }
        numberOfName[row.name] = number;
        nameOfNumber[number] = row.name;
        codeOfNumber[number] = code;
        numberOfCode[code] = number;
    }
    const std::vector<SpeciesRow> rows =
        ReadSpeciesRows(filter, QStringLiteral("[Species].[PlotNumber],[Species].[Date],[Species].[SpeciesName]"));
    std::vector<std::pair<QString, QString>> records;
    records.reserve(rows.size());
    for (const SpeciesRow& row : rows)
        records.emplace_back(row.plotNumber, row.date);
    PlotDateConstellations releves;
    BuildPlotDateConstellations(o.plotDigits, o.labelDigits - o.plotDigits, o.cut, records, releves);

    QString text = o.header + u'\n';
    int m = 0, n = 0, p = 0, r = 0, s = 0;
    if (!ParseCornellFormat(o.format, m, n, p, r, s))
        return false;
    const QString canonical = num::Format("(I%d,%d(I%d,F%d.%d))", m, n, p, r, s);
    if (o.variant == 2)
        text += canonical + u'\n' + num::Format("%*d", m, n) + u'\n';
    else if (o.variant == 3)
        text += Padded(canonical, 79, u' ') + num::Format("%d", n) + u'\n';
    else
        text += canonical + QString(53, u' ') + num::Format("%d", n) + u'\n';

    // The translation table; without it covers stay as they are.
    dao::Database translationDb;
    std::unique_ptr<dao::Recordset> translation;
    if (o.variant == 3 && o.translateCover) {
        try {
            translationDb.Open(dao::CurrentDatabasePath(), false, true);
            translation = std::make_unique<dao::Recordset>(&translationDb);
            translation->Open(dao::dbOpenSnapshot,
                              QStringLiteral("SELECT * FROM [CoverTranslation] ORDER BY CoverValueOriginal"),
                              dao::dbReadOnly);
        } catch (const dao::Error&) {
            translation.reset();
        }
    }
    const int perLine = n < 1 ? 1 : n;
    QString previous = kSentinel, line;
    int pairs = 0, releve = 0;
    for (const SpeciesRow& row : rows) {
        const QString key = PlotDateKey(row.plotNumber.mid(o.cut), row.date);
        if (key != previous) {
            const auto it = releves.numberOfKey.find(key);
            if (it == releves.numberOfKey.end())
                ui::Message(QStringLiteral("Error 833991: ShortPlotDate not available"));
            else
                releve = it->second;
            if (previous != kSentinel && pairs > 0)
                text += line + u'\n';
            previous = key;
            pairs = 0;
        }
        if (pairs == perLine) {
            text += line + u'\n';
            pairs = 0;
        }
        if (pairs == 0)
            line = num::Format("%*d", m, releve);
        if (row.cover > 0.0 || o.variant == 3) {
            double cover = row.cover;
            if (translation)
                cover = CCommonFunctions::TranslateCoverValue(cover, *translation);
            line += num::Format("%*d", p, numberOfName[row.name]) + CoverText(cover, r, s);
            ++pairs;
        }
    }
    if (pairs > 0)
        text += line + u'\n';
    translation.reset();
    text += QStringLiteral("0000\n");
    AppendInLines(text, codeOfNumber, false);
    AppendInLines(text, releves.label, true);

    QString key = QStringLiteral("Species\nNr Short___ Original\n");
    for (const auto& [number, name] : nameOfNumber)
        key += num::Format("%d %s %s\n", number, codeOfNumber[number], name);
    key += QString(75, u'=') + QStringLiteral("\nPlot-Date-Constellation\nNo FullPNo_____ Short___ ShortDateConstellation\n");
    for (int i = 1; i <= releves.count; ++i)
        key += num::Format("%2d%13s%9s %s\n", i, releves.fullPlotNumber[i], releves.label[i], releves.key[i]);
    return WriteExportFile(path, text) && WriteExportFile(KeyFileName(path), key);
}

void OnExportCornellCondensed(CSpeciesFormView& view)
{
    Profile profile;
    CDialogCornell dlg;
    dlg.m_strInfo = QStringLiteral("The function will write the data\nyou see in the current filter\n"
                                   "in an export file in the cornell condensed format.\n\nDo you want this now?\n");
    dlg.m_bFieldOneEnabled = dlg.m_bFieldTwoEnabled = true;
    dlg.m_strTextFieldOne = QStringLiteral("Digits for plotnumber");
    dlg.m_strTextFieldTwo = QStringLiteral("Digits for plotnumber-date-constellation (6 for Juice, 8 else)");
    dlg.m_strHelpTopic = QStringLiteral("CornellCondensedFormat.htm");
    dlg.m_strCaption = QStringLiteral("Export cornell condensed format");
    dlg.m_bPreviewAllowed = false;
    dlg.m_strHeader = profile.GetString(kSection, QStringLiteral("CornellHeader"), QStringLiteral("Transfer KAVROBase"));
    dlg.m_nFieldOne = profile.GetInt(kSection, QStringLiteral("CornellFieldOne"), 4);
    dlg.m_nFieldTwo = profile.GetInt(kSection, QStringLiteral("CornellFieldTwo"), 8);
    dlg.m_nFieldFour = profile.GetInt(kSection, QStringLiteral("CornellFieldFour"), 0);
    dlg.m_strFormat = profile.GetString(kSection, QStringLiteral("CornellFormat"), QStringLiteral("(I4,5(I5,F7.2))"));
    dlg.m_strRadio1 = QStringLiteral("Format e.g. Twinspan, Megatab");
    dlg.m_strRadio2 = QStringLiteral("Format e.g. Canoco");
    dlg.m_strRadio3 = QStringLiteral("Format e.g. Juice 7.0.17");
    CSpeciesSet* set = view.SpeciesSet();
    if (set && set->IsOpen() && !set->IsBOF() && !set->IsEOF())
        dlg.m_strMask = set->m_PlotNumber;
    dlg.m_strTextFieldFour = QStringLiteral("character(s) will be cut.");
    if (dlg.DoModal() != ui::Answer::Ok)
        return;
    profile.WriteString(kSection, QStringLiteral("CornellHeader"), dlg.m_strHeader);
    profile.WriteString(kSection, QStringLiteral("CornellFormat"), dlg.m_strFormat);
    profile.WriteInt(kSection, QStringLiteral("CornellFieldOne"), dlg.m_nFieldOne);
    profile.WriteInt(kSection, QStringLiteral("CornellFieldTwo"), dlg.m_nFieldTwo);
    profile.WriteInt(kSection, QStringLiteral("CornellFieldFour"), dlg.m_nFieldFour);
    CornellOptions options;
    options.header = dlg.m_strHeader;
    options.format = dlg.m_strFormat;
    options.plotDigits = dlg.m_nFieldOne;
    options.labelDigits = dlg.m_nFieldTwo;
    options.cut = dlg.m_nFieldFour;
    options.variant = dlg.m_nRadio;
    options.translateCover = dlg.m_bTranslateCover != 0;
    if (!(1 <= options.plotDigits && options.plotDigits < options.labelDigits)) {
        ui::Message(QStringLiteral("Error 2753378: Digits for plotnumber in this context is not valid"));
        return;
    }
    const bool juice = options.variant == 3;
    const QString extension = juice ? QStringLiteral("cc!") : QStringLiteral("cnd");
    const QString proposed = profile.GetString(
        kSection, QStringLiteral("CornellFile"),
        CCommonFunctions::FolderOfPath(dao::CurrentDatabasePath()) + QStringLiteral("Transfer.") + extension);
    const QString path = ChooseSaveFile(
        QStringLiteral("Select a file in Cornell condense format"), proposed,
        juice ? QStringLiteral("Cornell condensed (*.cc!)|*.cc!|All Files (*.*)|*.*||")
              : QStringLiteral("Cornell condensed (*.cnd)|*.cnd|All Files (*.*)|*.*||"),
        extension);
    if (path.isEmpty())
        return;
    profile.WriteString(kSection, QStringLiteral("CornellFile"), path);
    bool written = false;
    {
        ui::WaitCursor wait;
        written = WriteCornellCondensed(set ? set->m_strFilter : QString(), options, path);
    }
    if (written)
        ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::None, QStringLiteral("Export"));
}

} // namespace speciesanalyses::exchange
