#include "tovgen/batch.h"

#include "system/ordered_map.h"

namespace tovgen {

void makeall(const std::vector<Request>& requests, int jobs, const std::function<void(std::size_t, const Made&)>& take)
{
    plat::ordered_parallel_map(
        requests.size(), jobs, [&](std::size_t i) { return makepuzzle(requests[i]); }, take);
}

}  // namespace tovgen
