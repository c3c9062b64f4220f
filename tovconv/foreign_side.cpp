#include "foreign_side.h"

#include <cerrno>
#include <cstring>

#include "files/result.h"
#include "foreign/image.h"
#include "foreign/non_format.h"
#include "foreign/pbm_format.h"
#include "foreign/xml_format.h"
#include "platform/atomic_file.h"
#include "platform/dosfile.h"
#include "platform/png_image.h"

namespace tovconv {

namespace {

// Puzzles as text are a few kilobytes, as tov's files are; images may be
// photographs.
constexpr std::size_t TEXTLIMIT = MAXFILESIZE;
constexpr std::size_t IMAGELIMIT = std::size_t(64) << 20;

// Images written stay within what any viewer opens.
constexpr int MAXIMAGEWRITTEN = 16384;

}  // namespace

std::string readforeign(const std::string& name, Format format, const Options& options, Sheet& sheet)
{
    std::string bytes, error;
    std::size_t limit = isimage(format) ? IMAGELIMIT : TEXTLIMIT;
    if (int failure = plat::read_bounded(name, limit, bytes); failure == EFBIG)
        return name + ": larger than " + std::to_string(limit >> 20) + " MiB: not a puzzle file";
    else if (failure != 0)
        return "cannot open " + name + ": " + std::strerror(failure);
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

std::string writeforeign(const Sheet& sheet, const std::string& name, Format format, const Options& options)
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
            return name + ": the board is " + std::to_string(picture.width) + " x " + std::to_string(picture.height) +
                   ", and an image has at least one pixel a side";
        if (picture.width * scale > MAXIMAGEWRITTEN || picture.height * scale > MAXIMAGEWRITTEN)
            return name + ": the image would be " + std::to_string(picture.width * scale) + " x " +
                   std::to_string(picture.height * scale) + " pixels, more than " + std::to_string(MAXIMAGEWRITTEN) +
                   " a side; give a smaller --scale";
        plat::BitImage image = imageofpicture(picture, scale);
        if (format == Format::pbm)
            bytes = pbmbytes(image);
        else if (!plat::encode_bit_png(image, bytes, error))
            return "cannot write " + name + ": " + error;
    }
    if (int failure = plat::write_atomically(name, bytes))
        return "cannot write " + name + ": " + std::strerror(failure);
    return {};
}

}  // namespace tovconv
