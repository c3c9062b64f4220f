#include "foreign/taai_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>

#include "foreign/foreign_side.h"
#include "foreign/formats.h"
#include "system/language.h"
#include "system/regular_file.h"
#include "system/system_calls.h"

namespace foreign {

namespace {

// Bytes read at once.
constexpr std::size_t CHUNK = 64 << 10;

}  // namespace

TaaiFile::TaaiFile(const std::string& name, const ReadLimits& limits) : name_(name), reader_(name, limits)
{
    int error = 0;
    file_ = plat::open_regular(name, error);
    if (!file_.is_open()) {
        fail(error);
        return;
    }
    // A file too large is refused at once, not once read up to the limit;
    // one that grows meanwhile is refused at the limit.
    struct stat info {};
    if (::fstat(file_.get(), &info) == 0 && static_cast<std::uintmax_t>(info.st_size) > readlimit(PuzzleFormat::taai))
        fail(EFBIG);
}

void TaaiFile::fail(int error)
{
    const std::size_t limit = readlimit(PuzzleFormat::taai);
    if (error == EFBIG)
        error_ = plat::formatted(_("%s: larger than %zu MiB: not a puzzle file"), name_.c_str(), limit >> 20);
    else
        error_ = plat::formatted(_("cannot open %s: %s"), name_.c_str(), plat::read_failure(error).c_str());
}

bool TaaiFile::readmore()
{
    const std::size_t limit = readlimit(PuzzleFormat::taai);
    buffer_.erase(0, taken_);
    taken_ = 0;
    const std::size_t kept = buffer_.size();
    buffer_.resize(kept + CHUNK);
    ssize_t n;
    int failure;
    do {
        n = plat::system_calls().read(file_.get(), buffer_.data() + kept, CHUNK);
        failure = n < 0 ? errno : 0;
    } while (failure == EINTR);
    buffer_.resize(kept + (n > 0 ? static_cast<std::size_t>(n) : 0));
    if (failure != 0) {
        fail(failure);
        return false;
    }
    read_ += static_cast<std::size_t>(n);
    if (read_ > limit) {
        fail(EFBIG);
        return false;
    }
    atend_ = n == 0;
    return !atend_;
}

void TaaiFile::drain()
{
    const std::string parsed = error_;
    error_.clear();
    buffer_.clear();
    taken_ = 0;
    while (!atend_ && readmore())
        buffer_.clear();
    if (ok())
        error_ = parsed;
}

std::optional<Nonogram> TaaiFile::next()
{
    while (ok() && !ended_) {
        std::optional<Nonogram> done;
        if (std::size_t lineend = buffer_.find('\n', taken_); lineend != std::string::npos) {
            done = reader_.line(std::string_view(buffer_).substr(taken_, lineend - taken_));
            taken_ = lineend + 1;
        } else if (!atend_) {
            readmore();
            continue;
        } else if (taken_ < buffer_.size()) {
            // The last line, with no line end.
            done = reader_.line(std::string_view(buffer_).substr(taken_));
            taken_ = buffer_.size();
        } else {
            done = reader_.end();
            ended_ = true;
        }
        if (!reader_.ok()) {
            error_ = name_ + ": " + reader_.error();
            drain();
        }
        if (done)
            return done;
    }
    return std::nullopt;
}

}  // namespace foreign
