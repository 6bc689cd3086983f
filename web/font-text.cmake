# Gathers every text the game can show into one file, for the font subsetter: the content's files
# and the game's sources. Run as `cmake -DOUT=... -DROOT=... -P font-text.cmake`.
file(GLOB_RECURSE files ${ROOT}/content/*.json ${ROOT}/src/*.cpp ${ROOT}/src/*.hpp)
set(all "")
foreach(f ${files})
  file(READ ${f} text)
  string(APPEND all "${text}")
endforeach()
file(WRITE ${OUT}.new "${all}")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
