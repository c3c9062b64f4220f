#include "web_page.h"

#include <cstdlib>

namespace {

const std::string TOVPRINT = TOVPRINT_PROGRAM;
const std::string PYTHON = "/usr/bin/python3";

// Cuts the text between `open` and the first `close` after it out of
// `html`, leaving `mark` in its place; false when either is missing.
bool cut(std::string& html, const std::string& open, const std::string& close, const std::string& mark,
         std::string& text)
{
    std::size_t start = html.find(open);
    if (start == std::string::npos)
        return false;
    start += open.size();
    std::size_t end = html.find(close, start);
    if (end == std::string::npos)
        return false;
    text = html.substr(start, end - start);
    html.replace(start, end - start, mark);
    return true;
}

}  // namespace

WebPage parse_web_page(const std::string& html)
{
    WebPage page;
    std::string shell = html;
    const bool whole = cut(shell, "http-equiv=\"Content-Security-Policy\" content=\"", "\"", "POLICY", page.policy) &&
                       cut(shell, "<title>", "</title>", "TITLE", page.title) &&
                       cut(shell, "<style>", "</style>", "CSS", page.style) &&
                       cut(shell, "id=\"tov-book\">", "</script>", "JSON", page.data) &&
                       cut(shell, "<script>", "</script>", "JS", page.script) &&
                       cut(shell, "<noscript id=\"tov-print\">", "</noscript>", "PRINT", page.print);
    if (whole)
        page.shell = shell;
    return page;
}

std::string unprinted(const WebPage& page)
{
    const std::string open = "<div class=\"tov-page tov-unprinted\">";
    const std::size_t start = page.print.find(open);
    if (start == std::string::npos)
        return "";
    const std::size_t end = page.print.find("</div>", start);
    return html_unescaped(page.print.substr(start + open.size(), end - start - open.size()));
}

std::string html_unescaped(const std::string& html)
{
    static const std::pair<const char*, const char*> NAMED[] = {
        {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}};
    std::string text;
    for (std::size_t i = 0; i < html.size();) {
        bool replaced = false;
        for (auto [entity, character] : NAMED)
            if (html.compare(i, std::string(entity).size(), entity) == 0) {
                text += character;
                i += std::string(entity).size();
                replaced = true;
                break;
            }
        if (!replaced)
            text += html[i++];
    }
    return text;
}

std::string python_sha256_base64(const std::string& text)
{
    Command command;
    command.args = {PYTHON, "-c",
                    "import base64, hashlib, sys\n"
                    "print(base64.b64encode(hashlib.sha256(sys.stdin.buffer.read()).digest()).decode(), end='')"};
    command.input = text;
    Ran ran = run(command);
    return ran.status == 0 ? ran.out : "python3 failed: " + ran.err;
}

bool python_reads_json(const std::string& text)
{
    Command command;
    command.args = {PYTHON, "-c", "import json, sys\njson.loads(sys.stdin.buffer.read().decode('utf-8'))"};
    command.input = text;
    return run(command).status == 0;
}

WebBook write_web_book(const TempDir& dir, const std::vector<std::string>& args,
                       const std::map<std::string, std::string>& env)
{
    WebBook book;
    // Each book of a test is written to the one name.
    std::vector<std::string> line = {TOVPRINT, "-f", "-o", dir / "book.html"};
    line.insert(line.end(), args.begin(), args.end());
    std::map<std::string, std::string> environment = env;
    environment.emplace("PATH", "/nonexistent");
    book.ran = run(line, environment);
    book.html = read_file(dir / "book.html");
    book.page = parse_web_page(book.html);
    book.data = parse_json(book.page.data);
    return book;
}
