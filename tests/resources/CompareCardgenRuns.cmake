# CompareCardgenRuns.cmake: runs cardgen twice, from different directories and
# with a different time zone and locale, and fails unless both runs (and the
# pictures the build embedded, when given) are the same bytes.
# cmake -DCARDGEN=<exe> -DWORK=<dir> [-DBUILT=<dir>] -P CompareCardgenRuns.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/a ${WORK}/b)
execute_process(COMMAND ${CARDGEN} ${WORK}/a WORKING_DIRECTORY ${WORK}/a RESULT_VARIABLE first)
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=Pacific/Kiritimati LC_ALL=C ${CARDGEN} ${WORK}/b
  WORKING_DIRECTORY ${WORK}/b RESULT_VARIABLE second)
if(NOT first EQUAL 0 OR NOT second EQUAL 0)
  message(FATAL_ERROR "cardgen failed: ${first} / ${second}")
endif()

file(GLOB pictures RELATIVE ${WORK}/a ${WORK}/a/*.dib)
list(LENGTH pictures count)
if(NOT count EQUAL 64)
  message(FATAL_ERROR "cardgen wrote ${count} pictures, expected 64")
endif()

set(others ${WORK}/b)
if(BUILT)
  list(APPEND others ${BUILT})
endif()
foreach(picture ${pictures})
  foreach(other ${others})
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/a/${picture} ${other}/${picture}
      RESULT_VARIABLE differs)
    if(differs)
      message(FATAL_ERROR "${picture} differs between ${WORK}/a and ${other}")
    endif()
  endforeach()
endforeach()
message(STATUS "64 pictures, byte-identical in every run")
