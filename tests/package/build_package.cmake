# Builds the Debian package afresh into OUT, as `make deb` does into the
# build folder: cmake -DCPACK=... -DCONFIG=.../CPackConfig.cmake -DOUT=... -P
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CPACK} -G DEB --config ${CONFIG} -B ${OUT} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cpack failed: ${failed}")
endif()
