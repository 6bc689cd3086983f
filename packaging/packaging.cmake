# The desktop game installed (cmake --install) in the usual places, and as a .deb (cpack).

include(GNUInstallDirs)
set(ARCWOOD_INSTALL_CONTENT ${CMAKE_INSTALL_DATADIR}/arcwood/content)
install(TARGETS arcwood RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY content/ DESTINATION ${ARCWOOD_INSTALL_CONTENT})
install(FILES packaging/arcwood.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES web/icon.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/512x512/apps RENAME arcwood.png)

# The man page is the program's own --help, laid out by help2man.
find_program(ARCWOOD_HELP2MAN help2man)
if(ARCWOOD_HELP2MAN)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/arcwood.6
    COMMAND ${ARCWOOD_HELP2MAN} --no-info --section=6 --source=Arcwood
            "--name=a 2D action role-playing game for touch screens" --output=${CMAKE_BINARY_DIR}/arcwood.6 $<TARGET_FILE:arcwood>
    DEPENDS arcwood VERBATIM)
  add_custom_target(arcwood_man ALL DEPENDS ${CMAKE_BINARY_DIR}/arcwood.6)
  install(FILES ${CMAKE_BINARY_DIR}/arcwood.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
else()
  message(STATUS "help2man not found: no man page (scripts/setup.sh installs it)")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME arcwood)
set(CPACK_PACKAGE_VENDOR "Arcwood")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "2D action role-playing game for touch screens")
set(CPACK_PACKAGE_DESCRIPTION "The hero steers through top-down arenas, shoots enemies, gathers coins and spends them in the hub.")
set(CPACK_PACKAGE_CONTACT "Arcwood developers")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries it links come from dpkg-shlibdeps; the default font is read at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_PACKAGE_INSTALL_DIRECTORY arcwood)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)

add_test(NAME Install.InstalledGameStartsFromItsInstalledContent
  COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DPREFIX=${CMAKE_BINARY_DIR}/install-test
          -P ${CMAKE_CURRENT_SOURCE_DIR}/packaging/install-test.cmake)
