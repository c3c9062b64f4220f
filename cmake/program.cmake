# tov_program(NAME [OWN_CXX_RUNTIME] SOURCES... LIBRARIES ...): one of
# Tovarin's programs. Every program lands in the build's bin/ folder, so that
# the programs find each other there as they do once installed, and is
# installed with its manual page.
#
# OWN_CXX_RUNTIME links the C++ runtime (libstdc++, and libgcc's unwinder)
# into the program: binding libstdc++'s symbols at start (relocations bound
# at start are part of the hardening) is most of what a short run costs,
# about 1.6 of its 2.1 million instructions for a 1 x 1 puzzle. It is for
# the programs that are run once a puzzle, by scripts over many. A library
# opened later that needs libstdc++ (ICU under libxml2) loads its own copy,
# which serves it alone. The sanitizer and fuzz builds keep the shared
# runtime their sanitizers expect.
include(GNUInstallDirs)
function(tov_program name)
  cmake_parse_arguments(PROGRAM "OWN_CXX_RUNTIME" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${PROGRAM_SOURCES})
  target_link_libraries(${name} PRIVATE ${PROGRAM_LIBRARIES})
  if(PROGRAM_OWN_CXX_RUNTIME AND NOT TOV_SANITIZE AND NOT TOV_FUZZ)
    target_link_options(${name} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/man/${name}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
