/*
 * Makes a new folder in the system's temporary directory, writes test files into it and deletes it
 * on destruction.
 */
#include "scratch.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

Scratch::Scratch()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tovsolve-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a scratch folder");
    dir_ = pattern;
}

Scratch::~Scratch()
{
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

std::string Scratch::write(const std::string& name, const std::string& text) const
{
    std::string where = path(name);
    std::ofstream out(where, std::ios::binary);
    out << text;
    return where;
}
