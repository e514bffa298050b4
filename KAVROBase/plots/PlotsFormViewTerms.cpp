// The term fields of the plots form: the short descriptions of landscapes, landscape,
// slope and small-scale elements, which dimensions an element has, the topic that narrows
// the landscape elements, the slope pictures and what a new selection of a list does.
#include "PlotsFormView.h"

#include "PlotPictures.h"

#include "dao/Error.h"
#include "functions/CommonFunctions.h"
#include "platform/Host.h"
#include "schema/PlotsSet.h"
#include "services/StammDatenFunktionen.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace {

enum TermSetIndex { kLandscapesSet = 6, kLndscpElementsSet = 7, kSmallscaleElementsSet = 8, kSlopeElementsSet = 9 };

struct LookUpTexts {
    QString notFoundBefore;
    QString notFoundAfter;
    QString noDefault;
};

// The description of a term in its table, else of the table's "unknown" record.
QString LookUp(dao::Recordset& set, const QString& term, const LookUpTexts& texts, bool* dims[4])
{
    auto take = [&] {
        if (dims) {
            const char* columns[4] = {"[Height]", "[Width]", "[Depth]", "[Diameter]"};
            for (int i = 0; i < 4; ++i)
                *dims[i] = set.GetFieldValue(QString::fromLatin1(columns[i])).ToBool();
        }
        return set.GetFieldValue(QStringLiteral("[ShortDescription]")).ToText();
    };
    if (set.FindFirst(QStringLiteral("[EnglishTerm]=") + dao::QuoteText(term)))
        return take();
    ui::Message(texts.notFoundBefore + term + texts.notFoundAfter);
    if (set.FindFirst(QStringLiteral("[EnglishTerm]='unknown'")))
        return take();
    ui::Message(texts.noDefault);
    return CCommonFunctions::kErrorCase;
}

void SetMemo(QWidget* w, const QString& text)
{
    if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        const QSignalBlocker block(m);
        m->setPlainText(text);
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(text);
        e->setCursorPosition(0);   // a long text shows its start
    }
}

} // namespace

QString CPlotsFormView::LandscapeDescription(const QString& term)
{
    try {
        return LookUp(*m_termSets[kLandscapesSet], term,
                      {QStringLiteral("Error 404076: The term of landscape "), QStringLiteral(" couldn't be found."),
                       QStringLiteral("Error 404073: No default record in table [Landscapes]")},
                      nullptr);
    } catch (const dao::Error& e) {
        ui::Message(QStringLiteral("Error 854689\n") + e.Description() + QStringLiteral("\n")
                    + QStringLiteral("There is something wrong with the Landscape term: ") + term);
        return QString();
    }
}

QString CPlotsFormView::LandscapeElementDescription(const QString& term, bool& height, bool& width, bool& depth,
                                                    bool& diameter)
{
    try {
        dao::Recordset& set = *m_termSets[kLndscpElementsSet];
        if (!set.m_strFilter.isEmpty()) {
            set.m_strFilter.clear();
            set.Requery();
        }
        bool* dims[4] = {&height, &width, &depth, &diameter};
        return LookUp(set, term,
                      {QStringLiteral("Error 404052: The landscape element '"), QStringLiteral("' couldn't be found."),
                       QStringLiteral("Error 404053: No default record in table [LndscpElements]")},
                      dims);
    } catch (const dao::Error& e) {
        ui::Message(QStringLiteral("Error 898628\n") + e.Description() + QStringLiteral("\n")
                    + QStringLiteral("There is something wrong with the Landscape element: ") + term);
        return QString();
    }
}

QString CPlotsFormView::SmallscaleElementDescription(const QString& term, bool& height, bool& width, bool& depth,
                                                     bool& diameter)
{
    bool* dims[4] = {&height, &width, &depth, &diameter};
    return LookUp(*m_termSets[kSmallscaleElementsSet], term,
                  {QStringLiteral("Error 404062: The smallscale element "), QStringLiteral("couldn't be found."),
                   QStringLiteral("Error 404063: No default record in table [SmallscaleElements]")},
                  dims);
}

QString CPlotsFormView::SlopeElementDescription(const QString& term)
{
    return LookUp(*m_termSets[kSlopeElementsSet], term,
                  {QStringLiteral("Error 404072: The slope element "), QStringLiteral("couldn't be found."),
                   QStringLiteral("Error 404173: No default record in table [SlopeElements]")},
                  nullptr);
}

