# Runs the picture and the sound generators into two fresh directories each and fails unless
# every file is identical. Arguments: GENERATOR (the assetgen program), SOUNDS (the soundgen
# program), WORK (a scratch directory).
#
# Of the pictures, the 1x pack and one denser one: 2.25x, whose scale is not a whole number, so
# that a rounding which varied from run to run would show; the other dense packs run the same
# code at other scales, and drawing them all twice would take most of the test suite's time.
file(REMOVE_RECURSE ${WORK})
# The COMMANDs form a pipeline, so the runs go side by side (none reads or writes stdio).
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 ${GENERATOR} --pack 1 ${WORK}/a
  COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 ${GENERATOR} --pack 1 ${WORK}/b
  COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 ${GENERATOR} --pack 2.25 ${WORK}/a
  COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 ${GENERATOR} --pack 2.25 ${WORK}/b
  COMMAND ${SOUNDS} ${WORK}/a
  COMMAND ${SOUNDS} ${WORK}/b
  RESULTS_VARIABLE statuses)
if(NOT statuses STREQUAL "0;0;0;0;0;0")
  message(FATAL_ERROR "a generator failed (${statuses})")
endif()
file(GLOB_RECURSE files RELATIVE ${WORK}/a ${WORK}/a/*)
file(GLOB_RECURSE others RELATIVE ${WORK}/b ${WORK}/b/*)
if(NOT files STREQUAL others)
  message(FATAL_ERROR "the two runs wrote different sets of files")
endif()
foreach(f ${files})
  file(SHA256 ${WORK}/a/${f} first)
  file(SHA256 ${WORK}/b/${f} second)
  if(NOT first STREQUAL second)
    message(FATAL_ERROR "${f} differs between two runs")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
