/*
 * Puts finished bytes on disk in three ways: under the first free numbered name, over an existing
 * path, or in a temporary file. The first two leave the writing to plat's helpers and turn their
 * error codes into messages; the temporary file is created, registered and filled here. Each
 * returns false with `error` set on failure.
 */
#include "tovprint/output_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "system/atomic_file.h"
#include "system/descriptor.h"
#include "system/language.h"

namespace tovprint {

namespace {

// The numbered names tried: STEM.EXT, then STEM-2.EXT up to this number.
constexpr int NUMBERS = 99999;

// Writes, syncs and closes `fd`; on failure removes `path` and says why.
bool fill_and_close(int fd, const std::string& path, const std::string& bytes, std::string& error)
{
    // Owns the descriptor from here on.
    plat::Descriptor file(fd);
    int reason = plat::write_all(fd, bytes);
    if (reason == 0 && fsync(fd) != 0)
        reason = errno;
    // The close runs even after a failed write, but its error counts only if nothing failed
    // earlier: a full disk is reported as such, whatever close says.
    if (int closing = file.close(); reason == 0)
        reason = closing;
    const bool ok = reason == 0;
    if (!ok) {
        // A partly written file is not left behind. The message uses the saved reason, so unlink
        // may change errno freely.
        unlink(path.c_str());
        error = path + ": " + std::strerror(reason);
    }
    return ok;
}

}  // namespace

bool write_numbered(const std::string& dir, std::string_view stem, std::string_view ext, const std::string& bytes,
                    std::string& path, std::string& error)
{
    const std::string prefix = (dir.empty() || dir == "." ? std::string() : dir + "/") + std::string(stem);
    // `ext` has to bring its own dot: for stem "tovprint" and ext ".pdf", 1 gives "tovprint.pdf"
    // and 2 gives "tovprint-2.pdf".
    auto name_for = [&](int number) {
        return prefix + (number == 1 ? "" : "-" + std::to_string(number)) + std::string(ext);
    };
    plat::Created created = plat::write_new(dir.empty() ? "." : dir, bytes, name_for, NUMBERS);
    // EEXIST means that even the last number, 99999, was taken.
    if (created.error == EEXIST) {
        error = plat::formatted(_("%s: every numbered name is taken"), (prefix + std::string(ext)).c_str());
        return false;
    }
    if (created.error != 0) {
        error = name_for(1) + ": " + std::strerror(created.error);
        return false;
    }
    path = created.path;
    return true;
}

bool replace_file(const std::string& path, const std::string& bytes, std::string& error, std::string& warning)
{
    plat::Replaced written = plat::write_atomically(path, bytes);
    if (!written.ok()) {
        error = path + ": " + std::strerror(written.error);
        return false;
    }
    // Assigned on success either way, so a warning from an earlier call does not linger.
    warning = written.sync_error ? plat::unsynced_warning(path, written.sync_error) : std::string();
    return true;
}

bool write_temporary(std::string_view suffix, const std::string& bytes, std::string& path, std::string& error,
                     plat::TempRegistration& registered)
{
    // A TMPDIR that cannot take the file (gone, not writable) leaves /tmp.
    const char* tmpdir = std::getenv("TMPDIR");
    std::string candidate;
    int fd = -1;
    // A TMPDIR that is unset or relative becomes null and is skipped; once a file is open, /tmp is
    // not tried.
    for (const char* dir : {tmpdir && tmpdir[0] == '/' ? tmpdir : nullptr, "/tmp"}) {
        if (!dir || fd >= 0)
            continue;
        // Rebuilt for each directory, because mkostemps writes over the six X's. It finds them by
        // the suffix length, 4 for ".pdf".
        candidate = std::string(dir) + "/tovprint-XXXXXX" + std::string(suffix);
        fd = mkostemps(candidate.data(), static_cast<int>(suffix.size()), O_CLOEXEC);
    }
    if (fd < 0) {
        error = candidate + ": " + std::strerror(errno);
        return false;
    }
    // Registered before the bytes are written, so a signal during the write still has the file
    // removed.
    registered = plat::TempRegistration(candidate.c_str());
    path = candidate;
    return fill_and_close(fd, candidate, bytes, error);
}

}  // namespace tovprint
