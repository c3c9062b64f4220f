// The paper the pages are made for, as libpaper knows its sizes.
#pragma once

#include <optional>
#include <string>

namespace tovprint {

struct Paper {
    std::string name;              // as libpaper spells it: "a4", "letter"
    double width = 0, height = 0;  // in whole points, 72 to the inch, upright
};

// The paper libpaper knows by `name`, in any case. False for a name it does
// not know, with a message in `error` that names every one it knows;
// `source` tells where the name was given ("--paper", "PAPERSIZE").
bool paper_named(const std::string& name, const std::string& source, Paper& paper, std::string& error);

// The paper of the run: `option` (--paper) when given, an empty one too,
// otherwise PAPERSIZE, then the paper file libpaper reads (PAPERCONF, else
// /etc/papersize), then libpaper's own default.
bool chosen_paper(const std::optional<std::string>& option, Paper& paper, std::string& error);

// Every paper name libpaper knows, in its order, joined by ", ".
std::string known_papers();

// The paper turned to lie across: its longer side the width.
Paper across(const Paper& paper);

}  // namespace tovprint
