#include "foreign/foreign_side.h"

#include <cstring>

#include "files/result.h"
#include "foreign/image.h"
#include "foreign/non_format.h"
#include "foreign/pbm_format.h"
#include "foreign/taai_format.h"
#include "foreign/xml_format.h"
#include "system/atomic_file.h"
#include "system/language.h"
#include "system/png_image.h"

namespace foreign {

namespace {

// Puzzles as text are a few kilobytes, as tov's files are. A TAAI
// tournament's question file (1000 puzzles) takes some 600 KB; the solver
// reads one a puzzle at a time, and its limit bounds the work a file of
// puzzles of a few bytes each can ask for. Images may be photographs.
constexpr std::size_t TEXTLIMIT = files::MAXFILESIZE;
constexpr std::size_t TAAILIMIT = std::size_t(4) << 20;
constexpr std::size_t IMAGELIMIT = std::size_t(64) << 20;

// Images written stay within what the readers here take back, and so
// within what any viewer opens.
constexpr int MAXIMAGEWRITTEN = plat::MAXIMAGESIDE;

}  // namespace

std::size_t readlimit(PuzzleFormat format)
{
    return isimage(format) ? IMAGELIMIT : format == PuzzleFormat::taai ? TAAILIMIT : TEXTLIMIT;
}

ForeignRead readforeign(std::string_view bytes, const std::string& name, PuzzleFormat format,
                        const ForeignSettings& settings)
{
    if (format == PuzzleFormat::non)
        return readnon(bytes, settings.limits);
    if (format == PuzzleFormat::xml)
        return readxml(bytes, settings.index ? settings.index : settings.wholeset ? 0 : 1, settings.limits);
    if (format == PuzzleFormat::taai)
        return readtaai(bytes, name, settings.limits);
    plat::GreyImage image;
    std::string error;
    bool decoded =
        format == PuzzleFormat::png ? plat::decode_grey_png(bytes, image, error) : readpbm(bytes, image, error);
    if (!decoded)
        return {{}, error};
    ImageReading how;
    how.threshold = settings.threshold >= 0 ? settings.threshold : 128;
    how.fitwidth = settings.fitwidth;
    how.fitheight = settings.fitheight;
    how.cell = settings.cell;
    return pictureofimage(image, how, settings.limits);
}

std::string writeforeign(FilePuzzle& file, const std::string& name, PuzzleFormat format,
                         const ForeignSettings& settings)
{
    std::string bytes, error;
    if (format == PuzzleFormat::non) {
        bytes = nontext(file.puzzle);
    } else if (format == PuzzleFormat::xml) {
        bytes = xmltext(file.puzzle);
    } else {
        const Picture& picture = *file.puzzle.goal;
        int scale = settings.scale ? settings.scale : 8;
        if (picture.width == 0 || picture.height == 0)
            return plat::formatted(_("%s: the board is %d x %d, and an image has at least one pixel a side"),
                                   name.c_str(), picture.width, picture.height);
        if (picture.width * scale > MAXIMAGEWRITTEN || picture.height * scale > MAXIMAGEWRITTEN)
            return plat::formatted(_("%s: the image would be %d x %d pixels, more than %d a side; give a smaller "
                                     "--scale"),
                                   name.c_str(), picture.width * scale, picture.height * scale, MAXIMAGEWRITTEN);
        plat::BitImage image = imageofpicture(picture, scale);
        if (format == PuzzleFormat::pbm)
            bytes = pbmbytes(image);
        else if (!plat::encode_bit_png(image, bytes, error))
            return plat::formatted(_("cannot write %s: %s"), name.c_str(), error.c_str());
    }
    plat::Replaced written = plat::write_atomically(name, bytes);
    if (!written.ok())
        return plat::formatted(_("cannot write %s: %s"), name.c_str(), std::strerror(written.error));
    if (written.sync_error != 0)
        file.warnings.push_back(plat::unsynced_warning(name, written.sync_error));
    return {};
}

}  // namespace foreign
