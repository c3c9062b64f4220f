// Handing on what a batch made: the puzzles that could not be made told
// first, then the others written and reported, numbered without a gap.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tovgen/generate.h"
#include "tovgen/options.h"

namespace tovgen {

// `made[k]` is what `requests[k]` came to; `names` are the batch's names in
// order, the first ones going to the puzzles made. `complain` takes a
// message for standard error; `told` a puzzle written, with its preview
// (for "-") and its report line, as tellwritten takes them. Returns the exit
// status: 1 when any puzzle is not made or not written, else 0.
int deliver(const std::vector<Made>& made, const std::vector<Request>& requests, const std::vector<std::string>& names,
            const Options& options, const std::function<void(const std::string&)>& complain,
            const std::function<void(const std::string& name, const std::string& preview, const std::string& line)>&
                told);

}  // namespace tovgen
