#include "foreign/xml_format.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <memory>
#include <optional>
#include <vector>

#include "foreign/xml_calls.h"
#include "foreign/xml_tags.h"
#include "system/language.h"

namespace foreign {

namespace {

std::string_view nameof(const xmlNode* node) { return reinterpret_cast<const char*>(node->name); }

bool iselement(const xmlNode* node, std::string_view name)
{
    return node->type == XML_ELEMENT_NODE && nameof(node) == name;
}

std::string attribute(const xmlNode* node, const char* name, std::string_view fallback)
{
    xmlChar* value = libxml().xmlGetNoNsProp(node, reinterpret_cast<const xmlChar*>(name));
    if (!value)
        return std::string(fallback);
    std::string text(reinterpret_cast<const char*>(value));
    libxml().free(value);
    return text;
}

// The text inside an element. A reference to an entity the file does not
// define stays as it is written: entities are never expanded.
void appendtext(const xmlNode* node, std::string& text)
{
    for (const xmlNode* child = node->children; child; child = child->next) {
        if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE)
            text += reinterpret_cast<const char*>(child->content);
        else if (child->type == XML_ENTITY_REF_NODE)
            text += "&" + std::string(nameof(child)) + ";";
        else if (child->type == XML_ELEMENT_NODE)
            appendtext(child, text);
    }
}

std::string textof(const xmlNode* node)
{
    std::string text;
    appendtext(node, text);
    return text;
}

std::string_view trimmed(std::string_view text)
{
    const char* blanks = " \t\r\n";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

struct XmlReader {
    ReadLimits limits;
    std::string error;

    bool fail(const xmlNode* node, const std::string& what)
    {
        error = plat::formatted(_("line %ld: %s"), libxml().xmlGetLineNo(node), what.c_str());
        return false;
    }
};

struct Colours {
    std::string foreground;  // the name of the colour the clues count
    std::string background;
    std::string filled = "X";  // one UTF-8 character each
    std::string empty = ".";
};

// The bytes of the UTF-8 character that `text` begins with; libxml2 has
// checked the document's text is UTF-8.
std::size_t charlength(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return std::min(length, text.size());
}

// A row of the image taken apart into its cells, a character each.
std::vector<std::string_view> cellsof(std::string_view row)
{
    std::vector<std::string_view> cells;
    while (!row.empty()) {
        cells.push_back(row.substr(0, charlength(row)));
        row.remove_prefix(cells.back().size());
    }
    return cells;
}

bool readcolours(XmlReader& in, const xmlNode* puzzle, Colours& colours)
{
    colours.foreground = attribute(puzzle, "defaultcolor", "black");
    colours.background = attribute(puzzle, "backgroundcolor", "white");
    for (const xmlNode* node = puzzle->children; node; node = node->next) {
        if (!iselement(node, "color"))
            continue;
        std::string name = attribute(node, "name", "");
        if (name != colours.foreground && name != colours.background)
            return in.fail(node, plat::formatted(_("the colour \"%s\" makes it a colour puzzle; only black and white "
                                                   "ones are read"),
                                                 name.c_str()));
        std::string ch = attribute(node, "char", "");
        if (!ch.empty() && charlength(ch) != ch.size())
            return in.fail(node, plat::formatted(_("the colour \"%s\" has the char \"%s\"; one character is needed"),
                                                 name.c_str(), ch.c_str()));
        if (!ch.empty())
            (name == colours.foreground ? colours.filled : colours.empty) = ch;
    }
    if (colours.filled == colours.empty)
        return in.fail(puzzle, plat::formatted(_("both colours have the char \"%s\""), colours.filled.c_str()));
    return true;
}

bool readcount(XmlReader& in, const xmlNode* node, const Colours& colours, Runs& runs)
{
    std::string colour = attribute(node, "color", colours.foreground);
    if (colour != colours.foreground)
        return in.fail(node, plat::formatted(_("a count in the colour \"%s\" makes it a colour puzzle; only black and "
                                               "white ones are read"),
                                             colour.c_str()));
    std::string text(trimmed(textof(node)));
    int value = -1;
    auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || failed != std::errc() || end != text.data() + text.size() || value < 0)
        return in.fail(node, plat::formatted(_("the count \"%s\" is no number"), text.c_str()));
    if (value < 1 || value > in.limits.maxrun)
        return in.fail(node, plat::formatted(_("the count %s is no run length (1 to %d)"), text.c_str(), in.limits.maxrun));
    runs.push_back(value);
    return true;
}

bool readclues(XmlReader& in, const xmlNode* clues, const Colours& colours, std::vector<Runs>& lines)
{
    for (const xmlNode* line = clues->children; line; line = line->next) {
        if (!iselement(line, "line"))
            continue;
        if (lines.size() >= static_cast<std::size_t>(in.limits.maxside))
            return in.fail(line, plat::formatted(_("more than %d lines"), in.limits.maxside));
        Runs runs;
        for (const xmlNode* count = line->children; count; count = count->next)
            if (iselement(count, "count") && !readcount(in, count, colours, runs))
                return false;
        if (runs.size() > static_cast<std::size_t>(in.limits.maxruns))
            return in.fail(line, plat::formatted(_("%zu counts; at most %d fit a line"), runs.size(), in.limits.maxruns));
        lines.push_back(std::move(runs));
    }
    return true;
}

// The rows of an image, each written between two bars: "|X..X|".
bool readimage(XmlReader& in, const xmlNode* image, const Colours& colours, Picture& picture)
{
    std::string text = textof(image);
    std::vector<std::vector<std::string_view>> rows;
    std::string_view rest = text;
    while (!rest.empty()) {
        std::size_t end = rest.find('\n');
        std::string_view row = trimmed(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (row.empty())
            continue;
        if (row.size() >= 2 && row.front() == '|' && row.back() == '|')
            row = row.substr(1, row.size() - 2);
        else if (row.front() == '|' || row.back() == '|')
            return in.fail(image, plat::formatted(_("the image row \"%s\" has only one bar"),
                                                  std::string(row.substr(0, 40)).c_str()));
        rows.push_back(cellsof(row));
    }
    std::size_t width = rows.empty() ? 0 : rows[0].size();
    if (rows.size() > static_cast<std::size_t>(in.limits.maxside) || width > static_cast<std::size_t>(in.limits.maxside))
        return in.fail(image, plat::formatted(_("the image is larger than %d x %d"), in.limits.maxside, in.limits.maxside));
    picture = emptypicture(static_cast<int>(width), static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (rows[r].size() != width)
            return in.fail(image, plat::formatted(_("image row %zu has %zu cells, row 1 %zu"), r + 1, rows[r].size(), width));
        for (std::size_t c = 0; c < width; ++c) {
            const std::string_view ch = rows[r][c];
            if (ch != colours.filled && ch != colours.empty)
                return in.fail(image, plat::formatted(_("image row %zu has \"%s\"; a cell is \"%s\" or \"%s\""), r + 1,
                                                      std::string(ch).c_str(), colours.filled.c_str(),
                                                      colours.empty.c_str()));
            picture.set(static_cast<int>(r), static_cast<int>(c), ch == colours.filled);
        }
    }
    return true;
}

bool readpuzzle(XmlReader& in, const xmlNode* node, Nonogram& puzzle)
{
    std::string type = attribute(node, "type", "grid");
    if (type != "grid")
        return in.fail(node, plat::formatted(_("a puzzle of the type \"%s\"; only grids are read"), type.c_str()));
    Colours colours;
    if (!readcolours(in, node, colours))
        return false;
    const xmlNode* rows = nullptr;
    const xmlNode* cols = nullptr;
    const xmlNode* image = nullptr;
    for (const xmlNode* child = node->children; child; child = child->next) {
        if (iselement(child, "title"))
            puzzle.title = plaintext(textof(child));
        else if (iselement(child, "author"))
            puzzle.author = plaintext(textof(child));
        else if (iselement(child, "id"))
            puzzle.id = plaintext(textof(child));
        else if (iselement(child, "clues")) {
            std::string kind = attribute(child, "type", "");
            const xmlNode*& slot = kind == "rows" ? rows : cols;
            if (kind != "rows" && kind != "columns")
                return in.fail(child, plat::formatted(_("clues of the type \"%s\"; rows or columns are meant"), kind.c_str()));
            if (slot)
                return in.fail(child, plat::formatted(_("the %s clues are given twice"), kind.c_str()));
            slot = child;
        } else if (iselement(child, "solution")) {
            // A saved solution is a game in progress, not the picture.
            std::string kind = attribute(child, "type", "goal");
            if (kind == "saved" || image)
                continue;
            for (const xmlNode* part = child->children; part; part = part->next)
                if (iselement(part, "image")) {
                    image = part;
                    break;
                }
        }
    }
    if (!rows != !cols)
        return in.fail(node, rows ? _("the puzzle has clues for its rows only") : _("the puzzle has clues for its columns only"));
    if (!rows && !image)
        return in.fail(node, _("the puzzle has neither clues nor a solution image"));
    if (rows) {
        if (!readclues(in, cols, colours, puzzle.cols) || !readclues(in, rows, colours, puzzle.rows))
            return false;
        puzzle.width = static_cast<int>(puzzle.cols.size());
        puzzle.height = static_cast<int>(puzzle.rows.size());
    }
    if (image) {
        Picture picture;
        if (!readimage(in, image, colours, picture))
            return false;
        if (!rows) {
            Nonogram derived = nonogramof(picture);
            puzzle.width = derived.width;
            puzzle.height = derived.height;
            puzzle.rows = std::move(derived.rows);
            puzzle.cols = std::move(derived.cols);
        }
        puzzle.goal = std::move(picture);
        if (auto where = goalmismatch(puzzle))
            return in.fail(image, plat::formatted(_("the solution does not give the clues of %s"), where->c_str()));
    }
    return true;
}

struct DocFree {
    void operator()(xmlDoc* doc) const { libxml().xmlFreeDoc(doc); }
};
struct ContextFree {
    void operator()(xmlParserCtxt* context) const { libxml().xmlFreeParserCtxt(context); }
};

// Where the first entity declaration ends; 0 while there is none.
struct EntityGuard {
    long line = 0;
};

// Entities are not expanded, so none may be declared: the parser stops at
// the first declaration, before any reference to it could be expanded,
// whatever the file's encoding.
void refuseentity(xmlParserCtxt* context)
{
    auto* guard = static_cast<EntityGuard*>(context->_private);
    if (guard->line == 0)
        guard->line = context->input ? context->input->line : 1;
    libxml().xmlStopParser(context);
}

void onentity(void* context, const xmlChar*, int, const xmlChar*, const xmlChar*, xmlChar*)
{
    refuseentity(static_cast<xmlParserCtxt*>(context));
}

void onunparsedentity(void* context, const xmlChar*, const xmlChar*, const xmlChar*, const xmlChar*)
{
    refuseentity(static_cast<xmlParserCtxt*>(context));
}

// libxml2's message on one line: its line ends, and the blanks about them,
// become one space.
std::string oneline(std::string_view message)
{
    std::string line;
    for (std::string_view rest = trimmed(message); !rest.empty();) {
        std::size_t end = rest.find_first_of("\r\n");
        if (!line.empty())
            line += ' ';
        line += trimmed(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : trimmed(rest.substr(end));
    }
    return line;
}

}  // namespace

ForeignRead readxml(std::string_view text, int index, const ReadLimits& limits)
{
    ForeignRead result;
    if (text.size() > INT_MAX) {
        result.error = _("the file is too large");
        return result;
    }
    // Told before libxml2 sees the tag: it would take time quadratic in the
    // number of attributes.
    if (const std::optional<long> line = crowdedtag(text)) {
        result.error = plat::formatted(_("line %ld: an element has more than %d attributes"), *line, MOSTATTRIBUTES);
        return result;
    }
    if (!libxml().loaded) {
        result.error = libxml().error;
        return result;
    }
    libxml().xmlInitParser();
    std::unique_ptr<xmlParserCtxt, ContextFree> context(libxml().xmlNewParserCtxt());
    if (!context) {
        result.error = _("out of memory");
        return result;
    }
    EntityGuard guard;
    context->_private = &guard;
    context->sax->entityDecl = onentity;
    context->sax->unparsedEntityDecl = onunparsedentity;
    // No XML_PARSE_NOENT (entities stay references), no XML_PARSE_DTDLOAD, no
    // network; errors come back here instead of on standard error.
    int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    std::unique_ptr<xmlDoc, DocFree> doc(
        libxml().xmlCtxtReadMemory(context.get(), text.data(), static_cast<int>(text.size()), "puzzle.xml", nullptr, options));
    if (guard.line > 0) {
        result.error = plat::formatted(_("line %zu: the file declares an entity; entities are not read"),
                                       static_cast<std::size_t>(guard.line));
        return result;
    }
    if (!doc) {
        const xmlError* error = libxml().xmlCtxtGetLastError(context.get());
        std::string message = error && error->message ? oneline(error->message) : _("no well-formed XML");
        result.error = error && error->line > 0 ? plat::formatted(_("line %ld: %s"), static_cast<long>(error->line), message.c_str()) : message;
        return result;
    }
    const xmlNode* root = libxml().xmlDocGetRootElement(doc.get());
    if (!root || (!iselement(root, "puzzleset") && !iselement(root, "puzzle"))) {
        result.error = _("no <puzzleset> in the file");
        return result;
    }
    std::vector<const xmlNode*> puzzles;
    if (iselement(root, "puzzle"))
        puzzles.push_back(root);
    for (const xmlNode* node = root->children; node; node = node->next)
        if (iselement(node, "puzzle"))
            puzzles.push_back(node);
    if (puzzles.empty()) {
        result.error = _("no puzzle in the file");
        return result;
    }
    if (index < 0 || static_cast<std::size_t>(index) > puzzles.size()) {
        result.error = plat::formatted(_("no puzzle %d; the file holds %zu"), index, puzzles.size());
        return result;
    }
    const std::size_t first = index == 0 ? 0 : static_cast<std::size_t>(index - 1);
    const std::size_t last = index == 0 ? puzzles.size() : first + 1;
    for (std::size_t k = first; k < last; ++k) {
        XmlReader in{limits, {}};
        Nonogram puzzle;
        if (!readpuzzle(in, puzzles[k], puzzle)) {
            // Which puzzle of several is wrong, before where in it.
            result.error = puzzles.size() > 1 ? plat::formatted(_("puzzle %zu: %s"), k + 1, in.error.c_str()) : in.error;
            result.puzzles.clear();
            return result;
        }
        if (puzzles.size() > 1)
            puzzle.place = static_cast<int>(k + 1);
        result.puzzles.push_back(std::move(puzzle));
    }
    return result;
}

namespace {

std::string escaped(std::string_view text)
{
    std::string out;
    for (char ch : text) {
        switch (ch) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += ch;
        }
    }
    return out;
}

void appendclues(std::string& text, const char* kind, const std::vector<Runs>& lines)
{
    text += "<clues type=\"";
    text += kind;
    text += "\">\n";
    for (const Runs& runs : lines) {
        text += "<line>";
        for (int run : runs)
            text += "<count>" + std::to_string(run) + "</count>";
        text += "</line>\n";
    }
    text += "</clues>\n";
}

}  // namespace

std::string xmltext(const Nonogram& puzzle)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<!DOCTYPE pbn SYSTEM \"http://webpbn.com/pbn-0.3.dtd\">\n"
                       "<puzzleset>\n"
                       "<puzzle type=\"grid\" defaultcolor=\"black\">\n";
    std::string title = plaintext(puzzle.title);
    std::string author = plaintext(puzzle.author);
    if (!title.empty())
        text += "<title>" + escaped(title) + "</title>\n";
    if (!author.empty())
        text += "<author>" + escaped(author) + "</author>\n";
    text += "<color name=\"white\" char=\".\">fff</color>\n"
            "<color name=\"black\" char=\"X\">000</color>\n";
    appendclues(text, "columns", puzzle.cols);
    appendclues(text, "rows", puzzle.rows);
    if (puzzle.goal) {
        const Picture& goal = *puzzle.goal;
        text += "<solution type=\"goal\">\n<image>\n";
        for (int r = 0; r < goal.height; ++r) {
            text += '|';
            for (int c = 0; c < goal.width; ++c)
                text += goal.at(r, c) ? 'X' : '.';
            text += "|\n";
        }
        text += "</image>\n</solution>\n";
    }
    text += "</puzzle>\n</puzzleset>\n";
    return text;
}

}  // namespace foreign
