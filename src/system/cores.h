// How many threads this process can run at once.
#pragma once

namespace plat {

// The processors this process may run on (its affinity mask, which taskset
// and containers narrow), or the machine's count where that cannot be read;
// at least 1.
int usable_cores();

}  // namespace plat
