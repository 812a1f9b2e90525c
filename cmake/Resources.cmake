# drawpoker_add_resources(TARGET GROUP NAME=FILE...)
# Builds an OBJECT library TARGET whose one source registers each FILE under
# NAME in the program's resource table (graphics/Resources.h). Link TARGET into
# every program or test that looks those names up; an object library's objects
# are always linked in, so the registration runs at start-up.
function(drawpoker_add_resources target group)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${group}_resources.cpp)
  set(files)
  foreach(pair ${ARGN})
    string(FIND "${pair}" "=" eq)
    math(EXPR start "${eq} + 1")
    string(SUBSTRING "${pair}" ${start} -1 file)
    list(APPEND files ${file})
  endforeach()
  add_custom_command(OUTPUT ${out}
    COMMAND embed ${out} ${group} ${ARGN}
    DEPENDS embed ${files}
    COMMENT "Embedding resource group ${group}"
    VERBATIM)
  add_library(${target} OBJECT ${out})
  target_link_libraries(${target} PUBLIC platform_graphics)
endfunction()
