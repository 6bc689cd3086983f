# The desktop game installed (cmake --install) in the usual places, and as a .deb (cpack) that
# Debian's lintian passes.

include(GNUInstallDirs)
set(ARCWOOD_INSTALL_CONTENT ${CMAKE_INSTALL_DATADIR}/arcwood/content)
install(TARGETS arcwood RUNTIME DESTINATION ${ARCWOOD_INSTALL_GAMESDIR})
install(DIRECTORY content/ DESTINATION ${ARCWOOD_INSTALL_CONTENT})
install(FILES web/icon.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/512x512/apps RENAME arcwood.png)
install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The menu entry names the program by its full path: the prefix is known only when installing
# (cpack installs into /usr, cmake --install into its --prefix).
install(CODE "set(ARCWOOD_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/${ARCWOOD_INSTALL_GAMESDIR}/arcwood\")
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/packaging/arcwood.desktop.in
                 ${CMAKE_BINARY_DIR}/packaging/arcwood.desktop @ONLY)")
install(FILES ${CMAKE_BINARY_DIR}/packaging/arcwood.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# Debian wants its documentation compressed at the highest level and without a time stamp.
find_program(ARCWOOD_GZIP gzip REQUIRED)
# Makes <plain>.gz from <source> (copied to <plain> first when it is elsewhere).
function(arcwood_gzip source plain)
  if(NOT source STREQUAL plain)
    set(copy COMMAND ${CMAKE_COMMAND} -E copy ${source} ${plain})
  endif()
  add_custom_command(OUTPUT ${plain}.gz ${copy}
    COMMAND ${ARCWOOD_GZIP} -9nkf ${plain}
    DEPENDS ${source} VERBATIM)
endfunction()
arcwood_gzip(${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog ${CMAKE_BINARY_DIR}/packaging/changelog.Debian)
add_custom_target(arcwood_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz)
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The tags lintian is told to leave out, each with its reason.
install(FILES packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME arcwood)

# The man page is the program's own --help, laid out by help2man.
find_program(ARCWOOD_HELP2MAN help2man)
if(ARCWOOD_HELP2MAN)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/arcwood.6
    COMMAND ${ARCWOOD_HELP2MAN} --no-info --section=6 --source=Arcwood
            "--name=a 2D action role-playing game for touch screens" --output=${CMAKE_BINARY_DIR}/arcwood.6 $<TARGET_FILE:arcwood>
    DEPENDS arcwood VERBATIM)
  arcwood_gzip(${CMAKE_BINARY_DIR}/arcwood.6 ${CMAKE_BINARY_DIR}/arcwood.6)
  add_custom_target(arcwood_man ALL DEPENDS ${CMAKE_BINARY_DIR}/arcwood.6.gz)
  install(FILES ${CMAKE_BINARY_DIR}/arcwood.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
else()
  message(STATUS "help2man not found: no man page (scripts/setup.sh installs it)")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME arcwood)
set(CPACK_PACKAGE_VENDOR "Arcwood")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "2D action role-playing game for touch screens")
# Debian shows the long description as it stands: lines under 80 columns, an empty line for a gap.
set(CPACK_PACKAGE_DESCRIPTION "Arcwood is a single-player action role-playing game seen from above. The
hero steers through arenas, shoots the enemies that come in waves, gathers
coins and spends them in the hub: a store, upgrades and an inventory of
items to wear. A side-view stage and a story add to the arenas.

It is made for touch screens, and plays as well with a mouse, a keyboard or
a game controller.")
set(CPACK_PACKAGE_CONTACT "Arcwood authors <arcwood@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The Debian revision of the package, beside the game's own version.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The program's debug symbols are left out of the package.
set(CPACK_STRIP_FILES ON)
# The libraries it links come from dpkg-shlibdeps; the default font is read at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_PACKAGE_INSTALL_DIRECTORY arcwood)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)

add_test(NAME Install.InstalledGameStartsFromItsInstalledContent
  COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DPREFIX=${CMAKE_BINARY_DIR}/install-test
          -DGAMESDIR=${ARCWOOD_INSTALL_GAMESDIR} -P ${CMAKE_CURRENT_SOURCE_DIR}/packaging/install-test.cmake)
