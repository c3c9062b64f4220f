#include "foreign/formats.h"

#include <utility>

#include "files/names.h"
#include "system/encoding.h"
#include "system/language.h"

namespace foreign {

namespace {

constexpr std::pair<PuzzleFormat, const char*> EXTENSIONS[] = {
    {PuzzleFormat::picture, ".dat"}, {PuzzleFormat::savedgame, ".gam"}, {PuzzleFormat::clues, ".num"},
    {PuzzleFormat::non, ".non"},     {PuzzleFormat::xml, ".xml"},       {PuzzleFormat::png, ".png"},
    {PuzzleFormat::pbm, ".pbm"},
};

}  // namespace

PuzzleFormat formatof(const std::string& name, bool output, FormatSet known)
{
    if (name == "-")
        return output ? PuzzleFormat::preview : PuzzleFormat::none;
    // hasext looks at the end of the name alone, which lies in its own name:
    // a folder's name never decides the kind.
    for (auto [format, ext] : EXTENSIONS)
        if (known.has(format) && files::hasext(files::ownname(name), ext))
            return format;
    return PuzzleFormat::none;
}

std::string tovnameproblem(const std::string& name, PuzzleFormat out)
{
    if (!istovarin(out))
        return {};
    // tov runs with the name in Shift-JIS and tells the kind by its letters.
    std::int16_t kind = files::filekind(plat::program_name(files::ownname(name)));
    PuzzleFormat seen = kind == files::KIND_PICTURE    ? PuzzleFormat::picture
                        : kind == files::KIND_SAVEDGAME ? PuzzleFormat::savedgame
                        : kind == files::KIND_CLUES     ? PuzzleFormat::clues
                                                 : PuzzleFormat::none;
    if (seen == out)
        return {};
    return plat::formatted(_("%s: its extension says %s, but tov takes the name for %s; choose another name"),
                           name.c_str(), formatname(out), formatname(seen));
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

}  // namespace foreign
