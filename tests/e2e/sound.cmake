# The game's sound through SDL's disk audio driver: heard at the deal, silent after M and with
# --no-sound, and the device closed after a quiet spell.
add_test(NAME e2e_sound COMMAND ${CMAKE_CURRENT_LIST_DIR}/sound_e2e.sh $<TARGET_FILE:drawpoker>
                                $<TARGET_FILE:x11_close_window> $<TARGET_FILE:table_probe>)
set_tests_properties(e2e_sound PROPERTIES LABELS e2e TIMEOUT 300)
