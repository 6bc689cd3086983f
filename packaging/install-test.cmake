# Installs the build into a scratch prefix and starts the installed game, which must read the
# content installed beside it: with that copy's hub removed, the hub must fail to load, naming it.
#   cmake -DBUILD=<build folder> -DPREFIX=<scratch folder> -DGAMESDIR=games -P install-test.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cmake --install failed")
endif()
foreach(f ${GAMESDIR}/arcwood share/arcwood/content/build.json share/applications/arcwood.desktop
          share/icons/hicolor/512x512/apps/arcwood.png share/doc/arcwood/copyright)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
file(STRINGS ${PREFIX}/share/applications/arcwood.desktop exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=${PREFIX}/${GAMESDIR}/arcwood")
  message(FATAL_ERROR "the menu entry does not start the installed program: ${exec}")
endif()

set(run ${CMAKE_COMMAND} -E env --unset=ARCWOOD_CONTENT ${PREFIX}/${GAMESDIR}/arcwood --headless --scene 0 --frames 5
        --data-dir ${PREFIX}/data --dump ${PREFIX}/dump.json)
execute_process(COMMAND ${run} RESULT_VARIABLE failed ERROR_VARIABLE err)
if(failed)
  message(FATAL_ERROR "the installed game did not start: ${err}")
endif()
file(REMOVE ${PREFIX}/share/arcwood/content/scenes/hub.json)
execute_process(COMMAND ${run} RESULT_VARIABLE failed ERROR_VARIABLE err)
if(NOT failed OR NOT err MATCHES "${PREFIX}/share/arcwood/content")
  message(FATAL_ERROR "the installed game did not read its installed content: ${err}")
endif()
file(REMOVE_RECURSE ${PREFIX})
