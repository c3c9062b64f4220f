// Making many puzzles on several threads, handing them on in their order.
#pragma once

#include <functional>
#include <vector>

#include "tovgen/generate.h"

namespace tovgen {

// `take` runs on the calling thread, once for each request, in order.
void makeall(const std::vector<Request>& requests, int jobs, const std::function<void(std::size_t, const Made&)>& take);

}  // namespace tovgen
