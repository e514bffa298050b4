// The record-view kit's row of the species form view.
#pragma once

#include "views/RecordViewKit.h"

namespace kit {

const KitViewRow& SpeciesRow();

} // namespace kit
