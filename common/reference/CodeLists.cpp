/*
 * Builds string lists from the constant term tables; each call makes a new list, so a caller may
 * change its own copy freely.
 */
#include "reference/CodeLists.h"

namespace reference {

QStringList CodeListTermList(CodeList list)
{
    QStringList terms;
    for (const QStringView term : CodeListTerms(list))
        terms.append(term.toString());
    return terms;
}

QStringList LandscapeElementGroups(bool withAll)
{
    QStringList groups = CodeListTermList(CodeList::LandscapeElementGroups);
    if (withAll)
        groups.prepend(QStringLiteral("All"));
    return groups;
}

} // namespace reference
