// Field values and their conversions; mapping of engine failures to errors.
#include "dao/Error.h"
#include "dao/Value.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace dao;

TEST(Value, KindsAndConversions)
{
    // Empty and Null are separate states: a default-constructed value is Empty, and the two don't
    // compare equal further down.
    EXPECT_TRUE(Value().IsEmpty());
    EXPECT_TRUE(Value::Null().IsNull());
    // The C++ argument type picks the kind, so a plain 7 is Long and Short needs the cast.
    EXPECT_EQ(Value(short(3)).GetKind(), Value::Kind::Short);
    EXPECT_EQ(Value(7).GetKind(), Value::Kind::Long);
    EXPECT_EQ(Value(true).GetKind(), Value::Kind::Bool);
    // Guards overload choice: a string literal converts to bool more readily than to a string
    // class, so without a suitable constructor it would end up as Bool.
    EXPECT_EQ(Value("x").GetKind(), Value::Kind::Text);

    EXPECT_EQ(Value::Null().ToLong(), 0);
    EXPECT_EQ(Value::Null().ToText(), "");
    EXPECT_FALSE(Value().ToBool());
    EXPECT_EQ(Value(2.5).ToLong(), 2);     // half to even
    EXPECT_EQ(Value(3.5).ToLong(), 4);
    EXPECT_EQ(Value(-2.5).ToShort(), -2);
    EXPECT_EQ(Value(0.1).ToText(), "0.1");
    EXPECT_EQ(Value(1e20).ToText(), "1E+20");
    EXPECT_EQ(Value(1234.5).ToText(), "1234.5");
    // True counts as -1, not 1, when read as a number.
    EXPECT_EQ(Value(true).ToLong(), -1);
    EXPECT_EQ(Value(true).ToText(), "True");
    EXPECT_TRUE(Value("true").ToBool());
    EXPECT_TRUE(Value("TRUE").ToBool());
    EXPECT_FALSE(Value("false").ToBool());
    EXPECT_TRUE(Value("1").ToBool());
    EXPECT_FALSE(Value("0").ToBool());
    EXPECT_EQ(Value("12.5").ToDouble(), 12.5);
    EXPECT_EQ(Value(" 42 ").ToLong(), 42);
    // Text that isn't a number converts to 0 without an error, whereas a number outside the target
    // range throws, as 40000 does for a short with its maximum of 32767.
    EXPECT_EQ(Value("abc").ToLong(), 0);
    EXPECT_THROW(Value(40000).ToShort(), Error);
    EXPECT_THROW(Value(1e12).ToLong(), Error);

    // Numbers compare by value across kinds, but a number never equals its text form here. Null
    // equals Null, unlike in SQL.
    EXPECT_EQ(Value(1), Value(short(1)));
    EXPECT_EQ(Value(1), Value(1.0));
    EXPECT_FALSE(Value(1) == Value("1"));
    EXPECT_FALSE(Value() == Value::Null());
    EXPECT_EQ(Value::Null(), Value::Null());
}

TEST(Error, FromEngine)
{
    // A message of the form KAVRO#number#text supplies its own error number, whichever engine code
    // comes with it. Several other rows share SQLITE_ERROR, so there only the message text can
    // tell them apart; an unknown column, for instance, is reported as a missing parameter, and
    // unmatched text becomes kErrGeneric.
    const struct {
        int code;
        const char* message;
        int number;
    } cases[] = {
        {SQLITE_CONSTRAINT_TRIGGER, "KAVRO#3163#The field is too small to accept the amount of data.", 3163},
        {SQLITE_ERROR, "KAVRO#3315#Field 'T.a' cannot be a zero-length string.", 3315},
        {SQLITE_CONSTRAINT_UNIQUE, "UNIQUE constraint failed: T.a", kErrDuplicateKey},
        {SQLITE_CONSTRAINT_PRIMARYKEY, "UNIQUE constraint failed: T.ID", kErrDuplicateKey},
        {SQLITE_CONSTRAINT_NOTNULL, "NOT NULL constraint failed: T.a", kErrRequired},
        {SQLITE_CONSTRAINT_FOREIGNKEY, "FOREIGN KEY constraint failed", kErrRelatedRecordRequired},
        {SQLITE_ERROR, "no such column: Foo", kErrTooFewParameters},
        {SQLITE_ERROR, "no such table: Foo", kErrNoSuchTable},
        {SQLITE_ERROR, "Expression tree is too large (maximum depth 1000)", kErrQueryTooComplex},
        {SQLITE_ERROR, "near \"FORM\": syntax error", kErrSyntax},
        {SQLITE_NOTADB, "file is not a database", kErrNotDatabase},
        {SQLITE_BUSY, "database is locked", kErrLocked},
        {SQLITE_READONLY, "attempt to write a readonly database", kErrReadOnly},
        {SQLITE_ERROR, "something else", kErrGeneric},
    };
    for (const auto& c : cases) {
        const Error e = ErrorFromEngine(c.code, QString::fromUtf8(c.message));
        // The message is streamed so that a failure names the row it came from.
        EXPECT_EQ(e.Number(), c.number) << c.message;
        EXPECT_FALSE(e.Description().isEmpty());
    }
    // The prefix and number are stripped, leaving just the text in both Description and what.
    const Error own = ErrorFromEngine(SQLITE_CONSTRAINT_TRIGGER, "KAVRO#3314#You must enter a value.");
    EXPECT_EQ(own.Description(), "You must enter a value.");
    EXPECT_STREQ(own.what(), "You must enter a value.");
    // The translated description must still name the column that wasn't found.
    EXPECT_TRUE(ErrorFromEngine(SQLITE_ERROR, "no such column: Foo").Description().contains("Foo"));
}
