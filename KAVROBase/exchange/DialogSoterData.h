// "Soil and Terrain - SOTER data": what the connected SOTER database holds about the
// terrain unit of the current plot, read only: the terrain's attributes with the meanings
// of their codes, and up to two terrain components with their number, proportion and
// sixteen attributes. The contents are read first (SoterDataContent), then laid out.
#pragma once

#include "platform/AccessReader.h"
#include "platform/DialogBase.h"

#include <QString>
#include <QVector>
#include <array>
#include <vector>

class QFont;
class QLineEdit;
class QLabel;

namespace exchange {

// One component attribute: its value and the meaning of the value ("" when none is shown).
struct SoterValue {
    QString value = QStringLiteral("--");
    QString meaning;
    bool codeMeaning = false;   // a meaning from [Codes] (widens the column), not a month
};

struct SoterComponent {
    QString link = QStringLiteral("--");
    QString number = QStringLiteral("--");
    QString proportion = QStringLiteral("--");
    bool hasData = false;
    std::array<SoterValue, 16> rows;
};

// Everything the dialog shows for one terrain link.
struct SoterDataContent {
    // MNEL, MXEL, SLOP, RELI, LNDF, RSLO, HYPS, DISS, LITH, WATE in the order of the rows.
    std::array<QString, 10> terrain;
    // Meanings of LNDF, RSLO, HYPS, DISS, LITH.
    std::array<QString, 5> meanings;
    std::vector<SoterComponent> components;   // 0 to 2
    QString error;                            // a read failure, shown once
};

// The labels and columns of the sixteen component attributes.
struct SoterAttribute {
    const char* label;
    const char* column;
};
extern const SoterAttribute kSoterComponentAttributes[16];

QString SoterMonthName(const QString& number);
SoterDataContent ReadSoterData(AccessDatabase& db, const QString& terrainLink);

class CDialogSOTER_Data : public ui::DialogBase {
    Q_OBJECT
public:
    explicit CDialogSOTER_Data(QWidget* parent = nullptr);
    ~CDialogSOTER_Data() override;

    QString m_strTerrainLink = QStringLiteral("--");
    AccessDatabase* m_pSoterDatabase = nullptr;   // not owned

    // For the tests: what the dialog read and made.
    const SoterDataContent& Content() const { return m_content; }
    QLineEdit* FixedEdit(int id) const;
    const std::vector<QLineEdit*>& CreatedEdits() const { return m_createdEdits; }
    const std::vector<QLabel*>& CreatedLabels() const { return m_createdLabels; }
    const std::vector<QLabel*>& CreatedDescriptions() const { return m_createdDescriptions; }

protected:
    void OnInitDialog() override;

private:
    // Builds one component's column with its values from x valueLeft (labels from 10 to
    // labelRight for the first); width is the running width of its code meanings.
    QFont CreatedFont() const;
    void AddColumn(const SoterComponent& c, int index, int labelRight, int valueLeft, int& nextId, int& width,
                   int& lastBottom);

    SoterDataContent m_content;
    std::vector<QLineEdit*> m_fixedEdits;
    std::vector<QLabel*> m_fixedMeanings;
    std::vector<QLineEdit*> m_createdEdits;
    std::vector<QLabel*> m_createdLabels;
    std::vector<QLabel*> m_createdDescriptions;
};

} // namespace exchange
