// Saving the board without ever losing it: when a save fails, or the user
// does not want a file replaced, the name is asked again and the save tried
// again, until it is saved or the user gives up.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace flow {

struct SaveRequest {
    std::string path{};                  // the name tried first
    std::optional<std::string> title{};  // kept over every name; without it each name's own title
    std::string_view extension{};        // added to a name typed again: ".dat" or ".gam"
    bool askfirst = true;                // ask before replacing a file under the first name too
    std::string loaded{};                // the file this run loaded: replaced without a question
};

// Returns the name the board is saved under, once it is; an empty answer at
// the name prompt ends the program with status 1, and whatever file stood
// under a name that failed is left whole.
std::string savework(const SaveRequest& request);

}  // namespace flow
