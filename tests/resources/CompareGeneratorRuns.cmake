# CompareGeneratorRuns.cmake: runs a build-time generator (cardgen, soundgen)
# twice, from different directories and with a different time zone and locale,
# and fails unless both runs (and the files the build embedded, when given) are
# the same bytes.
# cmake -DGENERATOR=<exe> -DWORK=<dir> -DPATTERN=<glob> -DCOUNT=<n> [-DBUILT=<dir>] -P CompareGeneratorRuns.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/a ${WORK}/b)
execute_process(COMMAND ${GENERATOR} ${WORK}/a WORKING_DIRECTORY ${WORK}/a RESULT_VARIABLE first)
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=Pacific/Kiritimati LC_ALL=C ${GENERATOR} ${WORK}/b
  WORKING_DIRECTORY ${WORK}/b RESULT_VARIABLE second)
if(NOT first EQUAL 0 OR NOT second EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} failed: ${first} / ${second}")
endif()

file(GLOB outputs RELATIVE ${WORK}/a ${WORK}/a/${PATTERN})
list(LENGTH outputs count)
if(NOT count EQUAL COUNT)
  message(FATAL_ERROR "${GENERATOR} wrote ${count} files, expected ${COUNT}")
endif()

set(others ${WORK}/b)
if(BUILT)
  list(APPEND others ${BUILT})
endif()
foreach(output ${outputs})
  foreach(other ${others})
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/a/${output} ${other}/${output}
      RESULT_VARIABLE differs)
    if(differs)
      message(FATAL_ERROR "${output} differs between ${WORK}/a and ${other}")
    endif()
  endforeach()
endforeach()
message(STATUS "${count} files, byte-identical in every run")