void CPlotsFormView::ShowDimensionRules(bool landscape, bool height, bool width, bool depth, bool diameter)
{
    const int ids[2][4] = {{IDC_LNDSCP_HEIGHT, IDC_LNDSCP_WIDTH, IDC_LNDSCP_DEPTH, IDC_LNDSCP_DIAMETER},
                           {IDC_SMALLSC_HEIGHT, IDC_SMALLSC_WIDTH, IDC_SMALLSC_DEPTH, IDC_SMALLSC_DIAMETER}};
    const bool applies[4] = {height, width, depth, diameter};
    for (int i = 0; i < 4; ++i)
        if (auto* e = qobject_cast<QLineEdit*>(GetDlgItem(ids[landscape ? 0 : 1][i])))
            e->setReadOnly(!applies[i]);
}

// The term fields of a record: landscape, elements with their dimension rules, slope terms.
void CPlotsFormView::ShowTermFields(CPlotsSet& set)
{
    auto listed = [this](const QString& value, const char* label, int id) {
        return CCommonFunctions::CheckComboBoxValue(value, QString::fromLatin1(label), *Combo(id), true);
    };
    m_strLandscape = listed(set.m_Landscape, "Landscape", IDC_LANDSCAPE) ? set.m_Landscape.trimmed()
                                                                          : QStringLiteral("unknown");
    m_keptLandscape = m_strLandscape;
    m_strNotesLandscape = set.m_NotesLandscape;
    m_strLandscapeDescription = LandscapeDescription(m_strLandscape);

    m_strLndscpElement = set.m_LndscpEl_ETerm.trimmed();
    QComboBox* elements = Combo(IDC_LNDSCP_ELEMENT);
    if (elements->findText(m_strLndscpElement, Qt::MatchFixedString) < 0) {
        m_strTopic = QStringLiteral("All");
        m_keptTopic = m_strTopic;
        Combo(IDC_TOPIC)->setCurrentIndex(Combo(IDC_TOPIC)->findText(m_strTopic));
        CStammDatenFunktionen::FillComboWithTerms(elements, m_termSets[kLndscpElementsSet].get());
        if (elements->findText(m_strLndscpElement, Qt::MatchFixedString) < 0)
            m_strLndscpElement = QStringLiteral("unknown");
    }
    m_keptLndscpElement = m_strLndscpElement;
    bool h = true, w = true, d = true, dia = true;
    m_strLndscpElementDescription = LandscapeElementDescription(m_strLndscpElement, h, w, d, dia);
    ShowDimensionRules(true, h, w, d, dia);
    m_dLndscpEl = {set.m_LndscpEl_Height, set.m_LndscpEl_Width, set.m_LndscpEl_Depth, set.m_LndscpEl_Diameter};

    m_strSmallscElement = set.m_SmallscEl_ETerm;
    m_keptSmallscElement = m_strSmallscElement;
    h = w = d = dia = true;
    m_strSmallscElementDescription = SmallscaleElementDescription(m_strSmallscElement, h, w, d, dia);
    ShowDimensionRules(false, h, w, d, dia);
    m_dSmallscEl = {set.m_SmallscEl_height, set.m_SmallscEl_width, set.m_SmallscEl_depth, set.m_SmallscEl_diameter};
    m_strNotesSmallscEl = set.m_NotesSmallscEl;
    m_strSlopeElement = set.m_SlopeEl_ETerm;
    m_keptSlopeElement = m_strSlopeElement;
    m_strSlopeElementDescription = SlopeElementDescription(m_strSlopeElement);

    m_strSlopePosition = listed(set.m_SlopePosition, "Slope position", IDC_SLOPE_POSITION) ? set.m_SlopePosition.trimmed()
                                                                                          : QStringLiteral("unknown");
    SetPicture(IDC_PICTURE_POSITION, plotpictures::SlopePositionIconId(m_strSlopePosition));
    m_strSlopeComplexity = listed(set.m_SlopeComplexity, "Slope complexity", IDC_SLOPE_COMPLEXITY)
                               ? set.m_SlopeComplexity.trimmed() : QStringLiteral("unknown");
    SetPicture(IDC_PICTURE_COMPLEXITY, plotpictures::SlopeComplexityIconId(m_strSlopeComplexity));
    m_strSlopeShape = listed(set.m_SlopeShape, "Slope shape", IDC_SLOPE_SHAPE) ? set.m_SlopeShape.trimmed()
                                                                               : QStringLiteral("unknown");
    SetPicture(IDC_PICTURE_SHAPE, plotpictures::SlopeShapeIconId(m_strSlopeShape));
}

