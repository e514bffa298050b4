// Built-in life forms: the life-form code of a species or work name, the long term of a
// code for printed output, and the life-form group of a code for analyses by group.
// Texts compare exactly (case, blanks, TABs and punctuation count); only the long-term
// look-up trims its argument.
#pragma once

#include <QString>
#include <QStringView>

#include <span>

namespace reference {

struct LifeFormRow {
    QStringView key;
    QStringView value;
};

// The name's code from the name table; the empty text for the empty name, "unknown" for
// any other name.
QString LifeFormOfSpeciesName(QStringView name);

struct LifeFormLongTermResult {
    QString longTerm;  // empty for "unknown", the empty code and an unlisted code
    QString message;   // for an unlisted code: the text to show in a box with an OK button
};

// The long term of a code, trimmed of white space at both ends first. "unknown" and an
// empty (or all white-space) code give the empty text and no message; any other unlisted
// code gives the empty text and the error message, which holds the argument as passed.
LifeFormLongTermResult LifeFormLongTerm(QStringView code);

// "P", "C", "H", "G" or "T" for a code of the group table (untrimmed), "other" otherwise.
QString LifeFormGroupOfCode(QStringView code);

std::span<const LifeFormRow> LifeFormNameTable();      // name, code
std::span<const LifeFormRow> LifeFormLongTermTable();  // code, long term
std::span<const LifeFormRow> LifeFormGroupTable();     // code, group

} // namespace reference
