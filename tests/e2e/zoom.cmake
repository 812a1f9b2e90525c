# Zoom, full screen and the help window in the real game under Xvfb, with clicks at every scale.
add_test(NAME e2e_zoom COMMAND ${CMAKE_CURRENT_LIST_DIR}/zoom_e2e.sh $<TARGET_FILE:drawpoker> $<TARGET_FILE:table_probe>
                               ${CMAKE_CURRENT_BINARY_DIR}/zoom)
# Away from the player's own record of play.
set_tests_properties(e2e_zoom PROPERTIES LABELS e2e TIMEOUT 300 ENVIRONMENT XDG_DATA_HOME=${CMAKE_CURRENT_BINARY_DIR}/zoom/data)
# Clicks on a round button's rim at 1.25 and 1.75, on the pixels the window shows.
add_test(NAME e2e_zoom_rim COMMAND ${CMAKE_CURRENT_LIST_DIR}/rim_e2e.sh $<TARGET_FILE:drawpoker>
                                   ${CMAKE_CURRENT_BINARY_DIR}/zoom_rim)
set_tests_properties(e2e_zoom_rim PROPERTIES LABELS e2e TIMEOUT 120
                     ENVIRONMENT "XDG_DATA_HOME=${CMAKE_CURRENT_BINARY_DIR}/zoom_rim/data;SDL_AUDIODRIVER=dummy")
