#include "foreign/formats.h"

#include "files/names.h"
#include "system/encoding.h"
#include "system/language.h"

PuzzleFormat formatof(const std::string& name, bool output, FormatSet known)
{
    if (name == "-")
        return output ? PuzzleFormat::preview : PuzzleFormat::none;
    for (auto [format, ext] : {std::pair{PuzzleFormat::non, ".non"}, std::pair{PuzzleFormat::xml, ".xml"},
                               std::pair{PuzzleFormat::png, ".png"}, std::pair{PuzzleFormat::pbm, ".pbm"}})
        if (known.has(format) && hasext(name, ext))
            return format;
    switch (filekind(plat::program_name(name))) {
    case KIND_PICTURE: return PuzzleFormat::picture;
    case KIND_SAVEDGAME: return PuzzleFormat::savedgame;
    case KIND_CLUES: return PuzzleFormat::clues;
    default: return PuzzleFormat::none;
    }
}

bool istovarin(PuzzleFormat format)
{
    return format == PuzzleFormat::picture || format == PuzzleFormat::savedgame || format == PuzzleFormat::clues;
}

bool isimage(PuzzleFormat format) { return format == PuzzleFormat::png || format == PuzzleFormat::pbm; }

const char* formatname(PuzzleFormat format)
{
    switch (format) {
    case PuzzleFormat::picture: return _("a picture file");
    case PuzzleFormat::savedgame: return _("a saved game");
    case PuzzleFormat::clues: return _("a clue file");
    case PuzzleFormat::non: return _("a .non file");
    case PuzzleFormat::xml: return _("an XML puzzle");
    case PuzzleFormat::png: return _("a PNG image");
    case PuzzleFormat::pbm: return _("a PBM image");
    case PuzzleFormat::taai: return _("a TAAI question file");
    case PuzzleFormat::preview: return _("the preview");
    case PuzzleFormat::none: break;
    }
    return _("no known format");
}

std::string textproblem(bool title, bool author, PuzzleFormat out)
{
    bool holdstexts = out == PuzzleFormat::non || out == PuzzleFormat::xml;
    if (title && !holdstexts)
        return plat::formatted(_("--title is written to a .non or .xml file, and the output is %s"), formatname(out));
    if (author && !holdstexts && !istovarin(out))
        return plat::formatted(_("--author is written to a .non, .xml or tov's own file, and the output is %s"),
                               formatname(out));
    return {};
}
