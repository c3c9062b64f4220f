# The distribution's hardening flags for the programs: fortified string and
# memory calls, stack protectors, read-only relocations bound at start and,
# where the compiler has it, control-flow protection. They come from
# dpkg-buildflags when it is there, so a package build matches Debian's own
# packages; else the same flags are given by hand. The build type keeps its
# own optimisation and debug flags: only the hardening ones are taken.
include(CheckCXXCompilerFlag)

# The flags of dpkg-buildflags' `--get NAME` that harden, the others dropped.
function(tov_buildflags name out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${TOV_DPKG_BUILDFLAGS} --get ${name}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
  set(kept)
  if(NOT failed)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    foreach(flag IN LISTS flags)
      if(flag MATCHES "^(-D_FORTIFY_SOURCE|-U_FORTIFY_SOURCE|-fstack-protector|-fstack-clash-protection|-fcf-protection|-Wformat|-Werror=format-security|-Wl,-z,)")
        list(APPEND kept ${flag})
      endif()
    endforeach()
  endif()
  set(${out} ${kept} PARENT_SCOPE)
endfunction()

find_program(TOV_DPKG_BUILDFLAGS dpkg-buildflags)
if(TOV_DPKG_BUILDFLAGS)
  tov_buildflags(CPPFLAGS tov_cppflags)
  tov_buildflags(CXXFLAGS tov_cxxflags)
  tov_buildflags(LDFLAGS tov_ldflags)
  set(tov_hardening_from "dpkg-buildflags")
else()
  set(tov_cppflags -D_FORTIFY_SOURCE=2)
  set(tov_cxxflags -fstack-protector-strong -Wformat -Werror=format-security)
  set(tov_ldflags -Wl,-z,relro -Wl,-z,now)
  set(tov_hardening_from "the flags by hand")
endif()
# Older dpkg-buildflags leave it out; the compiler may still have it.
if(NOT "${tov_cxxflags}" MATCHES "-fcf-protection")
  check_cxx_compiler_flag(-fcf-protection TOV_HAS_CF_PROTECTION)
  if(TOV_HAS_CF_PROTECTION)
    list(APPEND tov_cxxflags -fcf-protection)
  endif()
endif()
# A compiler that defines _FORTIFY_SOURCE itself would warn of a second
# definition; the first is taken back before it.
if(tov_cppflags MATCHES "-D_FORTIFY_SOURCE" AND NOT tov_cppflags MATCHES "-U_FORTIFY_SOURCE")
  list(PREPEND tov_cppflags -U_FORTIFY_SOURCE)
endif()
add_compile_options(${tov_cppflags} ${tov_cxxflags})
add_link_options(${tov_ldflags})
message(STATUS "Hardening from ${tov_hardening_from}: ${tov_cppflags} ${tov_cxxflags} ${tov_ldflags}")
