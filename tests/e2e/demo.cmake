# The loop's demo program, run under Xvfb with the SDL backend and driven by xdotool.
add_executable(loop_demo ${CMAKE_CURRENT_LIST_DIR}/LoopDemo.cpp)
target_link_libraries(loop_demo PRIVATE platform_backend_sdl)

# Asks a window to close the way a window manager's close button does.
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
add_executable(x11_close_window ${CMAKE_CURRENT_LIST_DIR}/XCloseWindow.cpp)
target_link_libraries(x11_close_window PRIVATE PkgConfig::X11)

add_test(NAME e2e_loop_demo
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/loop_demo_e2e.sh $<TARGET_FILE:loop_demo> $<TARGET_FILE:x11_close_window>)
set_tests_properties(e2e_loop_demo PROPERTIES LABELS e2e TIMEOUT 120)
