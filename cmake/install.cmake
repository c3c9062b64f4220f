# What `make install` puts in place beside the programs and their manual
# pages (which tov_program installs), every destination relative to the
# prefix so that DESTDIR works: the example puzzles.
include(GNUInstallDirs)

# Every example puzzle in the folder (its subfolders hold the tools that make
# them); the glob is looked at again by every build, so a new one goes along.
file(GLOB TOV_EXAMPLES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/examples/*.dat
  ${PROJECT_SOURCE_DIR}/examples/*.num
  ${PROJECT_SOURCE_DIR}/examples/*.gam)
if(TOV_EXAMPLES)
  install(FILES ${TOV_EXAMPLES} DESTINATION ${CMAKE_INSTALL_DATADIR}/tovarin/examples)
endif()
