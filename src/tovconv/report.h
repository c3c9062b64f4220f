// What tovconv tells of a conversion.
#pragma once

#include "tovconv/convert.h"

namespace tovconv {

// Its messages on standard error, its preview on standard output; returns
// the conversion's status.
int tell(const Conversion& done);

}  // namespace tovconv
