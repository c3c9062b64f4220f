// tov run on the headless machine in a folder of its own, fed an input
// script, and what it left behind: its output, its text screen and its
// graphics screen.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/program.h"
#include "support/temp_dir.h"
#include "system/screen_image.h"

struct TovResult : Ran {
    std::string text;  // the text screen at the end (UTF-8, 25 lines)
};

class TovDir {
public:
    const std::string& path() const { return dir_.path; }
    std::string at(const std::string& name) const { return dir_ / name; }

    void write(const std::string& name, const std::string& bytes) const { dir_.write(name, bytes); }
    std::string read(const std::string& name) const { return dir_.read(name); }
    bool exists(const std::string& name) const { return dir_.exists(name); }
    // Every file name in the folder but the harness's own, sorted.
    std::vector<std::string> files() const;

    // tov with `args`, in this folder, reading input.script, dumping its
    // screens to screen.png and text.txt, with the extra environment `env`.
    Command command(const std::vector<std::string>& args, const std::map<std::string, std::string>& env = {}) const;
    // Runs tov on the input `script`.
    TovResult run(const std::vector<std::string>& args, const std::string& script,
                  const std::map<std::string, std::string>& env = {}) const;
    // The graphics screen of the last run.
    plat::ScreenImage screen() const;

private:
    TempDir dir_;
};

// Input script lines for clicking the cell (col, row) and for ending the
// editing loop with the right button outside the board.
std::string clickcell(int col, int row);
std::string rightclick();
// Ends the editing loop and answers the save question.
inline std::string endandsave() { return rightclick() + "key y\n"; }
inline std::string endnosave() { return rightclick() + "key n\n"; }

// The verdicts of a check.
inline const std::string WRONG = "\t\t\t\t\t\t\t\t間違っています!\n";
inline const std::string MATCH = "\t\t\t\t\t\t\t\t一致しました！\n";

inline bool contains(const std::string& haystack, const std::string& needle)
{
    return haystack.find(needle) != std::string::npos;
}
