// The threads the SAT solver runs on, kept for the whole run: mending a
// picture solves thousands of trials one after another, and a thread
// started and ended for each costs the system more than many a verdict.
#pragma once

#include <functional>

namespace solver {

// Runs `job` at once on a thread of the pool, starting another only when
// every one is busy. A job may wait on others for as long as it likes: none
// ever waits for a thread. The threads are never ended; they wait, idle, for
// the next job until the program ends.
void runonworker(std::function<void()> job);

}  // namespace solver
