// The check before an addition: are the plot numbers, and then the relevé numbers, of the
// source disjoint from the target's? The target is only read; the user is told what was found,
// nothing when a source table is empty.
#pragma once

#include <QString>

namespace merge {

enum class AdditionCheck { Cancelled, Empty, SharedPlots, SharedReleves, Possible };

AdditionCheck CheckAddition(const QString& sourcePath, const QString& targetPath);

} // namespace merge
