// Leaving the co-ordinate fields: each case types one text into one field of a group
// that shows a known value and checks what the group holds afterwards.
#include "views/PlotCoordinates.h"

#include "support/ScopedScriptedHost.h"

#include "framework/DataExchange.h"

#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace plotcoord;

namespace {

enum FieldKind { kDec, kLetter, kDeg, kMin, kSec, kTh };

struct Form {
    QWidget root;
    CoordGroup g;
    explicit Form(bool longitude, double value)
    {
        g.longitude = longitude;
        const int ids[6] = {1010, 1011, 1012, 1013, 1014, 1015};
        g.decimalId = ids[0];
        g.letterId = ids[1];
        g.degreesId = ids[2];
        g.minutesId = ids[3];
        g.secondsId = ids[4];
        g.thousandthsId = ids[5];
        for (int id : ids) {
            auto* e = new QLineEdit(&root);
            SetControlId(e, id);
        }
        g.SetFromValue(value);
        ShowGroup(&root, g);
    }
    int Id(FieldKind k) const
    {
        const int ids[6] = {g.decimalId, g.letterId, g.degreesId, g.minutesId, g.secondsId, g.thousandthsId};
        return ids[k];
    }
    QString Text(FieldKind k) const { return qobject_cast<QLineEdit*>(FindControl(&root, Id(k)))->text(); }
    bool Leave(FieldKind k, const QString& typed, bool changed = true)
    {
        qobject_cast<QLineEdit*>(FindControl(&root, Id(k)))->setText(typed);
        const double b = g.Bound();
        switch (k) {
        case kDec: return KillFocusDecDeg(false, &root, changed, -b, b, g);
        case kLetter: return KillFocusOrientation(&root, changed, g);
        case kDeg: return KillFocusDegMinSec(Id(k), &root, changed, 0, int(b), g);
        case kMin:
        case kSec: return KillFocusDegMinSec(Id(k), &root, changed, 0, 59, g);
        case kTh: return KillFocusSecFraction(&root, changed, g);
        }
        return false;
    }
    // decimal|letter|degrees|minutes|seconds|thousandths, as the members hold them.
    QString State() const
    {
        return g.decimal + u'|' + g.letter + u'|' + QString::number(g.degrees) + u'|' + QString::number(g.minutes)
               + u'|' + QString::number(g.seconds) + u'|' + g.thousandths;
    }
};

} // namespace

TEST(PlotCoordinates, LeavingAFieldChecksItAndRecomputesTheOtherForm)
{
    struct Case {
        bool longitude;
        double start;
        FieldKind field;
        const char* typed;
        bool accepted;
        const char* state;     // afterwards
        const char* message;   // nullptr: none
    };
    const Case cases[] = {
        {false, 10.0, kDec, "47,5", true, "47.5000000|N|47|30|0|000", nullptr},
        {true, 10.0, kDec, "-0.5", true, "-0.5000000|W|0|30|0|000", nullptr},
        {false, 10.0, kDec, "0", true, "0.0000000||0|0|0|000", nullptr},
        {false, 10.0, kDec, "12abc", true, "12.0000000|N|12|0|0|000", nullptr},
        {false, 10.0, kDec, "", false, "10.0000000|N|10|0|0|000",
         "Inadmissible degree value: \nAdmissible range is [-90.0,90.0]"},
        {false, 10.0, kDec, "abc", false, "10.0000000|N|10|0|0|000",
         "Inadmissible degree value: abc\nAdmissible range is [-90.0,90.0]"},
        {false, 10.0, kDec, "91", false, "10.0000000|N|10|0|0|000", "Input is not a valid value between -90.0 and 90.0.\n"},
        {true, 10.0, kDec, "181", false, "10.0000000|E|10|0|0|000", "Input is not a valid value between -180.0 and 180.0.\n"},
        {true, 10.0, kDec, "120", true, "120.0000000|E|120|0|0|000", nullptr},
        {false, 10.0, kDeg, "007", true, "7.0000000|N|7|0|0|000", nullptr},
        {false, 10.0, kDeg, "-5", false, "10.0000000|N|10|0|0|000", "Inadmissible degree value: -5\nAdmissible range is [0,90]"},
        {false, 10.0, kDeg, "x", false, "10.0000000|N|10|0|0|000", "Please enter an integer between 0 and 90."},
        {false, 90.0, kMin, "30", false, "90.0000000|N|90|0|0|000", "Input is not a valid value between -90.0 and 90.0.\n"},
        {false, 80.5, kDeg, "90", false, "80.5000000|N|80|30|0|000", "Input is not a valid value between -90.0 and 90.0.\n"},
        {true, 179.0, kSec, "1", true, "179.0002778|E|179|0|1|000", nullptr},
        {false, 10.0, kMin, "60", false, "10.0000000|N|10|0|0|000", "Inadmissible degree value: 60\nAdmissible range is [0,59]"},
        {false, 10.0, kTh, "5", true, "10.0000014|N|10|0|0|005", nullptr},
        {false, 10.0, kTh, "1000", false, "10.0000000|N|10|0|0|000", "Inadmissible degree value: 1000\nAdmissible range is [000,999]"},
        {false, 10.0, kTh, "-1", false, "10.0000000|N|10|0|0|000", "Inadmissible degree value: -1\nAdmissible range is [000,999]"},
        {false, 10.0, kTh, "abc", false, "10.0000000|N|10|0|0|000", "Please enter an integer between 000 and 999."},
        {false, 10.0, kLetter, "", true, "10.0000000|N|10|0|0|000", nullptr},
        {false, 10.0, kLetter, "s", true, "-10.0000000|S|10|0|0|000", nullptr},
        {false, 10.0, kLetter, "south", true, "-10.0000000|S|10|0|0|000", nullptr},
        {false, 10.0, kLetter, "E", false, "10.0000000|N|10|0|0|000", "Valid input only N and S."},
    };
    for (const Case& c : cases) {
        test::ScopedScriptedHost host;
        Form f(c.longitude, c.start);
        EXPECT_EQ(f.Leave(c.field, QString::fromLatin1(c.typed)), c.accepted) << c.typed;
        EXPECT_EQ(f.State(), c.state) << c.typed;
        EXPECT_EQ(host->Texts(), c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList{}) << c.typed;
        if (c.accepted) {
            EXPECT_EQ(f.Text(kDec), f.g.decimal) << c.typed;   // the controls show the members
        }
    }
}

TEST(PlotCoordinates, AnUnchangedFormChecksNothing)
{
    test::ScopedScriptedHost host;
    Form f(false, 10.0);
    EXPECT_TRUE(f.Leave(kDec, "95", false));
    EXPECT_TRUE(f.Leave(kDeg, "x", false));
    EXPECT_TRUE(host->Texts().isEmpty());
    EXPECT_EQ(f.g.decimal, "10.0000000");
    // Forced (the save), the typed text is checked all the same.
    EXPECT_FALSE(KillFocusDecDeg(true, &f.root, false, -90, 90, f.g));
}

TEST(PlotCoordinates, InclinationInDegreesAndPercent)
{
    EXPECT_DOUBLE_EQ(InclinationPercentFromDegrees(45), 100.0);
    EXPECT_DOUBLE_EQ(InclinationPercentFromDegrees(82), 1000.0);
    EXPECT_NEAR(InclinationPercentFromDegrees(81), 631.375151, 1e-6);
    EXPECT_DOUBLE_EQ(InclinationDegreesFromPercent(100), 45.0);
    EXPECT_DOUBLE_EQ(InclinationPercentFromDegrees(0), 0.0);
}
