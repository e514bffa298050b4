#include "DialogSimulateSpecies.h"

#include "workspace/Workspace.h"

#include "dao/Database.h"
#include "dao/Error.h"
#include "dialogs/DialogSelectFile.h"
#include "functions/CommonFunctions.h"
#include "functions/RechenFunktionen.h"
#include "platform/Ansi.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "platform/Profile.h"
#include "schema/WorkNamesSet.h"
#include "services/StammDatenFunktionen.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

const char* const kSection = "SimulateSpecies";
const char* const kHeader = "//Parameter of simulation of species occurrence";
constexpr int kIdObservatories = 1366, kIdPlotSizes = 1367, kIdDate = 1002, kIdHelp = 9, kIdAddRow = 2108,
              kIdRemoveRow = 2109, kIdLoad = 5001, kIdSave = 5002, kMaxRows = 1000;

const QString kAnsiAdvice = QStringLiteral(
    "The current filter file probably contains UNICODE characters.\n"
    "Please save your file in ANSI-Format.\n"
    "For instance: The Microsoft Notepad-Editor will do this\n"
    "if you execute a 'Save as' action and choose the 'Code'-Option in\n"
    "the printer dialog.\n");

template <class W>
W* Place(QWidget* parent, int id, int l, int t, int r, int b)
{
    auto* w = new W(parent);
    if (id)
        w->setObjectName(QString::number(id));
    w->setGeometry(l, t, r - l, b - t);
    return w;
}

QLabel* Label(QWidget* parent, const QString& text, int l, int t, int r, int b)
{
    auto* w = Place<QLabel>(parent, 0, l, t, r, b);
    w->setText(text);
    return w;
}

QString Key(const char* stem, int row)
{
    return QString::fromLatin1(stem) + (row < 10 ? QStringLiteral("0") : QString()) + QString::number(row);
}

// The block of row a (1-based): 25 rows a column.
int Block(int a)
{
    return a <= 25 ? 0 : static_cast<int>(std::floor(a / 25.0 - 0.00001));
}

// The number at the start of a text, as the old reader took it ("0,5" gives 0).
double Leading(const QString& text)
{
    return CRechenFunktionen::TextToDouble(text.trimmed().section(u',', 0, 0));
}

} // namespace

CDialogSimulateSpecies::CDialogSimulateSpecies(QWidget* parent) : ui::DialogBase(parent)
{
    setWindowTitle(QStringLiteral("Simulation of species occurrence"));
}

CDialogSimulateSpecies::~CDialogSimulateSpecies() = default;

QString CDialogSimulateSpecies::DefaultFileName() const
{
    return QFileInfo(dao::CurrentDatabasePath()).absoluteDir().filePath(QStringLiteral("SimulateSpecies.txt"));
}

