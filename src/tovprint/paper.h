// The paper the page is made for: A4, or US Letter where the system says so.
#pragma once

#include <string>
#include <string_view>

namespace tovprint {

struct Paper {
    std::string_view name;
    double width = 0, height = 0;  // in points, 72 to the inch
};

inline constexpr Paper A4{"A4", 595, 842};
inline constexpr Paper LETTER{"Letter", 612, 792};

// The system's paper name: PAPERSIZE when set, otherwise the first word of
// /etc/papersize that is not in a comment; empty when neither says.
std::string papersize_setting(const char* environment, std::string_view papersize_file);

// "a4" or "letter" in any case; empty gives A4. Any other name gives A4 with
// a note in `note`, so that a user sees why the page is not the size asked.
Paper paper_named(std::string_view name, std::string& note);

// Both of the above, on this system's PAPERSIZE and /etc/papersize.
Paper system_paper(std::string& note);

}  // namespace tovprint
