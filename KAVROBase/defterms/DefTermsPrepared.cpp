// Prepared records of the plain defined-terms form: countries, administration units,
// types of plots, colours and landscapes of this view, and the orders, families, genera,
// plant formations, vegetation patterns and observatories of the built-in lists. Every
// value is searched first and added only when missing; a run is one transaction.
#include "DefTermsFormView.h"

#include "doc/KAVROBaseDoc.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dialogs/DialogInfo.h"
#include "platform/Host.h"
#include "reference/PreparedRecords.h"
#include "reference/Taxonomy.h"
#include "schema/Recordsets.h"
#include "services/StammDatenFunktionen.h"
#include "tableau/Zelle.h"

#include <QComboBox>
#include <utility>
#include <vector>

namespace {

const char* const kCountries[] = {"Angola", "Botswana", "Namibia", "South Africa", "Zambia"};
const char* const kAdminUnits[] = {
    "Central Namib", "Erongo", "Gariep East", "Hardap", "Karas", "Kavango", "Khomas", "Knersvlakte",
    "Namaqualand lowlands", "Namaqualand mountains", "Northern Cape", "Omusati", "Otjozondjupa",
    "Richtersveld northern", "Richtersveld southern", "Western Cape"};
const char* const kTypesOfPlots[] = {"FLOR", "FOTO", "PERM", "SOIL", "VEG", "VEGKAVRO 1", "VEGKAVRO 2", "unknown"};

struct ColourRow {
    const char* term;
    int rgb;
    const char16_t* notes;
};
const ColourRow kColours[] = {
    {"black", 657930, u"RAL 9005 Jet black"}, {"blue", 7220510, u"RAL 5005 Signal blue"},
    {"bluish-green", 9406527, u"RAL 5018 Turquoise blue"}, {"brown", 2767724, u"RAL 8002 Signal brown"},
    {"cream", 14939386, u"RAL 9001 Cream"}, {"dark blue", 5253157, u"RAL 5022 Night blue"},
    {"dark purple", 5841279, u""}, {"green", 3772160, u"RAL 6037 Pure\u00A0green"},
    {"greenish-yellow", 3122775, u"RAL 6018 Yellow green"}, {"light blue", 12419899, u"RAL 5012 Light blue"},
    {"light purple", 9254088, u""}, {"magenta", 7155159, u"RAL 4010 Telemagenta"},
    {"orange", 1132276, u"RAL 2004 Pure orange"}, {"orangish-red", 2112713, u"RAL 2001 Red orange"},
    {"pink", 10127850, u"RAL 3015 Light pink"}, {"purple", 7482016, u"RAL 4006 Traffic\u00A0purple"},
    {"purpleish-blue", 2890058, u"RAL 4007 Purple violet"}, {"red", 3420875, u"RAL 3028 Pure\u00A0red"},
    {"reddish purple", 1971573, u"RAL 3004 Purple red"}, {"rose", 4469478, u"RAL 3017 Rose"},
    {"white", 16777215, u"RAL 9010 Pure white"}, {"yellow", 65535, u"RAL 1026 Luminous yellow"},
    {"yellowish-orange", 947949, u"RAL 2000 Yellow orange"},
};

struct Landscape {
    const char16_t* english;
    const char16_t* german;
    const char16_t* synonyms;
    const char16_t* description;
};
const Landscape kLandscapes[] = {
    {u"unknown", u"", u"", u""},
    {u"badlands", u"Badland", u"gramadulla, donga",
     u"rugged and intricately eroded terrain, formed by water erosion in soft sediments, with very fine network "
     u"of V-shaped drainage channels and short steep slopes with narrow crest-shaped  interfluves"},
    {u"coastal landscape: rocky", u"Felsige Küstenlandschaft", u"", u"rocky landscapes close to the shore"},
    {u"coastal landscape: sandy", u"Sandige Küstenlandschaft", u"", u"sandy landscapes close to the shore"},
    {u"delta", u"Delta", u"",
     u"a  mostly triangle-shaped  plain of  alluvial deposits between diverging branches at the mouth of a river, "
     u"that may drain to the sea or into a  interior basin "},
    {u"dune field", u"Erg", u"", u"large area covered with  dunes and/or  draas  that cover at least 20 % of the area"},
    {u"hammada", u"Hammada", u"", u"a nearly flat desert area covered by coarse rock fragments or rounded stones"},
    {u"hilly landscape", u"Hügelland", u"", u"landscape dominated by hills"},
    {u"inselberg landscape", u"Inselbergland", u"", u"landscape dominated by isolaed mountains (inselbergs)"},
    {u"interior basin", u"Binnenbecken, Inlandbecken",
     u"internal basin, interior basin, internal basin, enclosed basin",
     u"a desert basin having interior drainage (local erosion base level); often the central part is a  pan"},
    {u"intermontane basin", u"Intramontanes Becken", u"",
     u"basin between  mountains or  mountain chains, being infilled by sediments of the surrounding mountains"},
    {u"kalahari dune veld", u"Kalahari Dünen", u"",
     u"typical pattern of linear (mostly fossile and presently vegetated and often very flat) dunes and dune "
     u"valleys in the Kalahari basin, often combined with calcrete in the interdunes"},
    {u"karst landscape", u"Karstlandschaft", u"", u"landscape dominated by dolines and other karst phenomena"},
    {u"marsh", u"Marsch", u"", u"flat coastal (or fluvial) landscape developed by tidal deposition of fine sediments"},
    {u"mountain landscape", u"Bergland", u"", u"landscape dominated by mountains"},
    {u"oshana landscape", u"Oshana Landschaft", u"",
     u"Large flat linear depressions in the  Oshana region N of Etosha pan, flooded temporarily during the summer "
     u"months by water from the Cuvelai catchment in Angola"},
    {u"plain: alluvial plain", u"Schwemmlandebene", u"alluvial flat, alluvial plain, desert flat, llano",
     u"plain with gentle slopes (0,1 - 1 °) in broad valleys, situated between  glacis and  pan; their alluvial "
     u"deposits are finer than those of adjacent  alluvial fans and coarser than sediments of  pans"},
    {u"plain: broken plain landscape", u"Oft gestörte Ebene mit wechselnden Felspartien oder Hügeln und Tälern", u"",
     u"broken  plain, without further genetic interpretation"},
    {u"plain: even plain landscape", u"Weithin flache Ebene", u"", u"wide even plain, without further genetic interpretation"},
    {u"plain: rolling plain landscape", u"Ebene mit rollenden (flach gerundeten) Hügeln", u"",
     u"rolling  plain, without further genetic interpretation"},
    {u"plain: sheet wash plain landscape", u"Schichtflutebenen", u"", u"landscape dominated by sheet was plains"},
    {u"plateau landscape", u"Plateau-Landschaft", u"", u"landscape dominated by plateaus"},
};

using Columns = std::vector<std::pair<QString, dao::Value>>;

// Adds a record with the key and the columns unless one holds the key; true when added.
bool AddIfMissing(dao::Recordset& set, const QString& keyColumn, const QString& key, const Columns& columns = {})
{
    if (set.GetRecordCount() > 0 && set.FindFirst(u'[' + keyColumn + QStringLiteral("]=") + dao::QuoteText(key)))
        return false;
    set.AddNew();
    set.SetFieldValue(keyColumn, key);
    for (const auto& [column, value] : columns)
        set.SetFieldValue(column, value);
    set.Update();
    return true;
}

void EnsureOrder(dao::Recordset& orders, const QString& order)
{
    AddIfMissing(orders, QStringLiteral("Order"), order,
                 {{QStringLiteral("Class"), reference::BuiltInClassOfOrder(order)}});
}

struct PreparedRow {
    int kind;
    const char* title;
    const char* text;
    const char* help;
    const char* notOpen;
};

const char* const kTextA = "For testing or learning purposes, the user can insert several prepared records.";
const char* const kTextO =
    "There are by far not as many orders as there are families. There is also not as much change in the taxonomy "
    "of orders as at the species level. However, a complete list would still be very extensive. For an initial "
    "filling, the software provides several records, which can be inserted by command. This pool can reduce "
    "manual input work.";
const char* const kTextF =
    "There are by far not as many families as there are genera. There is also not as much change in the taxonomy "
    "of families as at the species level. However, a complete list would still be very extensive. For an initial "
    "filling, the software provides a huge amount of records, which can be inserted by command. This pool can "
    "reduce manual input work.";
const char* const kTextG =
    "There are by far not as many genera as there are species. There is also not as much change in the taxonomy "
    "of genera as at the species level. However, a complete list would still be very extensive. For an initial "
    "filling, the software provides a huge amount of records, which can be inserted by command. This pool can "
    "reduce manual input work.";

const PreparedRow kPrepared[] = {
    {16, "Insert prepared countries", kTextA, "InsertPreparedRecordsCountries.htm", "Error 669841: CCountriesSet isn't open"},
    {17, "Insert prepared administration units", kTextA, "InsertPreparedRecordsAdminUnits.htm",
     "Error 709841: CAdministrationUnitsSet isn't open"},
    {18, "Insert prepared types of plots", kTextA, "InsertPreparedRecordsToPs.htm", "Error 492611: CTypesOfPlotsSet isn't open"},
    {33, "Insert prepared observatories", kTextA, "InsertPreparedRecordsObservatories.htm",
     "Error 494613: CObservatoriesSet isn't open"},
    {19, "Insert prepared landscapes", kTextA, "InsertPreparedRecordsLandscapes.htm", "Error 494713: CLandscapesSet isn't open"},
    {32, "Insert prepared orders", kTextO, "InsertPreparedRecordsOrders.htm", "Error 494612: COrdersSet isn't open"},
    {23, "Insert prepared families", kTextF, "InsertPreparedRecordsFamilies.htm", "Error 492612: CFamiliesSet isn't open"},
    {31, "Insert prepared genera", kTextG, "InsertPreparedRecordsGenera.htm", "Error 492613: CGeneraSet isn't open"},
    {29, nullptr, nullptr, nullptr, "Error 493612: CPlantFormationsSet isn't open"},
    {30, nullptr, nullptr, nullptr, "Error 494612: CSpecVegPatternsSet isn't open"},
    {35, nullptr, nullptr, nullptr, "Error 659841: CColoursSet isn't open"},
};

} // namespace

