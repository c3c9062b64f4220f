#include "foreign/foreign_side.h"

#include <cerrno>
#include <cstring>

#include "files/result.h"
#include "foreign/image.h"
#include "foreign/non_format.h"
#include "foreign/pbm_format.h"
#include "foreign/xml_format.h"
#include "system/atomic_file.h"
#include "system/dosfile.h"
#include "system/language.h"
#include "system/png_image.h"

namespace tovconv {

namespace {

// Puzzles as text are a few kilobytes, as tov's files are; images may be
// photographs.
constexpr std::size_t TEXTLIMIT = MAXFILESIZE;
constexpr std::size_t IMAGELIMIT = std::size_t(64) << 20;

// Images written stay within what any viewer opens.
constexpr int MAXIMAGEWRITTEN = 16384;

}  // namespace

std::string readforeign(const std::string& name, Format format, const ForeignSettings& options, Sheet& sheet)
{
    std::string bytes, error;
    std::size_t limit = isimage(format) ? IMAGELIMIT : TEXTLIMIT;
    if (int failure = plat::read_bounded(name, limit, bytes); failure == EFBIG)
        return plat::formatted(_("%s: larger than %zu MiB: not a puzzle file"), name.c_str(), limit >> 20);
    else if (failure != 0)
        return plat::formatted(_("cannot open %s: %s"), name.c_str(), std::strerror(failure));
    ForeignRead read;
    if (format == Format::non) {
        read = readnon(bytes);
    } else if (format == Format::xml) {
        read = readxml(bytes, options.index ? options.index : 1);
    } else {
        plat::GreyImage image;
        bool decoded = format == Format::png ? plat::decode_grey_png(bytes, image, error) : readpbm(bytes, image, error);
        if (!decoded)
            return name + ": " + error;
        ImageReading how;
        how.threshold = options.threshold >= 0 ? options.threshold : 128;
        how.fitwidth = options.fitwidth;
        how.fitheight = options.fitheight;
        read = pictureofimage(image, how);
    }
    if (!read.ok())
        return name + ": " + read.error;
    sheet.puzzle = std::move(read.puzzles.front());
    return {};
}

std::string writeforeign(Sheet& sheet, const std::string& name, Format format, const ForeignSettings& options)
{
    std::string bytes, error;
    if (format == Format::non) {
        bytes = nontext(sheet.puzzle);
    } else if (format == Format::xml) {
        bytes = xmltext(sheet.puzzle);
    } else {
        const Picture& picture = *sheet.puzzle.goal;
        int scale = options.scale ? options.scale : 8;
        if (picture.width == 0 || picture.height == 0)
            return plat::formatted(_("%s: the board is %d x %d, and an image has at least one pixel a side"),
                                   name.c_str(), picture.width, picture.height);
        if (picture.width * scale > MAXIMAGEWRITTEN || picture.height * scale > MAXIMAGEWRITTEN)
            return plat::formatted(_("%s: the image would be %d x %d pixels, more than %d a side; give a smaller "
                                     "--scale"),
                                   name.c_str(), picture.width * scale, picture.height * scale, MAXIMAGEWRITTEN);
        plat::BitImage image = imageofpicture(picture, scale);
        if (format == Format::pbm)
            bytes = pbmbytes(image);
        else if (!plat::encode_bit_png(image, bytes, error))
            return plat::formatted(_("cannot write %s: %s"), name.c_str(), error.c_str());
    }
    plat::Replaced written = plat::write_atomically(name, bytes);
    if (!written.ok())
        return plat::formatted(_("cannot write %s: %s"), name.c_str(), std::strerror(written.error));
    if (written.sync_error != 0)
        sheet.warnings.push_back(plat::unsynced_warning(name, written.sync_error));
    return {};
}

}  // namespace tovconv
