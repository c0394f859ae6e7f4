# The portable profile (TABLEAU_PORTABLE): the libraries the game needs at run time, SQLite,
# FreeType, tinyxml2 and stb_image, built here as static libraries from Debian's source packages
# (scripts/fetch-portable-sources fetches them once into a cache outside the tree), and no
# fontconfig: text labels draw with the font that the resource pack carries. A phone build and
# the web build use it; a library built so needs nothing a phone lacks.
#
# It defines the targets that the layers link by the names the system's packages give them
# (PkgConfig::SQLITE3, PkgConfig::TINYXML2, PkgConfig::FREETYPE, PkgConfig::FONTCONFIG, stb)
# and STB_INCLUDE_DIR, so engine/ builds unchanged; include it before engine/.

set(TABLEAU_PORTABLE_CACHE "" CACHE PATH
  "Folder of the portable profile's fetched sources (default: ~/.cache/tableau/portable-sources)")
execute_process(
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/fetch-portable-sources ${TABLEAU_PORTABLE_CACHE}
  OUTPUT_VARIABLE fetched RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "the portable profile's sources could not be fetched")
endif()
string(REGEX MATCH "sqlite3=([^\n]+)" _ "${fetched}")
set(TABLEAU_SQLITE_SOURCE ${CMAKE_MATCH_1}/amalgamation)
string(REGEX MATCH "freetype=([^\n]+)" _ "${fetched}")
set(TABLEAU_FREETYPE_SOURCE ${CMAKE_MATCH_1})
string(REGEX MATCH "tinyxml2=([^\n]+)" _ "${fetched}")
set(TABLEAU_TINYXML2_SOURCE ${CMAKE_MATCH_1})
string(REGEX MATCH "libstb=([^\n]+)" _ "${fetched}")
set(TABLEAU_STB_SOURCE ${CMAKE_MATCH_1})

# Third-party code keeps its own warnings: ours (-Werror) apply to our targets only.
add_library(portable_sqlite3 STATIC ${TABLEAU_SQLITE_SOURCE}/sqlite3.c)
target_include_directories(portable_sqlite3 SYSTEM PUBLIC ${TABLEAU_SQLITE_SOURCE})
target_compile_definitions(portable_sqlite3 PRIVATE SQLITE_OMIT_LOAD_EXTENSION
  SQLITE_DQS=0 SQLITE_DEFAULT_MEMSTATUS=0 SQLITE_OMIT_DEPRECATED)
target_compile_options(portable_sqlite3 PRIVATE -w)
add_library(PkgConfig::SQLITE3 ALIAS portable_sqlite3)

add_library(portable_tinyxml2 STATIC ${TABLEAU_TINYXML2_SOURCE}/tinyxml2.cpp)
target_include_directories(portable_tinyxml2 SYSTEM PUBLIC ${TABLEAU_TINYXML2_SOURCE})
target_compile_options(portable_tinyxml2 PRIVATE -w)
add_library(PkgConfig::TINYXML2 ALIAS portable_tinyxml2)

# FreeType's own CMake build, with none of its optional dependencies (it inflates with its
# own copy of zlib's code).
foreach(dependency ZLIB BZIP2 PNG HARFBUZZ BROTLI)
  set(FT_DISABLE_${dependency} ON CACHE BOOL "" FORCE)
endforeach()
set(SKIP_INSTALL_ALL ON)
add_subdirectory(${TABLEAU_FREETYPE_SOURCE} ${CMAKE_BINARY_DIR}/portable/freetype EXCLUDE_FROM_ALL)
target_compile_options(freetype PRIVATE -w)
add_library(PkgConfig::FREETYPE ALIAS freetype)

# stb_image's and stb_image_write's code, which Debian's libstb holds compiled.
file(WRITE ${CMAKE_BINARY_DIR}/portable/stb/StbImplementation.c
  "#define STB_IMAGE_IMPLEMENTATION\n#include <stb_image.h>\n"
  "#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include <stb_image_write.h>\n")
add_library(stb STATIC ${CMAKE_BINARY_DIR}/portable/stb/StbImplementation.c)
target_include_directories(stb SYSTEM PUBLIC ${TABLEAU_STB_SOURCE})
target_compile_options(stb PRIVATE -w)
set(STB_INCLUDE_DIR ${TABLEAU_STB_SOURCE} CACHE PATH "" FORCE)

add_library(PkgConfig::FONTCONFIG INTERFACE IMPORTED GLOBAL)

include(${CMAKE_CURRENT_LIST_DIR}/PortableFont.cmake)

# GCC's run-time support goes into the phone's library rather than being needed beside it.
function(tableau_portable_phone)
  if(TARGET tableau_phone)
    target_link_options(tableau_phone PRIVATE -static-libgcc)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL tableau_portable_phone)
