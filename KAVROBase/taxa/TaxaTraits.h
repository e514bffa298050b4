// The explanation texts of the taxa form's life-form, CITES and vulnerability codes, and
// the two directions of its range groups (a size stored as mean and span, shown also as a
// range from mean - span to mean + span).
#pragma once

#include <QString>

namespace taxatraits {

// Codes compare exactly; an unknown life form or CITES code gives "-/-".
QString LifeFormText(const QString& code);
QString CitesText(const QString& code);
// The code is trimmed first; an unknown code gives an empty text.
QString VulnerabilityText(const QString& code);

// From and To typed: whole numbers (leading digits, none reads 0) -> mean and span, "%0.1f".
void MeanSpanOfRange(const QString& from, const QString& to, QString& mean, QString& span);
// Mean and Span typed: numbers -> from and to, truncated toward zero, "%d".
void RangeOfMeanSpan(const QString& mean, const QString& span, QString& from, QString& to);

} // namespace taxatraits
