# Each folder of a layer (engine/scene, game/cards, ...) is one static library named
# <layer>_<folder>, built from the .cpp files it holds. Folders of one layer may use each
# other (CMake resolves the cycles of static libraries); a layer uses only the layers below it.

set(TABLEAU_WARNINGS -Wall -Wextra -Werror)

# tableau_folder_library(<layer> <folder> [DEPS target...] [INCLUDES dir...])
function(tableau_folder_library layer folder)
  cmake_parse_arguments(ARG "" "" "DEPS;INCLUDES" ${ARGN})
  set(name ${layer}_${folder})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_compile_options(${name} PRIVATE ${TABLEAU_WARNINGS})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${ARG_INCLUDES})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR} ${ARG_INCLUDES})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# tableau_test_folders(<layer> <libraries...>): every tests/<layer>/<folder> becomes the test
# binary test_<layer>_<folder>; test_<layer> holds them all, and CTest runs it.
function(tableau_test_folders layer)
  set(libraries ${ARGN})
  file(GLOB folders LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${layer}/*)
  set(objects)
  foreach(dir ${folders})
    if(NOT IS_DIRECTORY ${dir})
      continue()
    endif()
    get_filename_component(folder ${dir} NAME)
    file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    if(NOT sources)
      continue()
    endif()
    set(obj tests_${layer}_${folder})
    add_library(${obj} OBJECT ${sources})
    target_compile_options(${obj} PRIVATE ${TABLEAU_WARNINGS})
    target_include_directories(${obj} PRIVATE ${PROJECT_SOURCE_DIR} ${dir})
    target_link_libraries(${obj} PUBLIC ${libraries} GTest::gtest GTest::gmock)
    target_compile_definitions(${obj} PRIVATE
      TABLEAU_RESOURCE_DIR="${TABLEAU_RESOURCE_DIR}"
      TABLEAU_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
      TABLEAU_BINARY_DIR="${PROJECT_BINARY_DIR}")
    add_executable(test_${layer}_${folder} $<TARGET_OBJECTS:${obj}>)
    target_link_libraries(test_${layer}_${folder} PRIVATE ${obj} GTest::gtest_main)
    list(APPEND objects ${obj})
  endforeach()
  if(objects)
    set(all)
    foreach(obj ${objects})
      list(APPEND all $<TARGET_OBJECTS:${obj}>)
    endforeach()
    add_executable(test_${layer} ${all})
    target_link_libraries(test_${layer} PRIVATE ${objects} GTest::gtest_main)
    # One process per layer, so a test that leans on another's leftovers shows up.
    add_test(NAME test_${layer} COMMAND test_${layer} WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
    set_tests_properties(test_${layer} PROPERTIES TIMEOUT 900)
  endif()
endfunction()
