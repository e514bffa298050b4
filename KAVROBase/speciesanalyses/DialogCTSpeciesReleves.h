// Options of the cross table of species versus relevés: the level, the cell content,
// Preview and four check boxes (order, orientation, authors, accepted species). While the
// user chooses, the dialog explains the choice, rewrites the check boxes' captions, keeps
// a one-line summary and shows a sample of the table beside the controls.
#pragma once

#include "CrossTableSample.h"

#include "platform/DialogBase.h"
#include "tableau/Tableau.h"

#include <QRect>
#include <QSize>

#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;

class CDialogCTSpeciesReleves : public ui::DialogBase {
    Q_OBJECT
public:
    explicit CDialogCTSpeciesReleves(QWidget* parent = nullptr);
    ~CDialogCTSpeciesReleves() override;

    QString m_strTitle;
    QString m_strLabelOne, m_strLabelTwo;
    const CTableau* m_pListOne = nullptr;   // cells (i, 0), i < m_nListOne
    int m_nListOne = 0;
    const CTableau* m_pListTwo = nullptr;
    int m_nListTwo = 0;
    int m_nFieldOne = -1;
    int m_nFieldTwo = -1;
    QString m_strFieldTwo;
    int m_bPreview = 0;
    int m_bCheckOne = 0;        // relevés by plot number and date
    int m_bCheckTwo = 0;        // items in rows
    int m_bCheckThree = 0;      // names with authors
    int m_bCheckFour = 0;       // only accepted species
    QString m_strInfoGeneral, m_strInfoOne, m_strInfoTwo;
    QString m_strCaptionPreview = QStringLiteral("Preview");
    QString m_strCaptionOne = QStringLiteral("Checkbox one");
    QString m_strCaptionTwo = QStringLiteral("Checkbox two");
    QString m_strCaptionThree = QStringLiteral("Checkbox three");
    QString m_strCaptionFour = QStringLiteral("Checkbox four");
    QString m_strSummary;

    // Rewrites texts, captions, summary and the sample; fromControl after a user's change.
    void UpdatePreview(bool fromControl);
    // The sample lines of a level and cell content text (header, relevés, statistics);
    // empty when the pair is not recognised.
    static QStringList SampleLines(const QString& level, const QString& content, bool plotNumberFirst,
                                   bool withAuthors = false, bool onlyAccepted = false);
    // The window size of a combination (content 0 presence .. 4 cover and abundance).
    static QSize WindowSize(speciesanalyses::SampleLevel level, int content, bool plotNumberFirst, bool itemsInRows,
                            bool withAuthors);
    // The laid-out sample cells (dialog co-ordinates), rows -1 .. SampleRows() - 1.
    const CTableau& SampleTable() const { return m_sample; }
    int SampleRows() const { return m_sampleRows; }
    int SampleColumns() const { return m_sampleColumns; }
    // Whether the sample (rather than the schematic picture) is shown.
    bool SampleShown() const { return m_bSampleShown; }
    QComboBox* ListOne() const { return m_pListOneBox; }
    QComboBox* ListTwo() const { return m_pListTwoBox; }
    QCheckBox* Check(int index) const { return m_pChecks[index]; }   // 0 Preview, 1..4

protected:
    void OnInitDialog() override;
    void ToControls() override;
    bool OnOK() override;

private:
    // Lays the lines out as cells (mirrored when items go in rows); the sample's extent.
    QRect LayOutSample(const QStringList& lines, speciesanalyses::SampleLevel level, bool pair, int nameSpace);
    void DrawSample();
    void ShowPicture();

    QComboBox* m_pListOneBox = nullptr;
    QComboBox* m_pListTwoBox = nullptr;
    QCheckBox* m_pChecks[5] = {};
    QLabel* m_pInfoGeneral = nullptr;
    QLabel* m_pInfoOne = nullptr;
    QLabel* m_pInfoTwo = nullptr;
    QLabel* m_pLabelOne = nullptr;
    QLabel* m_pLabelTwo = nullptr;
    QLabel* m_pPicture = nullptr;
    QLabel* m_pSample = nullptr;
    bool m_bSampleShown = false;
    CTableau m_sample;
    int m_sampleRows = 0, m_sampleColumns = 0;
    bool m_sampleUpwards = true;   // the heads of row 0 read upwards
    bool m_bFilling = false;
};
