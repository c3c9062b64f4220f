# Run as cmake -DWEB_DIR=... -DOUTPUT=... -P embed_text.cmake: writes OUTPUT,
# a C++ source whose book_style() and player_script() give WEB_DIR's
# book.css and the scripts its scripts.txt names, joined in order with a line
# end after each. The bytes go in as numbers, so any text is safe in the
# source; a text that would end its element in the page early (a style
# holding "</style", a script holding "</script", in any case) is refused.
include(${CMAKE_CURRENT_LIST_DIR}/web_scripts.cmake)

function(refuse_closing file tag)
  file(READ ${file} text)
  string(TOLOWER "${text}" text)
  string(FIND "${text}" "</${tag}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "${file} holds \"</${tag}\", which would end the page's <${tag}> element")
  endif()
endfunction()

# The bytes of `file` as "0x.., " numbers, appended to the variable `out`.
function(append_bytes file out)
  file(READ ${file} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1, " bytes "${hex}")
  set(${out} "${${out}}${bytes}" PARENT_SCOPE)
endfunction()

refuse_closing(${WEB_DIR}/book.css style)
set(style "")
append_bytes(${WEB_DIR}/book.css style)

tov_web_scripts(${WEB_DIR}/scripts.txt scripts)
set(script "")
foreach(file IN LISTS scripts)
  refuse_closing(${file} script)
  append_bytes(${file} script)
  string(APPEND script "0x0a, ")
endforeach()

file(WRITE ${OUTPUT} "// Made at build from ${WEB_DIR}: book.css and the scripts of scripts.txt.
#include \"tovprint/web_assets.h\"

namespace tovprint {

namespace {

constexpr unsigned char STYLE[] = {${style}0};
constexpr unsigned char SCRIPT[] = {${script}0};

}  // namespace

std::string_view book_style() { return {reinterpret_cast<const char*>(STYLE), sizeof STYLE - 1}; }
std::string_view player_script() { return {reinterpret_cast<const char*>(SCRIPT), sizeof SCRIPT - 1}; }

}  // namespace tovprint
")
