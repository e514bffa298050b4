// The rules by which one field of a found goal record is decided.
#include "merge/RecordMerge.h"

#include <gtest/gtest.h>

using merge::DecideField;
using merge::FieldDecision;
using merge::FieldRule;

namespace {

// Builds a rule in which only type and default vary; name and size are the same for all, and 20
// characters are enough for every text used here. The default's text form is filled only when
// there is a real default, so a Null default leaves it empty.
FieldRule Rule(short type, dao::Value defaultValue)
{
    FieldRule r;
    r.name = "F";
    r.type = type;
    r.size = 20;
    r.defaultValue = defaultValue;
    r.defaultText = defaultValue.IsEmptyOrNull() ? QString() : defaultValue.ToText();
    return r;
}

// One decision to check: source and goal go in, kind comes out. The last member counts only for a
// Write; the other cases leave it empty and it is not compared.
struct Case {
    const char* what;
    FieldRule field;
    dao::Value source;
    dao::Value goal;
    FieldDecision::Kind kind;
    dao::Value written;
};

TEST(RecordMergeRules, EachFieldIsKeptFilledOrAQuestion)
{
    using K = FieldDecision::Kind;
    const FieldRule text = Rule(dao::dbText, dao::Value("unknown"));
    // A default that differs from "unknown" is needed to show which of the two is written when a
    // placeholder meets a Null goal: it is the field's "--", not the source's text.
    const FieldRule dashes = Rule(dao::dbText, dao::Value("--"));
    const FieldRule latitude = Rule(dao::dbDouble, dao::Value(0.0));
    // With -999 as default, 0 is a real altitude. So 5 against 0 is a conflict here, while the
    // same pair in the field with default 0 is a plain fill.
    const FieldRule altitude = Rule(dao::dbInteger, dao::Value(short(-999)));
    const FieldRule count = Rule(dao::dbLong, dao::Value(0));
    const FieldRule flag = Rule(dao::dbBoolean, dao::Value(false));
    // Without a default, no date counts as unset by its value; a Null goal is filled, and two
    // different dates are a conflict.
    const FieldRule date = Rule(dao::dbDate, dao::Value::Null());
    const dao::Value null = dao::Value::Null();
    // Each row gives the source first, then the goal. An empty source leaves a filled goal alone,
    // a real source fills an empty goal, and two real values either agree or become a question.
    // Texts that differ just by a trailing blank are the exception: "Jura" replaces "Jura "
    // without a question. Numbers get no such tolerance, so 1.00000001 against 1.0 is a conflict.
    const Case cases[] = {
        {"empty source text leaves a real goal text", text, dao::Value(""), dao::Value("Alps"), K::Keep, {}},
        {"placeholder source against Null goal: the field's default", dashes, dao::Value("unknown"), null, K::Write, dao::Value("--")},
        {"placeholder source against a real goal text", text, dao::Value("--"), dao::Value("Alps"), K::Keep, {}},
        {"real source text fills a placeholder goal", text, dao::Value("Jura"), dao::Value("--"), K::Write, dao::Value("Jura")},
        {"real source text fills the default goal", text, dao::Value("Jura"), dao::Value("unknown"), K::Write, dao::Value("Jura")},
        {"equal texts but a trailing blank in the goal", text, dao::Value("Jura"), dao::Value("Jura "), K::Write, dao::Value("Jura")},
        {"equal texts", text, dao::Value("Jura"), dao::Value("Jura"), K::Keep, {}},
        {"differing texts", text, dao::Value("Jura"), dao::Value("Alps"), K::Conflict, {}},
        {"differing dates (texts)", text, dao::Value("20200501"), dao::Value("20200502"), K::Conflict, {}},
        {"number fills the goal at its default", latitude, dao::Value(46.5), dao::Value(0.0), K::Write, dao::Value(46.5)},
        {"negative number fills the goal at its default", latitude, dao::Value(-12.25), dao::Value(0.0), K::Write, dao::Value(-12.25)},
        {"source at the default leaves a negative goal", latitude, dao::Value(0.0), dao::Value(-12.25), K::Keep, {}},
        {"two negative values that differ", latitude, dao::Value(-1.5), dao::Value(-2.5), K::Conflict, {}},
        {"equal doubles", latitude, dao::Value(46.123456789), dao::Value(46.123456789), K::Keep, {}},
        {"near-equal doubles differ at full precision", latitude, dao::Value(1.00000001), dao::Value(1.0), K::Conflict, {}},
        {"number against a Null goal", latitude, dao::Value(3.25), null, K::Write, dao::Value(3.25)},
        {"Null source leaves the goal", latitude, null, dao::Value(3.25), K::Keep, {}},
        {"altitude 0 fills the goal at its default -999", altitude, dao::Value(short(0)), dao::Value(short(-999)), K::Write, dao::Value(short(0))},
        {"source at -999 leaves an altitude of 0", altitude, dao::Value(short(-999)), dao::Value(short(0)), K::Keep, {}},
        {"altitude 0 is a real value against 5", altitude, dao::Value(short(5)), dao::Value(short(0)), K::Conflict, {}},
        {"zero source leaves a goal of 5 (default 0)", count, dao::Value(0), dao::Value(5), K::Keep, {}},
        {"5 fills a goal of 0 (default 0)", count, dao::Value(5), dao::Value(0), K::Write, dao::Value(5)},
        {"5 against 7", count, dao::Value(5), dao::Value(7), K::Conflict, {}},
        {"true fills a flag at its default", flag, dao::Value(true), dao::Value(false), K::Write, dao::Value(true)},
        {"flag at its default leaves a true goal", flag, dao::Value(false), dao::Value(true), K::Keep, {}},
        {"flag against a Null goal", flag, dao::Value(true), null, K::Write, dao::Value(true)},
        {"dates that differ", date, dao::Value(45000.0), dao::Value(45001.0), K::Conflict, {}},
        {"a date fills a Null goal", date, dao::Value(45000.0), null, K::Write, dao::Value(45000.0)},
        {"equal dates", date, dao::Value(45000.0), dao::Value(45000.0), K::Keep, {}},
    };
    for (const Case& c : cases) {
        const FieldDecision d = DecideField(c.field, c.source, c.goal);
        EXPECT_EQ(d.kind, c.kind) << c.what;
        // The value is looked at only for a Write, since Keep and Conflict put nothing into the
        // goal.
        if (c.kind == K::Write) {
            EXPECT_TRUE(d.value == c.written) << c.what << ": " << d.value.ToText().toStdString();
        }
    }
}

TEST(RecordMergeRules, EmptyMeansNullPlaceholderOrExactlyTheDefault)
{
    const FieldRule latitude = Rule(dao::dbDouble, dao::Value(0.0));
    EXPECT_TRUE(merge::IsEmptyValue(dao::Value::Null(), latitude));
    EXPECT_TRUE(merge::IsEmptyValue(dao::Value(0.0), latitude));
    // The comparison with the default is exact. A tolerance, or a test for values above zero,
    // would treat tiny or negative coordinates as missing and let them be overwritten.
    EXPECT_FALSE(merge::IsEmptyValue(dao::Value(-0.0000001), latitude));
    EXPECT_FALSE(merge::IsEmptyValue(dao::Value(1e-9), latitude));
    const FieldRule text = Rule(dao::dbText, dao::Value("unspecified"));
    // Blanks alone, "unknown" and "--" count as empty although this field's default is another
    // text; "unspecified" does so only because it is that default.
    for (const char* t : {"", "  ", "unknown", "--", "unspecified"})
        EXPECT_TRUE(merge::IsEmptyValue(dao::Value(t), text)) << t;
    // Placeholders are matched with their case, so a capital letter makes this a real text.
    EXPECT_FALSE(merge::IsEmptyValue(dao::Value("Unknown"), text));
}

} // namespace
