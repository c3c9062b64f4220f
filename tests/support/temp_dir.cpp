#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// A short name: the programs under test are handed paths inside it, and
// some of them keep a name in a buffer of DOS size.
std::string fresh_folder()
{
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/tov-test-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a folder like " + pattern + ": " + std::strerror(errno));
    return pattern;
}

}  // namespace

TempDir::TempDir() : path(fresh_folder()) {}

TempDir::~TempDir()
{
    std::error_code failed;
    if (fs::remove_all(path, failed) != static_cast<std::uintmax_t>(-1))
        return;
    // A test that took the write permission from a folder inside leaves it
    // undeletable; give it back and try once more.
    for (auto entry = fs::recursive_directory_iterator(path, fs::directory_options::skip_permission_denied, failed);
         !failed && entry != fs::recursive_directory_iterator(); entry.increment(failed))
        if (entry->is_directory(failed) && !entry->is_symlink(failed))
            fs::permissions(entry->path(), fs::perms::owner_all, fs::perm_options::add, failed);
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, failed);
    fs::remove_all(path, failed);
}

std::string TempDir::write(const std::string& name, const std::string& bytes) const
{
    std::string where = *this / name;
    write_file(where, bytes);
    return where;
}

std::string TempDir::read(const std::string& name) const { return read_file(*this / name); }

bool TempDir::exists(const std::string& name) const { return ::exists(*this / name); }

std::vector<std::string> TempDir::names() const
{
    std::vector<std::string> names;
    std::error_code failed;
    for (auto entry = fs::directory_iterator(path, failed); !failed && entry != fs::directory_iterator();
         entry.increment(failed))
        names.push_back(entry->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string read_file(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

void write_file(const std::string& path, const std::string& bytes, bool executable)
{
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    file.close();
    EXPECT_TRUE(file) << "cannot write " << path;
    if (executable)
        fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

bool exists(const std::string& path)
{
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

std::string listing(const std::string& folder)
{
    std::vector<std::string> lines;
    std::error_code failed;
    for (auto entry = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, failed);
         !failed && entry != fs::recursive_directory_iterator(); entry.increment(failed)) {
        std::error_code unknown;
        std::string line = "  " + entry->path().lexically_relative(folder).string();
        if (entry->is_symlink(unknown))
            line += " -> " + fs::read_symlink(entry->path(), unknown).string();
        else if (entry->is_directory(unknown))
            line += "/";
        else
            line += "  " + std::to_string(entry->file_size(unknown)) + " bytes";
        lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    if (failed)
        text += "  (cannot list further: " + failed.message() + ")\n";
    return text.empty() ? "  (empty)\n" : text;
}
