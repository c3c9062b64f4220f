# Run by CPack on its staged tree: every manual page and the changelog
# gzipped at the highest compression, without a name or time stamp in the
# header so that the same sources give the same package.
file(GLOB_RECURSE staged_manpages "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/man/*.[1-9]")
file(GLOB_RECURSE staged_changelogs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/doc/*/changelog")
foreach(file ${staged_manpages} ${staged_changelogs})
  execute_process(COMMAND gzip -9nf ${file} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "could not compress ${file}")
  endif()
endforeach()
