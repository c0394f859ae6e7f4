# The web build (Debian's emscripten, `make web`): the engine and the game in the portable
# profile and the web host (hosts/web), nothing else. The resource pack comes from a native
# build (TABLEAU_NATIVE_RESOURCES), whose tools draw it.

set(TABLEAU_NATIVE_RESOURCES ${PROJECT_SOURCE_DIR}/build/resources CACHE PATH
  "The resource folder of a native build, packed into the page")
if(NOT EXISTS ${TABLEAU_NATIVE_RESOURCES}/ImageFileMapping.plist)
  message(FATAL_ERROR "no resources in ${TABLEAU_NATIVE_RESOURCES}: build the native `resources` first")
endif()

include(cmake/Layers.cmake)
set(TABLEAU_RESOURCE_DIR ${CMAKE_BINARY_DIR}/resources)
set(TABLEAU_PORTABLE ON)
include(cmake/portable/Portable.cmake)

# The game throws and catches in a few places; the browser's OpenGL ES 2 is WebGL 1.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
add_library(PkgConfig::GLES2 INTERFACE IMPORTED GLOBAL)
set_target_properties(PkgConfig::GLES2 PROPERTIES INTERFACE_LINK_OPTIONS "-lGL")
# WAL needs shared memory the browser's file system lacks; the store keeps its rollback journal.
target_compile_definitions(portable_sqlite3 PRIVATE SQLITE_OMIT_WAL SQLITE_THREADSAFE=0)

# The dump's JSON library, header-only (Debian's nlohmann-json3-dev): its folder alone is
# copied for emcc, which must see none of the machine's other headers.
find_path(TABLEAU_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH
  REQUIRED)
file(COPY ${TABLEAU_JSON_INCLUDE}/nlohmann DESTINATION ${CMAKE_BINARY_DIR}/json-include)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${CMAKE_BINARY_DIR}/json-include)

set(TABLEAU_HOST_CLASS_PATH "com/tableau/game/TableauActivity" CACHE STRING
  "Class path of the host class that receives the game's calls")

add_subdirectory(engine)
add_subdirectory(game)
add_subdirectory(hosts/web)
