# tov_web_scripts(LIST OUT): the script files that LIST (the player's
# scripts.txt) names, one a line, as absolute paths in their order; lines
# starting with '#' and blank lines are skipped.
function(tov_web_scripts list out)
  get_filename_component(dir ${list} DIRECTORY)
  file(STRINGS ${list} lines)
  set(scripts "")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" name)
    if(name STREQUAL "" OR name MATCHES "^#")
      continue()
    endif()
    list(APPEND scripts ${dir}/${name})
  endforeach()
  set(${out} ${scripts} PARENT_SCOPE)
endfunction()