int CDefTermsFormView::InsertPrepared(const defterms::Kind& k)
{
    auto set = schema::CreateRecordset(k.setClass);
    set->Open();
    int added = 0;
    const QString key = QString::fromLatin1(k.keyColumn);
    auto list = [&](auto next) {
        for (int i = 0;; ++i) {
            const QString v = next(i);
            if (v == QLatin1String("ErrorCaseError"))
                break;
            added += AddIfMissing(*set, key, v) ? 1 : 0;
        }
    };
    switch (k.kind) {
    case 16:
        for (const char* c : kCountries)
            added += AddIfMissing(*set, key, QString::fromUtf8(c));
        break;
    case 17:
        for (const char* c : kAdminUnits)
            added += AddIfMissing(*set, key, QString::fromUtf8(c));
        break;
    case 18:
        for (const char* c : kTypesOfPlots)
            added += AddIfMissing(*set, key, QString::fromUtf8(c));
        break;
    case 35:
        for (const ColourRow& c : kColours)
            added += AddIfMissing(*set, key, QString::fromUtf8(c.term),
                                  {{QStringLiteral("ColourRGB"), c.rgb},
                                   {QStringLiteral("Notes"), QString::fromUtf16(c.notes)}});
        break;
    case 19:
        for (const Landscape& l : kLandscapes)
            added += AddIfMissing(*set, key, QString::fromUtf16(l.english),
                                  {{QStringLiteral("GermanTerm"), QString::fromUtf16(l.german)},
                                   {QStringLiteral("FrenchTerm"), QString()},
                                   {QStringLiteral("Synonyms"), QString::fromUtf16(l.synonyms)},
                                   {QStringLiteral("ShortDescription"), QString::fromUtf16(l.description)}});
        break;
    case 29:
        list(reference::PreparedPlantFormationByIndex);
        break;
    case 30:
        list(reference::PreparedSpecVegPatternByIndex);
        break;
    case 33: {
        QString id = QStringLiteral("unknown");
        QString name = QStringLiteral("--");
        for (;;) {
            if (name != QLatin1String("--")) {
                if (set->GetRecordCount() > 0 && set->FindFirst(QStringLiteral("[ObservatoryID]=") + dao::QuoteText(id))) {
                    const QString stored = set->GetFieldValue(QStringLiteral("ObservatoryName")).ToText();
                    if (stored == QLatin1String("unknown") || stored == QLatin1String("--")) {
                        set->Edit();
                        set->SetFieldValue(QStringLiteral("ObservatoryName"), name);
                        set->Update();
                    }
                } else {
                    added += AddIfMissing(*set, key, id, {{QStringLiteral("ObservatoryName"), name}});
                }
            }
            QString next;
            name = reference::NextPreparedObservatory(id, next);
            if (next.isEmpty() || next == id)
                break;
            id = next;
        }
        break;
    }
    case 32:
        for (int i = 0;; ++i) {
            const QString order = reference::PreparedOrderByIndex(i);
            if (order == QLatin1String("ErrorCaseError"))
                break;
            if (set->GetRecordCount() > 0 && set->FindFirst(QStringLiteral("[Order]=") + dao::QuoteText(order))) {
                const QString cls = set->GetFieldValue(QStringLiteral("Class")).ToText();
                if (cls.isEmpty() || cls == QLatin1String("unknown")) {
                    set->Edit();
                    set->SetFieldValue(QStringLiteral("Class"), reference::BuiltInClassOfOrder(order));
                    set->Update();
                }
            } else {
                added += AddIfMissing(*set, key, order, {{QStringLiteral("Class"), reference::BuiltInClassOfOrder(order)}});
            }
        }
        for (set->Requery(); !set->IsEOF(); set->MoveNext())
            if (set->GetFieldValue(QStringLiteral("Class")).ToText().isEmpty()) {
                set->Edit();
                set->SetFieldValue(QStringLiteral("Class"), QStringLiteral("unknown"));
                set->Update();
            }
        break;
    case 23: {
        auto orders = schema::CreateRecordset("COrdersSet");
        orders->Open();
        for (int i = 0;; ++i) {
            const QString family = reference::PreparedFamilyByIndex(i);
            if (family == QLatin1String("ErrorCaseError"))
                break;
            const QString order = reference::BuiltInOrderOfFamily(family);
            if (set->GetRecordCount() > 0 && set->FindFirst(QStringLiteral("[Family]=") + dao::QuoteText(family))) {
                const QString stored = set->GetFieldValue(QStringLiteral("Order")).ToText();
                if (stored.isEmpty() || stored == QLatin1String("unknown")) {
                    EnsureOrder(*orders, order);
                    set->Edit();
                    set->SetFieldValue(QStringLiteral("Order"), order);
                    set->Update();
                }
            } else {
                EnsureOrder(*orders, order);
                added += AddIfMissing(*set, key, family, {{QStringLiteral("Order"), order}});
            }
        }
        orders->Close();
        break;
    }
    case 31: {
        auto families = schema::CreateRecordset("CFamiliesSet");
        auto orders = schema::CreateRecordset("COrdersSet");
        families->Open();
        orders->Open();
        for (int i = 0;; ++i) {
            const QString genus = reference::PreparedGenusByIndex(i);
            if (genus == QLatin1String("ErrorCaseError"))
                break;
            if (set->GetRecordCount() > 0 && set->FindFirst(QStringLiteral("[Genus]=") + dao::QuoteText(genus)))
                continue;
            const QString family = reference::BuiltInFamilyOfGenus(genus);
            if (families->GetRecordCount() == 0 || !families->FindFirst(QStringLiteral("[Family]=") + dao::QuoteText(family))) {
                const QString order = reference::BuiltInOrderOfFamily(family);
                EnsureOrder(*orders, order);
                AddIfMissing(*families, QStringLiteral("Family"), family, {{QStringLiteral("Order"), order}});
            }
            added += AddIfMissing(*set, key, genus, {{QStringLiteral("Family"), family}});
        }
        families->Close();
        orders->Close();
        break;
    }
    default:
        break;
    }
    set->Close();
    return added;
}

