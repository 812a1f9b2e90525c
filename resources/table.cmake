# The table window's layout and the program's icon, built into the program.
#
# The layout's text form is compiled to the binary form, then tablebake reads it
# into a live table, synthesises the twelve round buttons' pictures and writes
# the layout again with them stored (16-bit 5-5-5), so the game shows its
# buttons at start-up without any synthesis.
set(table_text ${CMAKE_CURRENT_SOURCE_DIR}/table/FormDrawPoker.txt)
set(table_plain ${CMAKE_CURRENT_BINARY_DIR}/FormDrawPoker.plain.bin)
set(table_baked ${CMAKE_CURRENT_BINARY_DIR}/FormDrawPoker.bin)
add_custom_command(OUTPUT ${table_plain}
  COMMAND layoutc ${table_text} ${table_plain}
  DEPENDS layoutc ${table_text}
  COMMENT "Compiling the table layout"
  VERBATIM)
add_custom_command(OUTPUT ${table_baked}
  COMMAND tablebake ${table_plain} ${table_baked}
  DEPENDS tablebake ${table_plain}
  COMMENT "Storing the round buttons' pictures in the table layout"
  VERBATIM)

set(icon_dir ${CMAKE_CURRENT_BINARY_DIR}/icons)
set(icon_sizes 16 32 48 64 128 256)
set(icon_files ${icon_dir}/icon.bmp)
foreach(size ${icon_sizes})
  list(APPEND icon_files ${icon_dir}/drawpoker-${size}.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
  COMMAND icongen ${icon_dir}
  DEPENDS icongen
  COMMENT "Drawing the program's icon"
  VERBATIM)
add_custom_target(drawpoker_icons DEPENDS ${icon_files})

drawpoker_add_resources(resources_table table
  TFORMDRAWPOKER=${table_baked}
  MAINICON=${icon_dir}/icon.bmp)

foreach(size ${icon_sizes})
  install(FILES ${icon_dir}/drawpoker-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME drawpoker.png)
endforeach()
