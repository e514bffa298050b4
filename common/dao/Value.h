// A field value: the typed variant of the old engine (empty, null, 16-bit and 32-bit
// integers, double, text, boolean).
#pragma once

#include <QString>
#include <cstdint>
#include <variant>

namespace dao {

// Field type codes of the old engine.
enum FieldType : short {
    dbBoolean = 1,
    dbByte = 2,
    dbInteger = 3,   // 16-bit signed
    dbLong = 4,      // 32-bit signed
    dbCurrency = 5,
    dbSingle = 6,
    dbDouble = 7,
    dbDate = 8,
    dbText = 10,
    dbLongBinary = 11,
    dbMemo = 12,
    dbGUID = 15,
};

class Value {
public:
    enum class Kind { Empty, Null, Short, Long, Double, Text, Bool };

    Value() = default;                       // empty
    static Value Null();
    Value(short v);
    Value(int v);                            // Long
    Value(long v);                           // Long (must fit 32 bits)
    Value(double v);
    Value(bool v);
    Value(const QString& v);
    Value(const char* v);

    Kind GetKind() const;
    bool IsEmpty() const { return GetKind() == Kind::Empty; }
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsEmptyOrNull() const { return IsEmpty() || IsNull(); }

    // Conversions as the old variant made them: numbers from numbers, booleans
    // non-zero true; text from any kind in the C locale; null and empty give 0/""/false.
    short ToShort() const;
    int32_t ToLong() const;
    double ToDouble() const;
    bool ToBool() const;
    QString ToText() const;

    bool operator==(const Value& o) const;

private:
    struct NullTag { bool operator==(const NullTag&) const { return true; } };
    std::variant<std::monostate, NullTag, short, int32_t, double, QString, bool> m_v;
};

} // namespace dao
