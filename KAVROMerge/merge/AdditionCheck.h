// The check before an addition: are the plot numbers, and then the relevé numbers, of the
// source disjoint from the target's? It only reads both databases and tells the user what
// it found.
#pragma once

#include <QString>

namespace merge {

enum class AdditionCheck { Cancelled, Empty, SharedPlots, SharedReleves, Possible };

AdditionCheck CheckAddition(const QString& sourcePath, const QString& targetPath);

} // namespace merge
