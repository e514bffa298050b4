// What the exchange commands do to the plots form after they changed [Plots]: re-read the
// form's set, return to the plot that was current, show it and tell the other views.
#pragma once

#include <cstdint>

class CPlotsFormView;

namespace exchange {

struct PlotsViewAccess {
    // The [ID] of the form's current plot (0 when none).
    static int32_t CurrentId(CPlotsFormView& view);
    // Requeries the form's set, goes back to the plot with the id (the first when it is
    // gone), shows it and sends the hint. False after "Error <number>: Impossible case!"
    // when the set is empty.
    // Fills the form's pick lists of terms again from their tables.
    static void RefillPickLists(CPlotsFormView& view);
    static bool Refresh(CPlotsFormView& view, int32_t id, int hint, const char* impossibleNumber);
};

} // namespace exchange
