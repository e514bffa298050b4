// The taxa text import: a ';'-separated file whose first row names taxon attributes by
// the captions of the taxa form; each row adds a taxon or updates the one of its species
// name. A row writes only the columns it reaches, so an updated taxon keeps every value the
// row does not carry; a row without a species name is refused and counted. Coded values
// must be entries of the form's lists. The run is one transaction: a row that stops it
// (a wrong term, a line the reader refuses, a storing error) leaves the database as it was.
#include "TaxaFormView.h"
#include "views/ImportKeywords.h"

#include "CsvImportLines.h"
#include "TaxaTables.h"
#include "doc/KAVROBaseDoc.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "schema/EndemismSet.h"
#include "schema/TaxaSet.h"
#include "schema/WorkNamesSet.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Zelle.h"

#include <QComboBox>
#include <QRegularExpression>

#include <optional>

namespace {

enum class Kind { Selection, Text, Name, Term, Whole, Real, Endemism };

struct Keyword {
    const char* keyword;
    const char* column;
    Kind kind;
    const char* defaultValue;   // the per-row default
    const char* label = nullptr;   // the term check's label when not the keyword
};

const Keyword kKeywords[] = {
    {"Selection", "[Selection]", Kind::Selection, ""},
    {"Genus", "[Genus]", Kind::Text, ""},
    {"Epithet", "[Epithet]", Kind::Text, ""},
    {"Author (epithet)", "[AuthorEpithet]", Kind::Text, ""},
    {"SubSpecies", "[SubSpecies]", Kind::Text, ""},
    {"Author (subspecies)", "[AuthorSsp]", Kind::Text, ""},
    {"Variety", "[Variety]", Kind::Text, ""},
    {"Author (variety)", "[AuthorVar]", Kind::Text, ""},
    {"Species name", "[SpeciesName]", Kind::Name, "unknown"},
    {"Used field name", "[UsedFieldNames]", Kind::Text, ""},
    {"Life form", "[LifeForm]", Kind::Term, "unknown"},
    {"Growth form", "[GrowthForm]", Kind::Term, "unknown"},
    {"Leaf length (mean)", "[LeafLengthMean]", Kind::Whole, "0"},
    {"Leaf length (span)", "[LeafLengthSpan]", Kind::Whole, "0"},
    {"Leaflet length (mean)", "[LeafletLengthMean]", Kind::Whole, "0"},
    {"Leaflet length (span)", "[LeafletLengthSpan]", Kind::Whole, "0"},
    {"Leaf width (mean)", "[LeafWidthMean]", Kind::Whole, "0"},
    {"Leaf width (span)", "[LeafWidthSpan]", Kind::Whole, "0"},
    {"Leaflet width (mean)", "[LeafletWidthMean]", Kind::Whole, "0"},
    {"Leaflet width (span)", "[LeafletWidthSpan]", Kind::Whole, "0"},
    {"Leaf thickness (mean)", "[LeafThicknessMean]", Kind::Whole, "0"},
    {"Leaf thickness (span)", "[LeafThicknessSpan]", Kind::Whole, "0"},
    {"Leaf form", "[LeafForm]", Kind::Term, "unknown"},
    {"Leaflet form", "[LeafletForm]", Kind::Term, "unknown"},
    {"Leaf persistence type", "[LeafPersistenceType]", Kind::Term, "unknown"},
    {"Leaf consistency", "[LeafConsistency]", Kind::Term, "unknown"},
    {"Leaf type", "[LeafType]", Kind::Text, ""},
    {"Root type", "[RootType]", Kind::Term, "unknown"},
    {"Dominant colour of flower", "[FlowerColour1]", Kind::Term, "unknown"},
    {"Secondary colour of flower", "[FlowerColour2]", Kind::Term, "unknown"},
    {"Shoot type", "[ShootType]", Kind::Term, "unknown"},
    {"Shoot consistency", "[ShootConsistency]", Kind::Term, "unknown"},
    {"Stem colour", "[StemColour]", Kind::Term, "unknown"},
    {"Fruit type", "[FruitType]", Kind::Term, "unknown"},
    {"Diaspore dispersal type", "[DiasporeDispersalType]", Kind::Term, "unknown"},
    {"Diaspore size", "[DiasporeSize]", Kind::Term, "unknown"},
    {"Subterraneous storage organs", "[SubStorageOrgans]", Kind::Term, "unknown"},
    {"Life cycle duration", "[Duration]", Kind::Term, "unknown"},
    {"Photographs", "[Photographs]", Kind::Text, ""},
    {"Notes", "[Notes]", Kind::Text, ""},
    {"Grazing value", "[GrazingValue]", Kind::Term, "unknown"},
    {"Grazing status", "[GrazingStatus]", Kind::Term, "unknown"},
    {"Plant succession", "[PlantSuccession]", Kind::Term, "unknown"},
    {"Altitude (mean)", "[AltitudeMean]", Kind::Real, "-999.0"},
    {"Altitude (span)", "[AltitudeSpan]", Kind::Real, "0.0"},
    {"Plant height (mean)", "[PlantHeightMean]", Kind::Real, "0.0"},
    {"Plant height (span)", "[PlantHeightSpan]", Kind::Real, "0.0"},
    {"Plant width (mean)", "[PlantWidthMean]", Kind::Real, "0.0"},
    {"Plant width (span)", "[PlantWidthSpan]", Kind::Real, "0.0"},
    {"Vulnerability", "[Vulnerability]", Kind::Term, "unknown"},
    {"Endemism", "[Endemism]", Kind::Endemism, "unknown"},
    {"Pallatability", "[Pallatability]", Kind::Term, "unknown"},
    {"Metabolism", "[Metabolism]", Kind::Term, "unknown"},
    {"Alien", "[Alien]", Kind::Term, "unknown"},
    {"Cites", "[Cites]", Kind::Term, "unknown"},
    {"ProtectedSpecies", "[ProtectedSpecies]", Kind::Term, "unknown", "Protected species"},
    {"Flower type", "[FlowerType]", Kind::Term, "unknown"},
    {"Flower symmetry", "[FlowerSymmetry]", Kind::Term, "unknown"},
    {"Fertilisation", "[SelfIncompatibility]", Kind::Text, "unknown"},
};
constexpr int kKeywordCount = int(std::size(kKeywords));

// The form's list of a term column.
int ListControlOf(const char* column)
{
    for (const taxatables::ListRow& l : taxatables::kLists)
        if (qstrcmp(l.column, column) == 0)
            return l.control;
    for (const taxatables::TermListRow& l : taxatables::kTermLists)
        if (qstrcmp(l.column, column) == 0)
            return l.control;
    return 0;
}

// A number read from the start of the text as the C library reads it: what follows is
// ignored, no number gives 0.
dao::Value NumberOf(const QString& text, bool whole)
{
    static const QRegularExpression wholeRx(QStringLiteral("^\\s*[+-]?\\d+"));
    static const QRegularExpression realRx(
        QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    const QRegularExpressionMatch m = (whole ? wholeRx : realRx).match(text);
    if (whole)
        return dao::Value(int32_t(m.hasMatch() ? m.captured(0).trimmed().toLongLong() : 0));
    return dao::Value(m.hasMatch() ? m.captured(0).trimmed().toDouble() : 0.0);
}

dao::Value ValueOf(const Keyword& k, const QString& text)
{
    switch (k.kind) {
    case Kind::Selection:
        return dao::Value(text == QLatin1String("true"));
    case Kind::Whole:
        return NumberOf(text, true);
    case Kind::Real:
        return NumberOf(text, false);
    default:
        // Several columns refuse zero-length texts.
        return text.isEmpty() ? dao::Value() : dao::Value(text);
    }
}

} // namespace

void CTaxaFormView::OnImportCsv()
{
    if (!m_pSet || !m_pSet->IsOpen())
        return;
    QString path;
    if (!taxaimport::AskImportFile(this, QStringLiteral("Taxa"), QStringLiteral("CSV_ImportTaxa"), "Taxa", path))
        return;
    int added = 0, edited = 0, refused = 0;
    {
        ui::WaitCursor wait;
        taxaimport::ImportFile file(path);
        if (file.OpenWithHeader() == taxaimport::Line::Refused)
            return;
        // The keyword of each file column (-1: none); a keyword given twice names the later.
        QStringList pieces = file.Header().split(u';');
        if (pieces.size() > 1 && pieces.last().trimmed().isEmpty())
            pieces.removeLast();
        std::vector<int> keywordOf(size_t(pieces.size()), -1);
        std::vector<int> columnOf(size_t(kKeywordCount), -1);
        for (int i = 0; i < pieces.size(); ++i) {
            const QString piece = pieces[i].trimmed();
            int k = 0;
            while (k < kKeywordCount && piece != QLatin1String(kKeywords[k].keyword))
                ++k;
            if (k == kKeywordCount) {
                ui::Message(QStringLiteral("The keyword\n") + piece + QStringLiteral("\n")
                            + QStringLiteral("can't be interpreted. Please, check your import file.\n"));
                return;
            }
            if (columnOf[size_t(k)] >= 0)
                keywordOf[size_t(columnOf[size_t(k)])] = -1;
            columnOf[size_t(k)] = i;
            keywordOf[size_t(i)] = k;
        }
        const int nameKeyword = 8;
        if (columnOf[size_t(nameKeyword)] < 0) {
            ui::Message(QStringLiteral("Message 239282: The keyword 'Species name' can't be found.\n"
                                       "Please, check your import file."));
            return;
        }
        const bool done = taxaimport::RunInTransaction([&](dao::Database& db) {
            CTaxaSet taxa(&db);
            taxa.Open();
            CWorkNamesSet workNames(&db);
            workNames.Open();
            CEndemismSet endemism(&db);
            endemism.Open();
            bool lastSelection = false;
            bool stopped = false;
            while (!stopped) {
                QString rest;
                const taxaimport::Line row = file.NextRow(rest);
                if (row != taxaimport::Line::Read) {
                    stopped = row == taxaimport::Line::Refused;
                    break;
                }
                // The values of the columns the row reaches.
                std::vector<std::optional<dao::Value>> values(static_cast<size_t>(kKeywordCount));
                QString name;
                bool valid = true;
                for (int i = 0; !rest.isEmpty() && valid; ++i) {
                    const QString field = CCommonFunctions::NextCsvField(rest).trimmed();
                    const int k = i < int(keywordOf.size()) ? keywordOf[size_t(i)] : -1;
                    if (k < 0) {
                        ui::Message(QStringLiteral("Error 392831: No correct offset found!"));
                        valid = false;
                        break;
                    }
                    const Keyword& kw = kKeywords[k];
                    if (kw.kind == Kind::Name) {
                        if (!field.isEmpty()
                            && CStammDatenFunktionen::InsertTermIfMissing(workNames, QStringLiteral("[SpeciesName]"), field))
                            name = field;
                        continue;
                    }
                    if (kw.kind == Kind::Term) {
                        QComboBox* combo = Combo(ListControlOf(kw.column));
                        if (!combo || !CCommonFunctions::CheckComboBoxValue(
                                          field, QString::fromLatin1(kw.label ? kw.label : kw.keyword), *combo, true)) {
                            valid = false;
                            break;
                        }
                    } else if (kw.kind == Kind::Endemism) {
                        if (!CStammDatenFunktionen::InsertTermIfMissing(endemism, QStringLiteral("[Endemism]"), field)) {
                            valid = false;
                            break;
                        }
                        endemism.Requery();
                        if (QComboBox* c = Combo(IDC_ENDEMISM)) {
                            const QSignalBlocker block(c);
                            CStammDatenFunktionen::FillComboWithTerms(c, &endemism);
                        }
                    }
                    values[size_t(k)] = ValueOf(kw, field);
                }
                if (!valid) {
                    stopped = true;
                    break;
                }
                if (name.isEmpty()) {
                    // No species name: the row is not stored under a made-up one.
                    ++refused;
                    continue;
                }
                if (values[0])
                    lastSelection = values[0]->ToBool();
                const bool found = taxa.FindFirst(QStringLiteral("[SpeciesName]=") + dao::QuoteText(name));
                if (found) {
                    taxa.Edit();
                } else {
                    taxa.AddNew();
                    taxa.SetFieldValue(QStringLiteral("[SpeciesName]"), dao::Value(name));
                }
                for (size_t c = 0; c < keywordOf.size(); ++c) {
                    const int k = keywordOf[c];
                    if (k < 0) {
                        // The earlier column of a keyword given twice, which the row did not reach.
                        ui::Message(QStringLiteral("Error 392835: No correct offset found!"));
                        continue;
                    }
                    if (k == nameKeyword)
                        continue;
                    const Keyword& kw = kKeywords[k];
                    if (values[size_t(k)])
                        taxa.SetFieldValue(QString::fromLatin1(kw.column), *values[size_t(k)]);
                    else if (!found)   // a new taxon takes the defaults of the columns the row lacks
                        taxa.SetFieldValue(QString::fromLatin1(kw.column),
                                           kw.kind == Kind::Selection ? dao::Value(lastSelection)
                                                                      : ValueOf(kw, QString::fromLatin1(kw.defaultValue)));
                }
                try {
                    taxa.Update();
                } catch (const dao::Error& e) {
                    taxa.CancelUpdate();
                    ui::Message(e.Description() + QStringLiteral("Species name:\n") + name + QStringLiteral("\n"));
                    stopped = true;
                    break;
                }
                ++(found ? edited : added);
                if (!found)
                    taxa.Requery();
            }
            taxa.Close();
            workNames.Close();
            endemism.Close();
            return !stopped;
        });
        if (!done) {
            ShowRecord();
            return;
        }
    }
    const int32_t id = m_pSet->IsBOF() || m_pSet->IsEOF() ? -1 : m_pSet->m_ID;
    m_pSet->Requery();
    if (m_pSet->IsBOF() && m_pSet->IsEOF()) {
        ui::Message(QStringLiteral("Error 239225: Impossible case!"));
        return;
    }
    ReturnToRecord(id);
    SendHint(CH_COPY);
    QString text = QStringLiteral("Done.\n%1 new records have been inserted\n%2 records have been edited.")
                       .arg(added)
                       .arg(edited);
    if (refused > 0)
        text += QStringLiteral("\n%1 rows without a species name have been refused.").arg(refused);
    ui::Message(text);
}

QStringList importkeywords::Taxa()
{
    QStringList keywords;
    for (const Keyword& k : kKeywords)
        keywords << QString::fromLatin1(k.keyword);
    return keywords;
}