void CDialogSimulateSpecies::BuildFixedControls()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    setFont(font);
    m_pIntro = Place<QLabel>(this, 1095, 9, 4, 490, 60);
    m_pIntro->setWordWrap(true);
    m_pIntro->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label(this, QStringLiteral("Observ. ID"), 10, 62, 82, 78);
    m_pObservatories = Place<QComboBox>(this, kIdObservatories, 10, 78, 82, 100);
    Label(this, QStringLiteral("Plot size"), 86, 62, 182, 78);
    m_pPlotSizes = Place<QComboBox>(this, kIdPlotSizes, 86, 78, 182, 100);
    Label(this, QStringLiteral("[m\u00B2]"), 86, 100, 182, 114);
    Label(this, QStringLiteral("Date"), 186, 62, 264, 78);
    m_pDate = Place<QLineEdit>(this, kIdDate, 186, 79, 264, 99);
    Label(this, QStringLiteral("[yyyymmdd]"), 186, 100, 264, 114);
    Label(this, QStringLiteral("Species"), 12, 117, 180, 133);
    Label(this, QStringLiteral("Probability"), 187, 117, 260, 133);
    auto button = [this](int id, const QString& text, int l, int t, int r, int b) {
        auto* p = Place<QPushButton>(this, id, l, t, r, b);
        p->setText(text);
        p->setAutoDefault(false);
        return p;
    };
    connect(button(kIdAddRow, QStringLiteral("Add row"), 335, 62, 410, 85), &QPushButton::clicked, this,
            [this] { AddRow(); });
    connect(button(kIdRemoveRow, QStringLiteral("Remove row"), 335, 87, 410, 110), &QPushButton::clicked, this,
            [this] { RemoveRow(); });
    QPushButton* ok = button(ui::kIdOk, QStringLiteral("OK"), 415, 62, 490, 85);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CDialogSimulateSpecies::accept);
    connect(button(ui::kIdCancel, QStringLiteral("Cancel"), 415, 87, 490, 110), &QPushButton::clicked, this,
            &CDialogSimulateSpecies::reject);
    connect(button(kIdHelp, QStringLiteral("Help"), 415, 112, 490, 134), &QPushButton::clicked, this, [] {
        if (CWorkspace* app = CWorkspace::Get())
            app->ShowHelpTopic(QStringLiteral("SimulationOfSpeciesRecords.htm"));
    });
    connect(m_pObservatories, &QComboBox::activated, this,
            [this](int i) { SelectObservatory(m_pObservatories->itemText(i)); });
    connect(m_pPlotSizes, &QComboBox::activated, this,
            [this](int i) { m_PlotSize = CRechenFunktionen::TextToDouble(m_pPlotSizes->itemText(i)); });
    resize(500, 200);
}

int CDialogSimulateSpecies::ObservatoryIndex(const QString& id) const
{
    int index = m_pObservatories->findText(id, Qt::MatchExactly);
    if (index < 0)
        index = m_pObservatories->findText(QStringLiteral("-1"), Qt::MatchExactly);
    if (index < 0) {
        CStammDatenFunktionen::EnsureDefaultRecords();
        index = m_pObservatories->findText(QStringLiteral("-1"), Qt::MatchExactly);
    }
    return index;
}

void CDialogSimulateSpecies::SelectPlotSize(double size, bool orDefault)
{
    int index = m_pPlotSizes->findText(num::Format("%g", size), Qt::MatchExactly);
    if (index < 0 && orDefault)
        index = m_pPlotSizes->findText(QStringLiteral("0"), Qt::MatchExactly);
    m_pPlotSizes->setCurrentIndex(std::max(index, 0));
    m_PlotSize = CRechenFunktionen::TextToDouble(m_pPlotSizes->currentText());
}

