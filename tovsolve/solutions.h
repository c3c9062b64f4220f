// The distinct solutions found so far; two are enough to tell.
#pragma once

#include <vector>

#include "puzzle.h"

struct Solutions {
    std::vector<Picture> found;

    bool enough() const { return found.size() >= 2; }
    void add(const Picture& picture)
    {
        if (enough())
            return;
        for (const Picture& old : found)
            if (old == picture)
                return;
        found.push_back(picture);
    }
};
