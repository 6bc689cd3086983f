# The browser build, configured by scripts/web.sh with Emscripten's toolchain: the game as
# arcwood.js + arcwood.wasm, its content and font packed in arcwood.data, and the page beside them.

# The game raises and catches errors (a hook that raises fails alone), so exceptions stay on:
# WebAssembly's own, smaller and faster than their emulation through JavaScript.
add_compile_options(-fwasm-exceptions "SHELL:-include ${CMAKE_CURRENT_SOURCE_DIR}/web/compat/compat.hpp")
add_link_options(-fwasm-exceptions)

set(ARCWOOD_WEB_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf" CACHE FILEPATH
    "The TrueType font packed at the path the settings name by default")

# nlohmann-json, GLM and CLI11 are Debian's headers. Their own package files would put all of
# /usr/include (the host's C library) on the path, so each is seen through a folder holding only its
# headers.
include(CMakePackageConfigHelpers)
function(arcwood_web_headers package target header_dir)
  set(dir ${CMAKE_BINARY_DIR}/debian-headers/${package})
  file(MAKE_DIRECTORY ${dir}/include)
  file(CREATE_LINK /usr/include/${header_dir} ${dir}/include/${header_dir} SYMBOLIC)
  file(STRINGS /usr/share/cmake/${package}/${package}ConfigVersion.cmake line REGEX "set\\(PACKAGE_VERSION ")
  string(REGEX MATCH "[0-9.]+" version "${line}")
  file(WRITE ${dir}/${package}Config.cmake
    "if(NOT TARGET ${target})\n"
    "  add_library(${target} INTERFACE IMPORTED)\n"
    "  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${dir}/include)\n"
    "endif()\n")
  write_basic_package_version_file(${dir}/${package}ConfigVersion.cmake VERSION ${version}
    COMPATIBILITY SameMajorVersion ARCH_INDEPENDENT)
  set(${package}_DIR ${dir} CACHE PATH "" FORCE)
endfunction()
arcwood_web_headers(nlohmann_json nlohmann_json::nlohmann_json nlohmann)
arcwood_web_headers(glm glm::glm glm)
arcwood_web_headers(CLI11 CLI11::CLI11 CLI)

# The libraries built for WebAssembly are static and name only their -static targets.
macro(arcwood_web_alias name)
  find_package(${name} REQUIRED)
  if(NOT TARGET ${name}::${name})
    add_library(${name}::${name} INTERFACE IMPORTED)
    set_target_properties(${name}::${name} PROPERTIES INTERFACE_LINK_LIBRARIES ${name}::${name}-static)
  endif()
endmacro()
arcwood_web_alias(SDL2_ttf)
arcwood_web_alias(SDL2_mixer)

set(ARCWOOD_WEB_PAGE index.html manifest.webmanifest icon.png page.js page.css)

# The font is packed with only the characters the game can show: its texts (content and sources),
# and what a player may type in a field (Latin letters with their accents, the common punctuation).
find_program(ARCWOOD_PYFTSUBSET pyftsubset REQUIRED)
set(ARCWOOD_WEB_FONT_CHARACTERS "U+0020-007E,U+00A0-017F,U+2010-2027,U+2030-203A,U+20AC,U+2122,U+FFFD")
function(arcwood_web_font out)
  set(src ${CMAKE_CURRENT_SOURCE_DIR})
  set(dir ${CMAKE_BINARY_DIR}/web-font)
  file(GLOB_RECURSE texts CONFIGURE_DEPENDS ${src}/content/*.json ${src}/src/*.cpp ${src}/src/*.hpp)
  add_custom_command(OUTPUT ${dir}/font.ttf
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${CMAKE_COMMAND} -DOUT=${dir}/texts.txt -DROOT=${src} -P ${src}/web/font-text.cmake
    COMMAND ${ARCWOOD_PYFTSUBSET} ${ARCWOOD_WEB_FONT} --unicodes=${ARCWOOD_WEB_FONT_CHARACTERS}
      --text-file=${dir}/texts.txt --output-file=${dir}/font.ttf
    DEPENDS ${ARCWOOD_WEB_FONT} ${texts} ${src}/web/font-text.cmake
    VERBATIM)
  set(${out} ${dir}/font.ttf PARENT_SCOPE)
endfunction()

function(arcwood_web_page target)
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  set(src ${CMAKE_CURRENT_SOURCE_DIR})
  arcwood_web_font(font)
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    -sEXPORTED_RUNTIME_METHODS=ccall
    # SDL's browser sound and its audio callback call these from its JavaScript side.
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${src}/web/sdl-library-functions.json
    -lidbfs.js
    "SHELL:--pre-js ${src}/web/pre.js"
    "SHELL:--pre-js ${src}/web/files.js"
    "SHELL:--preload-file ${src}/content@/content"
    "SHELL:--preload-file ${font}@${ARCWOOD_WEB_FONT}")
  # The packed content is made at link time, so a changed scene relinks.
  file(GLOB_RECURSE content CONFIGURE_DEPENDS ${src}/content/*)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${src}/web/pre.js ${src}/web/files.js ${content} ${font})
  add_custom_target(${target}_font DEPENDS ${font})
  add_dependencies(${target} ${target}_font)
  # The page's files are copied whenever they change, and the service worker made last, over
  # everything in the folder (another page file copied in there is part of the build too).
  set(dir ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
  if(NOT dir)
    set(dir ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  set(copied "")
  foreach(f ${ARCWOOD_WEB_PAGE})
    add_custom_command(OUTPUT ${dir}/${f} DEPENDS ${src}/web/${f}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${src}/web/${f} ${dir}/${f})
    list(APPEND copied ${dir}/${f})
  endforeach()
  # The licenses of the game and of what it compiles in and carries, linked from the page.
  add_custom_command(OUTPUT ${dir}/licenses.txt DEPENDS ${src}/packaging/copyright
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${src}/packaging/copyright ${dir}/licenses.txt)
  list(APPEND copied ${dir}/licenses.txt)
  add_custom_command(OUTPUT ${dir}/service-worker.js
    DEPENDS ${target} ${copied} ${src}/web/service-worker.js ${src}/web/service-worker.cmake
    COMMAND ${CMAKE_COMMAND} -DDIR=${dir} -DTEMPLATE=${src}/web/service-worker.js -P ${src}/web/service-worker.cmake)
  add_custom_target(${target}_page ALL DEPENDS ${copied} ${dir}/service-worker.js)
endfunction()

# The game for Node.js, headless only, on the machine's own file system: what web/test/dump-check.mjs
# runs to compare the WebAssembly build's dumps with the desktop build's.
function(arcwood_node_headless target)
  add_executable(${target} ${ARCWOOD_PROGRAM_SOURCES})
  target_link_libraries(${target} PRIVATE arcwood_game arcwood_frontend arcwood_platform CLI11::CLI11 arcwood_warnings)
  # Built when asked for (scripts/web-test.sh), beside the build rather than in the page's folder.
  set_target_properties(${target} PROPERTIES SUFFIX ".js" EXCLUDE_FROM_ALL ON
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=node
    -sNODERAWFS=1
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    -sEXIT_RUNTIME=1
    # Compiled at once from the file: this Emscripten would fetch it, which Node.js refuses for a path.
    -sWASM_ASYNC_COMPILATION=0
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_SOURCE_DIR}/web/sdl-library-functions.json)
endfunction()
