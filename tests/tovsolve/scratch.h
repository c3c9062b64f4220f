// A private folder for a test's files, removed afterwards.
#pragma once

#include <filesystem>
#include <string>

class Scratch {
public:
    Scratch();
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    // Writes `text` as it stands (line ends included) and returns the path.
    std::string write(const std::string& name, const std::string& text) const;
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

private:
    std::filesystem::path dir_;
};
