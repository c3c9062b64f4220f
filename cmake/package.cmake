# `make deb`: a Debian package of what `make install` puts in place, under
# /usr. dpkg-shlibdeps finds the libraries the programs need; the fonts are
# named by hand, since nothing links them: the window reads unifont's font
# file, and tovprint finds through fontconfig DejaVu Sans for Latin and
# symbols and GNU Unifont for Japanese and the rest.
include(GNUInstallDirs)

set(TOV_PACKAGE_MAINTAINER "Tovarin maintainers <maintainers@tovarin.example>"
  CACHE STRING "The Debian package's maintainer, as name <address>")

# The package's documents, installed by `make install` too: Debian asks for a
# copyright file and a changelog in the package's own documentation folder.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${PROJECT_SOURCE_DIR}/packaging/changelog
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${PROJECT_NAME})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT ${TOV_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TOV_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Not "games": that section keeps its programs in /usr/games, and these are
# tools as much as a game (tovsolve, tovprint and tovconv serve scripts too),
# found in /usr/bin as `make install` puts them.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "unifont, fonts-dejavu-core, fonts-unifont")
# The libraries opened on first use (cmake/lazy_libraries.cmake).
foreach(package IN LISTS TOV_LAZY_PACKAGES)
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${package}")
endforeach()
# tovprint sends the page to the printer through lp when there is one.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS cups-client)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "maker, editor, solver and printer of nonogram puzzles")
# CPack puts the summary first and indents these lines itself.
set(CPACK_PACKAGE_DESCRIPTION "Tovarin makes nonogram puzzles: pictures on a grid of square cells, given
to the player only as the run lengths of filled cells in every row and
every column. tov draws a picture with the mouse, shows its clues and saves
it, or plays a puzzle from its clues and saves the game; a picture, clue
file or saved game opens in it from the file manager. tovsolve tells
whether a puzzle has exactly one solution; tovgen makes random puzzles
with exactly one solution, easy, medium or hard; tovconv carries a puzzle
between Tovarin's files and the .non, XML and image formats of other
programs; tovprint prints the empty puzzles or writes them to a PDF file,
or to a web book: one page that any browser opens offline to play the
puzzles and print them.

It is the Linux version of a program for the NEC PC-9801, faithful to its
files, its screen and its keys.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# In the staged tree, before it is packed: manual pages and the changelog
# compressed, as Debian keeps them.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/package_compress.cmake)
include(CPack)
