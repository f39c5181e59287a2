# Installs both programs with a desktop entry, the editor's icon, man pages and bash completion,
# and lets `cpack -G DEB` turn that into a Debian package.
include(GNUInstallDirs)

install(TARGETS halvex-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES packaging/halvex-cli.bash-completion
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME halvex-cli)

# Debian wants man pages compressed, without a time stamp that would change the package on
# every build.
set(_man_pages halvex-cli)
if(TARGET halvex)
  list(APPEND _man_pages halvex)
endif()
foreach(page IN LISTS _man_pages)
  set(_compressed ${CMAKE_CURRENT_BINARY_DIR}/man/${page}.1.gz)
  add_custom_command(OUTPUT ${_compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/man
    COMMAND gzip -9 -n -c ${CMAKE_CURRENT_SOURCE_DIR}/packaging/${page}.1 > ${_compressed}
    DEPENDS packaging/${page}.1 VERBATIM)
  list(APPEND _compressed_pages ${_compressed})
endforeach()
add_custom_target(halvex_man_pages ALL DEPENDS ${_compressed_pages})
install(FILES ${_compressed_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

if(TARGET halvex)
  install(TARGETS halvex RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES packaging/halvex.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

  # The desktop's icon is drawn from the editor's own window icon.
  add_executable(halvex-icon-png packaging/iconToPng.cpp)
  target_link_libraries(halvex-icon-png PRIVATE halvex_core)
  foreach(scale 1 2 4)
    math(EXPR size "32 * ${scale}")
    set(_icon ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}/halvex.png)
    add_custom_command(OUTPUT ${_icon}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}
      COMMAND halvex-icon-png ${scale} ${_icon}
      DEPENDS halvex-icon-png VERBATIM)
    list(APPEND _icons ${_icon})
    install(FILES ${_icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(halvex_icons ALL DEPENDS ${_icons})
endif()

set(CPACK_PACKAGE_NAME halvex)
set(CPACK_PACKAGE_VERSION 0.1.0)
set(CPACK_PACKAGE_CONTACT "Halvex developers <halvex@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "scenario editor for an early-1990s real-time strategy game")
set(CPACK_PACKAGE_DESCRIPTION "Halvex opens the scenarios of the game whose files are DUNE2.EXE, DUNE.PAK,
ENGLISH.PAK and SCENARIO.PAK, regenerates each map from its seed as the game does, and lets
you edit units, structures, spice, AI teams, reinforcements, starport stock and mission
settings. halvex-cli inspects, converts and draws scenarios from the command line.
The game's files are not included: Halvex reads them from your own copy.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "bash-completion")
set(CPACK_STRIP_FILES ON)
include(CPack)
