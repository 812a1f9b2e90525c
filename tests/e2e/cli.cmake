# The command line, answered before any display is opened (so it runs without Xvfb).
add_test(NAME e2e_cli COMMAND ${CMAKE_CURRENT_LIST_DIR}/cli_e2e.sh $<TARGET_FILE:drawpoker>)
set_tests_properties(e2e_cli PROPERTIES LABELS e2e TIMEOUT 120)