void CDialogSimulateSpecies::OnInitDialog()
{
    if (m_built)
        return;
    m_built = true;
    BuildFixedControls();
    m_pIntro->setText(m_Intro);
    try {
        dao::Database db;
        db.Open(dao::CurrentDatabasePath(), false, true);
        dao::Recordset ids(&db);
        ids.Open(dao::dbOpenSnapshot, QStringLiteral("SELECT DISTINCT [KavObs] FROM [Plots]"));
        for (; !ids.IsEOF(); ids.MoveNext())
            m_pObservatories->addItem(ids.GetFieldValue(0).ToText());
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
    if (m_pObservatories->count() == 0) {
        ui::Message(QStringLiteral("Error 392872: No observatory available"));
        return;
    }
    m_hasObservatories = true;
    Profile profile;
    m_ObsID = profile.GetString(kSection, "ObsID", QStringLiteral("unknown"));
    m_PlotSize = CRechenFunktionen::TextToDouble(profile.GetString(kSection, "PlotSize", QStringLiteral("0")));
    m_Date = profile.GetString(kSection, "Date", m_Date);
    const int rows = profile.GetInt(kSection, "FieldsCount", 0);
    for (int n = 1; n <= rows; ++n) {
        if (!AddRow())
            break;
        QComboBox* list = m_rows.back().species;
        const int stored = profile.GetInt(kSection, Key("Species", n), 0);
        list->setCurrentIndex(stored < list->count() ? stored : 0);
        m_SpeciesNames[n - 1] = list->currentText();
        const QString p = profile.GetString(kSection, Key("Probability", n), QString());
        m_rows.back().probability->setText(p);
        m_Probabilities[n - 1] = Leading(p);
    }
    int index = ObservatoryIndex(m_ObsID);
    if (index < 0) {
        ui::Message(QStringLiteral("Error 659871: Something wrong with the observatory ID."));
        index = 0;
    }
    m_pObservatories->setCurrentIndex(index);
    m_ObsID = m_pObservatories->currentText();
    if (!CStammDatenFunktionen::ListPlotSizesOfObservatory(m_ObsID, m_pPlotSizes))
        return;
    SelectPlotSize(m_PlotSize, true);
    m_pLoad = Place<QPushButton>(this, kIdLoad, 335, 112, 371, 134);
    m_pLoad->setText(QStringLiteral("Load"));
    m_pLoad->setAutoDefault(false);
    connect(m_pLoad, &QPushButton::clicked, this, [this] { OnLoad(); });
    m_pSave = Place<QPushButton>(this, kIdSave, 374, 112, 410, 134);
    m_pSave->setText(QStringLiteral("Save"));
    m_pSave->setAutoDefault(false);
    connect(m_pSave, &QPushButton::clicked, this, [this] { OnSave(); });
    ToControls();
}

void CDialogSimulateSpecies::ToControls()
{
    if (m_pDate)
        m_pDate->setText(m_Date);
}

void CDialogSimulateSpecies::Resize(bool added)
{
    // After an addition the last row's column decides the width, after a removal its block.
    const int a = static_cast<int>(m_rows.size());
    const int k = Block(a);
    const int width = added ? std::max(500, 10 + 240 * k + 245) : a <= 25 ? 500 : 240 * k + 260;
    resize(width, a > 25 ? 795 : std::max(200, 25 * a + 170));
}

bool CDialogSimulateSpecies::AddRow()
{
    const int a = static_cast<int>(m_rows.size()) + 1;
    if (a > kMaxRows) {
        ui::Message(QStringLiteral("More than ") + QString::number(kMaxRows)
                    + QStringLiteral(" rows are not possible in the species area."));
        return false;
    }
    TakeRows();
    const int k = Block(a), c = a - 25 * k, x = 10 + 240 * k;
    Row row;
    row.species = Place<QComboBox>(this, a + 1999, x, 25 * c + 110, x + 170, 25 * c + 133);
    try {
        CWorkNamesSet names;
        names.m_strSort = QStringLiteral("[SpeciesName]");
        names.Open();
        CStammDatenFunktionen::FillComboWithTerms(row.species, &names);
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
    }
    row.species->setCurrentIndex(row.species->count() > 0 ? 0 : -1);
    row.probability = Place<QLineEdit>(this, a + 2999, x + 175, 25 * c + 110, x + 235, 25 * c + 130);
    row.probability->setAlignment(Qt::AlignRight);
    const int index = a - 1;
    connect(row.species, &QComboBox::activated, this, [this, index](int i) {
        if (index < m_SpeciesNames.size())
            m_SpeciesNames[index] = m_rows[static_cast<size_t>(index)].species->itemText(i);
    });
    connect(row.probability, &QLineEdit::editingFinished, this, [this, index] {
        if (index < m_Probabilities.size())
            m_Probabilities[index] = Leading(m_rows[static_cast<size_t>(index)].probability->text());
    });
    row.species->show();
    row.probability->show();
    m_rows.push_back(row);
    m_RowCount = a;
    m_SpeciesNames.append(QString());
    m_Probabilities.append(0.0);
    Resize(true);
    return true;
}

void CDialogSimulateSpecies::RemoveRow()
{
    if (m_rows.size() < 2)
        return;
    delete m_rows.back().species;
    delete m_rows.back().probability;
    m_rows.pop_back();
    m_RowCount = static_cast<int>(m_rows.size());
    m_SpeciesNames.removeLast();
    m_Probabilities.removeLast();
    Resize();
}

void CDialogSimulateSpecies::TakeRows()
{
    if (m_pDate)
        m_Date = m_pDate->text();
    for (size_t i = 0; i < m_rows.size(); ++i) {
        m_SpeciesNames[static_cast<qsizetype>(i)] = m_rows[i].species->currentText();
        m_Probabilities[static_cast<qsizetype>(i)] = Leading(m_rows[i].probability->text());
    }
}

QComboBox* CDialogSimulateSpecies::SpeciesList(int row) const
{
    return row >= 0 && row < static_cast<int>(m_rows.size()) ? m_rows[static_cast<size_t>(row)].species : nullptr;
}

QLineEdit* CDialogSimulateSpecies::ProbabilityEdit(int row) const
{
    return row >= 0 && row < static_cast<int>(m_rows.size()) ? m_rows[static_cast<size_t>(row)].probability : nullptr;
}

void CDialogSimulateSpecies::SelectObservatory(const QString& id)
{
    const QString previous = m_ObsID;
    QString chosen = id;
    if (!CStammDatenFunktionen::ListPlotSizesOfObservatory(chosen, m_pPlotSizes)) {
        int back = m_pObservatories->findText(previous, Qt::MatchExactly);
        chosen = m_pObservatories->itemText(std::max(back, 0));
        CStammDatenFunktionen::ListPlotSizesOfObservatory(chosen, m_pPlotSizes);
    }
    m_pObservatories->setCurrentIndex(std::max(m_pObservatories->findText(chosen, Qt::MatchExactly), 0));
    m_ObsID = chosen;
    SelectPlotSize(m_PlotSize, true);
}

bool CDialogSimulateSpecies::WriteFile(const QString& path)
{
    if (m_rows.empty())
        return true;
    TakeRows();
    AnsiWriter out(path);
    if (!out.Open()) {
        ui::Message(out.ErrorString());
        return false;
    }
    out.WriteLine(QString::fromLatin1(kHeader));
    out.WriteLine(QStringLiteral("ObsID: ") + m_ObsID);
    out.WriteLine(QStringLiteral("PlotSize: ") + num::Format("%g", m_PlotSize));
    out.WriteLine(QStringLiteral("Date: ") + m_Date);
    for (int i = 0; i < m_RowCount; ++i)
        out.WriteLine(m_SpeciesNames.value(i) + u';' + num::Format("%g", m_Probabilities.value(i)));
    if (!out.Close()) {
        ui::Message(out.ErrorString());
        return false;
    }
    return true;
}

void CDialogSimulateSpecies::OnSave()
{
    Profile profile;
    CDialogSelectFile choose;
    choose.m_strCaption = QStringLiteral("Select or create a file for output");
    choose.m_strInfo = QStringLiteral("Please type in or select a file name into which the data can be stored. "
                                      "If the file name doesn't exit then a new file will be created. "
                                      "The output format is a csv file. The separator is the semicolon ';'");
    choose.m_strFileName = profile.GetString(kSection, "SaveFileName", DefaultFileName());
    choose.m_bMustExist = false;
    for (;;) {
        if (choose.DoModal() != ui::Answer::Ok)
            return;
        if (!QFileInfo::exists(choose.m_strFileName))
            break;
        if (ui::Message(QStringLiteral("Caution: A file with this name already exists!\n"
                                       "The content of the file will be overwritten.\n"
                                       "A backup file will be created.\n"
                                       "Press [Ok] to continue or cancel and try with another file name."),
                        ui::Buttons::OkCancel)
            == ui::Answer::Ok) {
            QString backup;
            if (!CCommonFunctions::RenameToBackup(choose.m_strFileName, backup))
                return;
            break;
        }
    }
    profile.WriteString(kSection, "SaveFileName", choose.m_strFileName);
    if (m_rows.empty())
        return;
    if (WriteFile(choose.m_strFileName))
        ui::Message(QStringLiteral("Done"), ui::Buttons::Ok, ui::Icon::None, QStringLiteral("Save simulation parameter"));
}

void CDialogSimulateSpecies::OnLoad()
{
    Profile profile;
    CDialogSelectFile choose;
    choose.m_strCaption = QStringLiteral("Select a file for input");
    choose.m_strInfo = QStringLiteral("Please type in or select a csv-file name in which the data is stored. "
                                      "The separator is the semicolon ';'");
    choose.m_strFileName = profile.GetString(kSection, "SaveFileName", DefaultFileName());
    if (choose.DoModal() != ui::Answer::Ok)
        return;
    profile.WriteString(kSection, "SaveFileName", choose.m_strFileName);
    LoadFile(choose.m_strFileName);
}

bool CDialogSimulateSpecies::LoadFile(const QString& path)
{
    AnsiReader in(path);
    if (!QFileInfo::exists(path) || !in.Open()) {
        ui::Message(QStringLiteral("Error 247749: File ") + path + QStringLiteral(" does not exist!"));
        return false;
    }
    QString obs, date;
    double size = 0.0;
    QStringList names;
    QList<double> probabilities;
    const QString header = QString::fromLatin1(kHeader);
    for (int number = 1;; ++number) {
        QString line;
        const AnsiReader::Status status = in.ReadLine(line);
        if (status == AnsiReader::Status::End)
            break;
        if (status == AnsiReader::Status::Failed) {
            ui::Message(QStringLiteral("Error 247750: Something wrong with file ") + path);
            return false;
        }
        if (status == AnsiReader::Status::Encoding) {
            ui::Message(in.ErrorString());
            return false;
        }
        const bool species = number > 4;
        if (status == AnsiReader::Status::Unicode) {
            ui::Message((number == 1   ? QStringLiteral("Error 247751: KAVROBase expects the filter file in ANSI-Format.\n")
                         : !species    ? QStringLiteral("Error 247754: KAVROBase expects the filter file in ANSI-Format.\n")
                                       : QStringLiteral("Error 247757: KAVROBase expects the filter file in ANSI-Format.\n"))
                        + kAnsiAdvice);
            if (species)
                ui::Message(QStringLiteral("Canceled"));
            return false;
        }
        if (status == AnsiReader::Status::TooLong) {
            ui::Message(number == 1 ? QStringLiteral("Error 247752: The file contains lines with more than 1000 characters.\n"
                                                     "KAVROBase cannot interpret such long lines.")
                        : !species ? QStringLiteral("Error 247755: The file contains lines with more than 1000 characters.\n"
                                                    "KAVROBase cannot interpret such long lines.")
                                   : QStringLiteral("Error 247758: The filter file contains lines with more than 1000 "
                                                    "characters.\nKAVROBase cannot interpret such long lines."));
            if (species)
                ui::Message(QStringLiteral("Canceled"));
            return false;
        }
        if (number == 1) {
            if (!header.startsWith(line)) {
                ui::Message(QStringLiteral("KAVROBase cannot interpret the content."));
                return false;
            }
        } else if (number == 2) {
            if (!line.startsWith(QLatin1String("ObsID: "))) {
                ui::Message(QStringLiteral("Error 247756: The file contains no second line beginning with 'ObsID: '.\n"
                                           "KAVROBase cannot interpret the content in this case."));
                return false;
            }
            obs = line.mid(7);
        } else if (number == 3) {
            if (!line.startsWith(QLatin1String("PlotSize: "))) {
                ui::Message(QStringLiteral("KAVROBase cannot interpret the content in this case."));
                return false;
            }
            size = Leading(line.mid(10));
        } else if (number == 4) {
            if (!line.startsWith(QLatin1String("Date: "))) {
                ui::Message(QStringLiteral("Error 247756: The file contains no fourth line beginning with 'Date: '.\n"
                                           "KAVROBase cannot interpret the content in this case."));
                return false;
            }
            date = line.mid(6);
        } else {
            const QString t = line.trimmed();
            if (t.isEmpty())
                continue;
            const qsizetype semicolon = t.indexOf(u';');
            names << (semicolon < 0 ? t : t.left(semicolon));
            probabilities << (semicolon < 0 ? 0.0 : Leading(t.mid(semicolon + 1)));
        }
    }
    // The file is read: its values replace the present ones.
    while (!m_rows.empty()) {
        delete m_rows.back().species;
        delete m_rows.back().probability;
        m_rows.pop_back();
    }
    m_SpeciesNames.clear();
    m_Probabilities.clear();
    m_RowCount = 0;
    Resize();
    int index = ObservatoryIndex(obs);
    if (index < 0) {
        ui::Message(QStringLiteral("Error 986521: Something wrong with the observatory ID."));
        index = 0;
    }
    m_pObservatories->setCurrentIndex(index);
    m_ObsID = m_pObservatories->currentText();
    CStammDatenFunktionen::ListPlotSizesOfObservatory(m_ObsID, m_pPlotSizes);
    int sizeIndex = m_pPlotSizes->findText(num::Format("%g", size), Qt::MatchExactly);
    if (sizeIndex < 0)
        sizeIndex = m_pPlotSizes->findText(QStringLiteral("0"), Qt::MatchExactly);
    if (sizeIndex < 0) {
        ui::Message(QStringLiteral("Error 283987: Something wrong with the plot size."));
        sizeIndex = 0;
    }
    m_pPlotSizes->setCurrentIndex(sizeIndex);
    m_PlotSize = CRechenFunktionen::TextToDouble(m_pPlotSizes->currentText());
    m_Date = date;
    m_pDate->setText(date);
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (!AddRow())
            break;
        QComboBox* list = m_rows.back().species;
        int pick = list->findText(names[i], Qt::MatchExactly);
        if (pick < 0)
            pick = list->findText(QStringLiteral("unspecified"), Qt::MatchExactly);
        list->setCurrentIndex(std::max(pick, 0));
        m_rows.back().probability->setText(num::Format("%g", probabilities[i]));
        m_SpeciesNames[i] = list->currentText();
        m_Probabilities[i] = probabilities[i];
    }
    return true;
}

bool CDialogSimulateSpecies::OnOK()
{
    TakeRows();
    if (m_Date.size() > 8) {
        ui::Message(QStringLiteral("The date exceeds the feasible number of maximal 8 characters.\n"
                                   "Change the entry, please."));
        return false;
    }
    if (m_pObservatories)
        m_ObsID = m_pObservatories->currentText();
    if (m_pPlotSizes && m_pPlotSizes->currentIndex() >= 0)
        m_PlotSize = CRechenFunktionen::TextToDouble(m_pPlotSizes->currentText());
    Profile profile;
    profile.WriteString(kSection, "ObsID", m_ObsID);
    profile.WriteString(kSection, "PlotSize", num::Format("%g", m_PlotSize));
    profile.WriteString(kSection, "Date", m_Date);
    profile.WriteInt(kSection, "FieldsCount", m_RowCount);
    for (int n = 1; n <= m_RowCount; ++n) {
        profile.WriteInt(kSection, Key("Species", n), m_rows[static_cast<size_t>(n - 1)].species->currentIndex());
        profile.WriteString(kSection, Key("Probability", n), m_rows[static_cast<size_t>(n - 1)].probability->text());
    }
    return true;
}
