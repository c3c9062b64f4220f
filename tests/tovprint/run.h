// Running programs from the tests, each in a directory and an environment
// of the test's choosing.
#pragma once

#include <map>
#include <string>
#include <vector>

struct Ran {
    int status = -1;
    std::string out, err;
};

// Variables the tests set for tovprint or tov are taken from `env` only (an
// empty value unsets one); the rest of the environment is passed on as it is.
Ran run(const std::vector<std::string>& args, const std::map<std::string, std::string>& env = {},
        const std::string& dir = ".");

// A fresh directory, removed with everything in it when the object goes.
struct TempDir {
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string path;
    std::string operator/(const std::string& name) const { return path + "/" + name; }
};

std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& contents, bool executable = false);
bool exists(const std::string& path);
