# Where `cmake --install` puts the game, and the Debian package made from the same rules.
#
# Desktop builds install two ways:
#   cmake --install build --prefix P                         the installed layout: P/bin/bantoro,
#       its read-only data in P/share/bantoro, the menu entry, icons, AppStream file and manual
#       page; the player's files go to the XDG folders (storage/installed_storage.h)
#   cmake --install build --prefix DIR --component run_folder   the run folder (build/run): the
#       game with its data beside it, where the player's files go too
# The console build installs only the run folder, as it goes onto the card.
# The game finds its data at ../share/bantoro from its own folder, so "bin" and "share" are fixed
# here rather than taken from GNUInstallDirs. Debian's games live in /usr/games, which the same
# lookup serves: the package (./package.sh) installs there.
option(BANTORO_GAMES_FOLDER
  "Install the game in PREFIX/games with an absolute Exec line, as a Debian package of a game" OFF)

set(RUN_FOLDER_COMPONENT COMPONENT run_folder)
if(NOT BANTORO_CONSOLE)
  list(APPEND RUN_FOLDER_COMPONENT EXCLUDE_FROM_ALL)
endif()
install(TARGETS bantoro RUNTIME DESTINATION . ${RUN_FOLDER_COMPONENT})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION . ${RUN_FOLDER_COMPONENT}
  PATTERN ".gitkeep" EXCLUDE)
install(FILES ${ENDGAME_TABLE_FILES} DESTINATION . ${RUN_FOLDER_COMPONENT})

if(BANTORO_CONSOLE)
  return()
endif()

set(PACKAGING ${PROJECT_SOURCE_DIR}/packaging)
if(BANTORO_GAMES_FOLDER)
  set(GAME_FOLDER games)
  # /usr/games is on a player's PATH, not on every session's (root's lacks it).
  set(BANTORO_DESKTOP_EXEC /usr/games/bantoro)
else()
  set(GAME_FOLDER bin)
  set(BANTORO_DESKTOP_EXEC bantoro)
endif()
configure_file(${PACKAGING}/bantoro.desktop.in ${PROJECT_BINARY_DIR}/packaging/bantoro.desktop
  @ONLY)
set(METAINFO_ID org.bantoro.bantoro)
# Debian keeps manual pages and changelogs compressed; gzip -n leaves out the time, so the same
# sources give the same files.
set(GZIPPED ${PROJECT_BINARY_DIR}/packaging)
add_custom_command(OUTPUT ${GZIPPED}/bantoro.6.gz ${GZIPPED}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${GZIPPED}
  COMMAND gzip -9 -n -c ${PACKAGING}/bantoro.6 > ${GZIPPED}/bantoro.6.gz
  COMMAND gzip -9 -n -c ${PACKAGING}/changelog > ${GZIPPED}/changelog.gz
  DEPENDS ${PACKAGING}/bantoro.6 ${PACKAGING}/changelog
  COMMENT "Compressing the manual page and the changelog")
add_custom_target(bantoro_desktop_files DEPENDS ${GZIPPED}/bantoro.6.gz ${GZIPPED}/changelog.gz)
# Built with the game, so that an install after building the game alone finds them.
add_dependencies(bantoro bantoro_desktop_files)

install(TARGETS bantoro RUNTIME DESTINATION ${GAME_FOLDER} COMPONENT game)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION share/bantoro COMPONENT game
  PATTERN ".gitkeep" EXCLUDE PATTERN "scr" EXCLUDE)
install(FILES ${ENDGAME_TABLE_FILES} DESTINATION share/bantoro COMPONENT game)
install(FILES ${PROJECT_BINARY_DIR}/packaging/bantoro.desktop DESTINATION share/applications COMPONENT game)
install(FILES ${PACKAGING}/${METAINFO_ID}.metainfo.xml DESTINATION share/metainfo COMPONENT game)
foreach(size 16 32 48 64 128 256)
  install(FILES ${PACKAGING}/icons/${size}x${size}/apps/bantoro.png
    DESTINATION share/icons/hicolor/${size}x${size}/apps COMPONENT game)
endforeach()
install(FILES ${GZIPPED}/bantoro.6.gz DESTINATION share/man/man6 COMPONENT game)
install(FILES ${PACKAGING}/copyright ${GZIPPED}/changelog.gz DESTINATION share/doc/bantoro
  COMPONENT game)

# ./package.sh: bantoro_<version>_amd64.deb from the rules above, installed under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bantoro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER
  "the bantoro developers <maintainers@users.noreply.c-seed-75cad2e6.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sowing game for two on two rows of six pits")
# CPack puts the summary first and indents each line of this one.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A board game of two rows of six pits with a store at each end: each move
lifts the seeds of one pit and sows them one by one around the board.
Play against the computer at one of several levels, against a friend at
the same screen, or watch the computer play itself, under the Awari or
the Bantoro rules.")
# The libraries' package names (SDL 1.2, SDL_image 1.2, libpng, the C and C++ runtimes) from
# the executable itself, through dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
