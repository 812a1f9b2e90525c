# Spoken play: the real game heard through a private speech-dispatcher under Xvfb, played by
# the keys alone from the spoken prompts. What was said stays in the build tree (e2e/speech/).
add_test(NAME e2e_speech COMMAND ${CMAKE_CURRENT_LIST_DIR}/speech_e2e.sh $<TARGET_FILE:drawpoker>
                                 ${CMAKE_CURRENT_BINARY_DIR}/speech)
set_tests_properties(e2e_speech PROPERTIES LABELS e2e TIMEOUT 300)