void CPlotsFormView::OnListSelection(int id)
{
    QComboBox* c = Combo(id);
    if (!c)
        return;
    const QString text = c->currentText();
    switch (id) {
    case IDC_KAVOBS:
        if (text == m_keptKavObs)
            return;
        m_keptKavObs = m_strKavObs = text;
        m_strObservatoryName = CStammDatenFunktionen::ObservatoryName(text);
        SetMemo(GetDlgItem(IDC_OBSERVATORY_NAME), m_strObservatoryName);
        break;
    case IDC_LANDSCAPE:
        if (text == m_keptLandscape)
            return;
        m_keptLandscape = m_strLandscape = text;
        m_strLandscapeDescription = LandscapeDescription(text);
        SetMemo(GetDlgItem(IDC_LANDSCAPE_DESCRIPTION), m_strLandscapeDescription);
        break;
    case IDC_TOPIC: {
        m_keptTopic = m_strTopic = text;
        QComboBox* elements = Combo(IDC_LNDSCP_ELEMENT);
        CStammDatenFunktionen::FillComboWithTerms(elements, m_termSets[kLndscpElementsSet].get(), text);
        int index = elements->findText(m_keptLndscpElement, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        if (index < 0) {
            CStammDatenFunktionen::FillComboWithTerms(elements, m_termSets[kLndscpElementsSet].get());
            index = elements->findText(m_keptLndscpElement, Qt::MatchFixedString | Qt::MatchCaseSensitive);
            if (index < 0)
                index = elements->findText(QStringLiteral("unknown"), Qt::MatchFixedString);
        }
        elements->setCurrentIndex(index);
        OnListSelection(IDC_LNDSCP_ELEMENT);
        return;
    }
    case IDC_LNDSCP_ELEMENT:
    case IDC_SMALLSC_ELEMENT: {
        const bool landscape = id == IDC_LNDSCP_ELEMENT;
        QString& kept = landscape ? m_keptLndscpElement : m_keptSmallscElement;
        if (text == kept)
            return;
        kept = text;
        (landscape ? m_strLndscpElement : m_strSmallscElement) = text;
        bool h = true, w = true, d = true, dia = true;
        QString& description = landscape ? m_strLndscpElementDescription : m_strSmallscElementDescription;
        description = landscape ? LandscapeElementDescription(text, h, w, d, dia)
                                : SmallscaleElementDescription(text, h, w, d, dia);
        SetMemo(GetDlgItem(landscape ? IDC_LNDSCP_ELEMENT_DESCRIPTION : IDC_SMALLSC_ELEMENT_DESCRIPTION), description);
        ShowDimensionRules(landscape, h, w, d, dia);
        std::array<double, 4>& dims = landscape ? m_dLndscpEl : m_dSmallscEl;
        dims = {0.0, 0.0, 0.0, 0.0};
        const int ids[2][4] = {{IDC_LNDSCP_HEIGHT, IDC_LNDSCP_WIDTH, IDC_LNDSCP_DEPTH, IDC_LNDSCP_DIAMETER},
                               {IDC_SMALLSC_HEIGHT, IDC_SMALLSC_WIDTH, IDC_SMALLSC_DEPTH, IDC_SMALLSC_DIAMETER}};
        for (int fid : ids[landscape ? 0 : 1])
            SetMemo(GetDlgItem(fid), QStringLiteral("0"));
        break;
    }
    case IDC_SLOPE_ELEMENT:
        if (text == m_keptSlopeElement)
            return;
        m_keptSlopeElement = m_strSlopeElement = text;
        m_strSlopeElementDescription = SlopeElementDescription(text);
        SetMemo(GetDlgItem(IDC_SLOPE_ELEMENT_DESCRIPTION), m_strSlopeElementDescription);
        break;
    case IDC_SLOPE_COMPLEXITY:
    case IDC_SLOPE_SHAPE:
    case IDC_SLOPE_POSITION:
        (id == IDC_SLOPE_COMPLEXITY ? m_strSlopeComplexity : id == IDC_SLOPE_SHAPE ? m_strSlopeShape
                                                                                  : m_strSlopePosition) = text;
        ShowSlopePicture(id);
        break;
    default:
        break;
    }
    SetModified(true, false);
}
