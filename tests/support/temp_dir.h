// A folder of the test's own, made fresh and removed with everything in it
// when the object goes, and whole files written and read as raw bytes.
#pragma once

#include <string>
#include <vector>

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The path of `name` inside the folder.
    std::string operator/(const std::string& name) const { return path + "/" + name; }

    // Writes `bytes` as they stand (line ends included) and returns the path.
    std::string write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;
    bool exists(const std::string& name) const;
    // The names at the top of the folder, sorted.
    std::vector<std::string> names() const;

    const std::string path;
};

// The whole file; empty when it cannot be read.
std::string read_file(const std::string& path);
// Fails the running test when the file cannot be written whole.
void write_file(const std::string& path, const std::string& bytes, bool executable = false);
// True for anything under the name, a dangling link too.
bool exists(const std::string& path);

// Everything under `folder`, a line for each with its size, for the message
// of a failed test.
std::string listing(const std::string& folder);
