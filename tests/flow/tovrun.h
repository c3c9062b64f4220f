// Runs the tov binary on the headless machine in a fresh directory of its
// own, with an input script, and collects what it left behind.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "system/screen_image.h"

struct TovResult {
    int status = -1;   // exit status, or 128 + signal
    std::string out;   // standard output (UTF-8)
    std::string err;   // standard error
    std::string text;  // the text screen at the end (UTF-8, 25 lines)
};

class TovDir {
public:
    TovDir();
    ~TovDir();
    TovDir(const TovDir&) = delete;
    TovDir& operator=(const TovDir&) = delete;

    const std::string& path() const { return path_; }
    std::string at(const std::string& name) const { return path_ + "/" + name; }

    void write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;
    bool exists(const std::string& name) const;
    // Every file name in the directory, sorted.
    std::vector<std::string> files() const;

    // Runs tov with `args` in this directory, the input `script` and the
    // extra environment `env`; the screen is dumped to screen.png.
    TovResult run(const std::vector<std::string>& args, const std::string& script,
                  const std::map<std::string, std::string>& env = {}) const;
    // The graphics screen of the last run.
    plat::ScreenImage screen() const;

private:
    std::string path_;
};

// Input script lines for clicking the cell (col, row) and for ending the
// editing loop with the right button outside the board.
std::string clickcell(int col, int row);
std::string rightclick();