void CDefTermsFormView::OnInsertPreparedRecords()
{
    const PreparedRow* row = nullptr;
    for (const PreparedRow& r : kPrepared)
        if (r.kind == m_kind->kind)
            row = &r;
    if (!row)
        return;
    if (row->title) {
        CDialogInfo dlg;
        dlg.m_strCaption = QString::fromUtf8(row->title);
        dlg.m_strInfo = QString::fromUtf8(row->text);
        dlg.m_strHelpTopic = QString::fromUtf8(row->help);
        dlg.m_nIcon = CDialogInfo::kIconInformation;
        dlg.m_nInfoHeight = 100;
        if (dlg.DoModal() != ui::Answer::Ok)
            return;
    }
    int added = 0;
    {
        ui::WaitCursor wait;
        dao::Database db;
        try {
            db.Open(dao::CurrentDatabasePath());
        } catch (const dao::Error&) {
            ui::Message(QString::fromUtf8(row->notOpen));
            return;
        }
        db.BeginTrans();
        try {
            added = InsertPrepared(*m_kind);
            db.CommitTrans();
        } catch (const dao::Error& e) {
            db.Rollback();
            ui::Message(e.Description());
            return;
        }
    }
    if (m_kind->parentClass)
        FillList();
    RefreshAfterFill(true);
    if (!row->title)
        return;
    const QString text = added == 0   ? QStringLiteral("Done\nNo record has been inserted.")
                         : added == 1 ? QStringLiteral("Done\nA single record has been inserted.")
                                      : QStringLiteral("Done\n%1 records have been inserted").arg(added);
    ui::Message(text, ui::Buttons::Ok, ui::Icon::Information);
}

void CDefTermsFormView::RefreshAfterFill(bool toFirst)
{
    const int32_t id = !toFirst && !m_pSet->IsBOF() && !m_pSet->IsEOF()
                           ? m_pSet->GetFieldValue(QStringLiteral("ID")).ToLong() : -1;
    RefreshKeeping(id);
    CZelle hint;
    FillHint(hint);
    m_pDoc->UpdateAllViews(this, CH_COPY, &hint);
}
