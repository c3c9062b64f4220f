/*
 * Lets a puzzle come from standard input and go to standard output. Input is read whole into
 * memory, sniffedformat() tells its kind when the caller gives none, and the other programs'
 * formats are parsed straight from those bytes. tov's own kinds, and every puzzle written out,
 * pass through a file in a PrivateFolder. That folder lives only as long as the call, so the file
 * must be read back before it returns, and replaced() puts STREAM_NAME where a message would show
 * the file's path.
 */
#include "foreign/standard_streams.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

#include "files/names.h"
#include "system/atomic_file.h"
#include "system/dosfile.h"
#include "system/language.h"
#include "system/standard_output.h"
#include "system/temp_cleanup.h"

namespace foreign {

namespace {

// Searched both ways, by extensionof() and formatnamed(). The messages in kindreader() and
// openstdin() list the same kinds by hand and must change with this table.
constexpr std::pair<PuzzleFormat, const char*> KINDS[] = {
    {PuzzleFormat::picture, "dat"}, {PuzzleFormat::savedgame, "gam"}, {PuzzleFormat::clues, "num"},
    {PuzzleFormat::non, "non"},     {PuzzleFormat::xml, "xml"},       {PuzzleFormat::png, "png"},
    {PuzzleFormat::pbm, "pbm"},
};

const char* extensionof(PuzzleFormat format)
{
    for (auto [kind, ext] : KINDS)
        if (kind == format)
            return ext;
    return "";
}

// Standard input whole, at most `limit` bytes: 0, or the errno of the
// failure (EFBIG for more).
int readstdin(std::size_t limit, std::string& bytes)
{
    char buffer[65536];
    for (;;) {
        ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        // A signal that interrupts the read before any data came is no failure.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno;
        if (got == 0)
            return 0;
        // Tested before the bytes are added, so `bytes` never grows past the limit; input of
        // exactly that size is accepted.
        if (bytes.size() + static_cast<std::size_t>(got) > limit)
            return EFBIG;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

// A private folder of this run, removed with what it holds when it goes.
// tov's own files are read and written by name only, so standard input and
// output pass through a file in it.
class PrivateFolder {
public:
    PrivateFolder()
    {
        // An empty TMPDIR counts as unset, or the folder would be made in the root.
        std::string pattern = (std::getenv("TMPDIR") && *std::getenv("TMPDIR") ? std::string(std::getenv("TMPDIR"))
                                                                               : std::string("/tmp")) +
                              "/tovarin-XXXXXX";
        // mkdtemp() writes the real name over the Xs in `pattern`, so the path is taken from there
        // after the call. On failure path_ stays empty, which ok() and the destructor go by.
        if (::mkdtemp(pattern.data()))
            path_ = pattern;
        else
            error_ = errno;
    }
    ~PrivateFolder()
    {
        if (!path_.empty()) {
            // With an error_code, a removal that fails does not throw out of the destructor.
            std::error_code ignored;
            std::filesystem::remove_all(path_, ignored);
        }
    }
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    bool ok() const { return !path_.empty(); }
    int error() const { return error_; }
    std::string at(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
    int error_ = 0;
};

// Every `from` in `text` made `to`.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    // The search goes on behind the inserted text, so `to` may contain `from` without the loop
    // running for ever.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

bool startswith(std::string_view bytes, std::string_view start) { return bytes.substr(0, start.size()) == start; }

}  // namespace

PuzzleFormat sniffedformat(std::string_view bytes)
{
    if (startswith(bytes, "\x89PNG\r\n\x1a\n"))
        return PuzzleFormat::png;
    // The third byte is looked at as well, so that a text beginning P10 is not taken for a bitmap.
    if (bytes.size() > 2 && bytes[0] == 'P' && (bytes[1] == '1' || bytes[1] == '4') &&
        std::strchr(" \t\r\n\v\f#", bytes[2]))
        return PuzzleFormat::pbm;
    std::string_view text = bytes;
    if (startswith(text, "\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first != std::string_view::npos && text[first] == '<')
        return PuzzleFormat::xml;
    // A .non file gives its size on lines of their own, each a keyword and
    // a number.
    bool width = false, height = false;
    // The two keywords may come in either order and among other lines, but each needs a blank
    // after it, and one alone is not enough.
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        std::string_view line = text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        std::size_t from = line.find_first_not_of(" \t");
        if (from != std::string_view::npos) {
            line.remove_prefix(from);
            width = width || startswith(line, "width ");
            height = height || startswith(line, "height ");
        }
        at = end == std::string_view::npos ? text.size() : end + 1;
    }
    return width && height ? PuzzleFormat::non : PuzzleFormat::none;
}

PuzzleFormat formatnamed(const std::string& kind)
{
    // .NUM becomes num and names the clues; a lone dot leaves an empty name, which matches no
    // kind.
    std::string name = kind.starts_with('.') ? kind.substr(1) : kind;
    for (char& ch : name)
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    for (auto [format, ext] : KINDS)
        if (name == ext)
            return format;
    return PuzzleFormat::none;
}

std::function<std::string(const std::string& option, const std::string& kind)> kindreader(PuzzleFormat& format)
{
    // The function keeps a reference to `format`, which must outlive it. An unknown kind returns
    // the message and leaves `format` alone; an empty string means it was set.
    return [&format](const std::string& option, const std::string& kind) {
        PuzzleFormat named = formatnamed(kind);
        if (named == PuzzleFormat::none)
            return plat::formatted(_("%s is dat, gam, num, non, xml, png or pbm, not \"%s\""), option.c_str(),
                                   kind.c_str());
        format = named;
        return std::string();
    };
}

OpenedPuzzles openstdin(PuzzleFormat format, const ForeignSettings& settings)
{
    const std::string name(STREAM_NAME);
    std::string bytes;
    // While the kind is unknown the input is read up to png's limit; a foreign format told from
    // the content is then tested against its own limit below.
    std::size_t limit = readlimit(format == PuzzleFormat::none ? PuzzleFormat::png : format);
    if (int failure = readstdin(limit, bytes); failure == EFBIG)
        return {{}, plat::formatted(_("%s: larger than %zu MiB: not a puzzle file"), name.c_str(), limit >> 20)};
    else if (failure != 0)
        return {{}, plat::formatted(_("cannot read standard input: %s"), std::strerror(failure))};
    // sniffedformat() never answers with one of tov's own kinds, so dat, gam and num must be named
    // by the caller.
    if (format == PuzzleFormat::none)
        format = sniffedformat(bytes);
    if (format == PuzzleFormat::none)
        return {{}, _("-: the kind of standard input cannot be told from its content; give --from=KIND (dat, gam, "
                      "num, non, xml, png or pbm)")};
    if (!istovarin(format)) {
        if (bytes.size() > readlimit(format))
            return {{}, plat::formatted(_("%s: larger than %zu MiB: not a puzzle file"), name.c_str(),
                                        readlimit(format) >> 20)};
        OpenedPuzzles opened = readpuzzles(bytes, name, format, settings);
        if (!opened.ok())
            opened.error = name + ": " + opened.error;
        return opened;
    }
    PrivateFolder folder;
    if (!folder.ok())
        return {{}, plat::formatted(_("cannot read standard input: %s"), std::strerror(folder.error()))};
    const std::string path = folder.at(std::string("stdin.") + extensionof(format));
    plat::TempRegistration registered(path.c_str());
    if (plat::Replaced written = plat::write_atomically(path, bytes); !written.ok())
        return {{}, plat::formatted(_("cannot read standard input: %s"), std::strerror(written.error))};
    OpenedPuzzles opened = openpuzzle(path, format, settings);
    // The messages name what the user gave, not the folder it passed through.
    opened.error = replaced(opened.error, path, name);
    for (FilePuzzle& puzzle : opened.puzzles)
        for (std::string& warning : puzzle.warnings)
            warning = replaced(warning, path, name);
    return opened;
}

std::string streamfilename(const std::string& stem, PuzzleFormat format)
{
    std::string own = files::stripext(files::ownname(stem));
    // An unreadable title, or STREAM_NAME itself, gives way to puzzle, so clues are then named
    // puzzle.num.
    if (!files::readabletitle(own) || own == STREAM_NAME)
        own = "puzzle";
    return own + "." + extensionof(format);
}

std::string writestdout(FilePuzzle& puzzle, PuzzleFormat format, const std::string& ownname,
                        const ForeignSettings& settings)
{
    PrivateFolder folder;
    if (!folder.ok())
        return plat::formatted(_("cannot write standard output: %s"), std::strerror(folder.error()));
    const std::string path = folder.at(ownname);
    plat::TempRegistration registered(path.c_str());
    // Nothing goes to standard output until the file is written and read back, so a failure up to
    // then leaves no part of a puzzle there.
    std::string error = writepuzzle(puzzle, path, format, settings);
    for (std::string& warning : puzzle.warnings)
        warning = replaced(warning, path, std::string(STREAM_NAME));
    // The whole path is replaced first: taking the bare name first would break the path up and
    // leave the folder in the message.
    if (!error.empty())
        return replaced(replaced(error, path, std::string(STREAM_NAME)), ownname, std::string(STREAM_NAME));
    std::string bytes;
    if (int failure = plat::read_bounded(path, std::size_t(1) << 30, bytes); failure != 0)
        return plat::formatted(_("cannot write standard output: %s"), std::strerror(failure));
    // A failed write is told at the program's end, with its reason.
    plat::write_stdout(bytes);
    return {};
}

}  // namespace foreign
