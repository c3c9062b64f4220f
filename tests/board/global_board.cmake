# Fails when a library of LIBRARIES ("|" between them) refers to the global
# board: nm lists it as an undefined symbol of the library's objects.
string(REPLACE "|" ";" libraries "${LIBRARIES}")
foreach(library ${libraries})
  execute_process(COMMAND ${NM} -C ${library} OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${NM} could not read ${library}")
  endif()
  if(symbols MATCHES "(^|\n) *U board\n")
    message(FATAL_ERROR "${library} refers to the global board")
  endif()
endforeach()
list(LENGTH libraries count)
message(STATUS "${count} libraries leave the global board alone")
