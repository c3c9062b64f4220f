# Libraries the programs open on first use rather than at start (libpng,
# libxml2: src/system/lazy_library.h): the name each is opened by, its
# SONAME, read from the library found; and the Debian package that holds it,
# which the package must depend on by hand, as dpkg-shlibdeps sees only the
# libraries a program links.
set(TOV_LAZY_PACKAGES "")
function(tov_lazy_library variable library)
  get_filename_component(real "${library}" REALPATH)
  execute_process(COMMAND ${CMAKE_OBJDUMP} -p "${real}" OUTPUT_VARIABLE dump RESULT_VARIABLE failed ERROR_QUIET)
  if(failed OR NOT dump MATCHES "SONAME +([^ \n]+)")
    message(FATAL_ERROR "no SONAME in ${real}")
  endif()
  set(${variable} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  find_program(TOV_DPKG dpkg-query)
  if(TOV_DPKG)
    execute_process(COMMAND ${TOV_DPKG} -S "${real}" OUTPUT_VARIABLE owner RESULT_VARIABLE failed ERROR_QUIET)
    if(NOT failed AND owner MATCHES "^([^:,]+)")
      list(APPEND TOV_LAZY_PACKAGES "${CMAKE_MATCH_1}")
      set(TOV_LAZY_PACKAGES "${TOV_LAZY_PACKAGES}" PARENT_SCOPE)
    endif()
  endif()
endfunction()

find_package(LibXml2 REQUIRED)
tov_lazy_library(TOV_PNG_SONAME "${PNG_LIBRARY}")
tov_lazy_library(TOV_XML2_SONAME "${LIBXML2_LIBRARY}")
