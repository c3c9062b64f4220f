# add_xvfb_tests(PREFIX SCRIPT ARGS...): one ctest entry for each test of a
# window test script, named PREFIX_ and the test's name without "test_", so
# that they run side by side, each under an X server of its own. The script
# is read again whenever it changes.
function(add_xvfb_tests prefix script)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${script})
  file(STRINGS ${script} lines REGEX "^class [A-Za-z0-9_]+\\(|^    def test_[a-z0-9_]+\\(")
  set(class "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^class ([A-Za-z0-9_]+)")
      set(class ${CMAKE_MATCH_1})
    elseif(line MATCHES "def test_([a-z0-9_]+)")
      set(name ${prefix}_${CMAKE_MATCH_1})
      add_test(NAME ${name}
        COMMAND ${Python3_EXECUTABLE} ${script} ${ARGN} ${class}.test_${CMAKE_MATCH_1})
      # SDL and X11 keep some memory to the end of the process by design.
      # A script that cannot run where it is ends with 77, and says why.
      set_tests_properties(${name} PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77
        ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
    endif()
  endforeach()
endfunction()
