# Runs the generator into two fresh directories and fails unless every file is identical.
# Arguments: GENERATOR (the assetgen program), WORK (a scratch directory).
file(REMOVE_RECURSE ${WORK})
foreach(run a b)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 ${GENERATOR} ${WORK}/${run}
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "assetgen failed (${status})")
  endif()
endforeach()
file(GLOB_RECURSE files RELATIVE ${WORK}/a ${WORK}/a/*)
file(GLOB_RECURSE others RELATIVE ${WORK}/b ${WORK}/b/*)
if(NOT files STREQUAL others)
  message(FATAL_ERROR "the two runs wrote different sets of files")
endif()
foreach(f ${files})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/a/${f} ${WORK}/b/${f}
    RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    message(FATAL_ERROR "${f} differs between two runs")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
