# What `make install` puts in place, every destination relative to the
# prefix so that DESTDIR works: the programs, their manual pages and the
# example puzzles. tovprint installs itself from its own folder, tovsolve,
# tovconv and tovgen their programs from their own folders and their manual pages here.
include(GNUInstallDirs)

if(TARGET tov)
  install(TARGETS tov RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(FILES ${PROJECT_SOURCE_DIR}/man/tov.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
if(TARGET tovsolve)
  install(FILES ${PROJECT_SOURCE_DIR}/man/tovsolve.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
if(TARGET tovconv)
  install(FILES ${PROJECT_SOURCE_DIR}/man/tovconv.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
if(TARGET tovgen)
  install(FILES ${PROJECT_SOURCE_DIR}/man/tovgen.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

# Every example puzzle in the folder (its subfolders hold the tools that make
# them); the glob is looked at again by every build, so a new one goes along.
file(GLOB TOV_EXAMPLES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/examples/*.dat
  ${PROJECT_SOURCE_DIR}/examples/*.num
  ${PROJECT_SOURCE_DIR}/examples/*.gam)
if(TOV_EXAMPLES)
  install(FILES ${TOV_EXAMPLES} DESTINATION ${CMAKE_INSTALL_DATADIR}/tovarin/examples)
endif()
