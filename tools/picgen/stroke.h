// The area a pen of some width covers along a path, as a path of simple
// pieces that all turn the same way, so that filling it by the winding rule
// gives their union: a box for each segment, a bevel at each corner, and
// the caps at the open ends.
#pragma once

#include "path.h"

namespace picgen {

enum class Cap { Flat, Square, Round };

Path strokeOutline(const Path &path, double width, Cap cap);

} // namespace picgen
