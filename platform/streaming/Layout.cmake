# drawpoker_compile_layout(TEXT_FILE OUT_VAR): compiles a layout in text form
# into the binary form at build time (tools/layoutc). OUT_VAR receives the path
# of the binary file, ready for drawpoker_add_resources:
#   drawpoker_compile_layout(${CMAKE_CURRENT_SOURCE_DIR}/Table.txt table_bin)
#   drawpoker_add_resources(resources_table table TFORMDRAWPOKER=${table_bin})
function(drawpoker_compile_layout text_file out_var)
  get_filename_component(abs ${text_file} ABSOLUTE)
  get_filename_component(stem ${abs} NAME_WE)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${stem}.layout.bin)
  add_custom_command(OUTPUT ${out}
    COMMAND layoutc ${abs} ${out}
    DEPENDS layoutc ${abs}
    COMMENT "Compiling layout ${stem}"
    VERBATIM)
  set(${out_var} ${out} PARENT_SCOPE)
endfunction()
