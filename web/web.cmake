# The browser build, configured by scripts/web.sh with Emscripten's toolchain: the game as
# arcwood.js + arcwood.wasm, its content and font packed in arcwood.data, and the page beside them.

# The game raises and catches errors (a hook that raises fails alone), so exceptions stay on.
add_compile_options(-fexceptions "SHELL:-include ${CMAKE_CURRENT_SOURCE_DIR}/web/compat/compat.hpp")
add_link_options(-fexceptions)

set(ARCWOOD_WEB_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf" CACHE FILEPATH
    "The TrueType font packed at the path the settings name by default")

# nlohmann-json and GLM are Debian's headers. Their own package files would put all of /usr/include
# (the host's C library) on the path, so each is seen through a folder holding only its headers.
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

function(arcwood_web_page target)
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  set(src ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    -sEXPORTED_RUNTIME_METHODS=ccall
    # SDL's browser sound and its audio callback call these from its JavaScript side.
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${src}/web/sdl-library-functions.json
    -lidbfs.js
    "SHELL:--pre-js ${src}/web/pre.js"
    "SHELL:--preload-file ${src}/content@/content"
    "SHELL:--preload-file ${ARCWOOD_WEB_FONT}@${ARCWOOD_WEB_FONT}")
  # The packed content is made at link time, so a changed scene relinks.
  file(GLOB_RECURSE content CONFIGURE_DEPENDS ${src}/content/*)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${src}/web/pre.js ${content})
  foreach(f ${ARCWOOD_WEB_PAGE})
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${src}/web/${f} $<TARGET_FILE_DIR:${target}>/${f})
  endforeach()
endfunction()

# The game for Node.js, headless only, on the machine's own file system: what web/test/dump-check.mjs
# runs to compare the WebAssembly build's dumps with the desktop build's.
function(arcwood_node_headless target)
  add_executable(${target} ${CMAKE_CURRENT_SOURCE_DIR}/src/main.cpp)
  target_link_libraries(${target} PRIVATE arcwood_game arcwood_frontend arcwood_platform arcwood_warnings)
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
