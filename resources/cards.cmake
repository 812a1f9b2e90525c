# The 64 card pictures: cardgen draws them into the build tree, then they are
# embedded under their resource names ("S1".."H13" and the twelve backs).
set(cards_dir ${CMAKE_CURRENT_BINARY_DIR}/cards)
set(card_names)
foreach(suit S D C H)
  foreach(value RANGE 1 13)
    list(APPEND card_names ${suit}${value})
  endforeach()
endforeach()
list(APPEND card_names STD1 STD2 FISHES1 FISHES2 BEACH LEAVES1 LEAVES2 ROBOT ROSES SHELL CASTLE HAND)

set(card_files)
set(card_resources)
foreach(name ${card_names})
  list(APPEND card_files ${cards_dir}/${name}.dib)
  list(APPEND card_resources ${name}=${cards_dir}/${name}.dib)
endforeach()

add_custom_command(OUTPUT ${card_files}
  COMMAND cardgen ${cards_dir}
  DEPENDS cardgen
  COMMENT "Drawing the card pictures"
  VERBATIM)
drawpoker_add_resources(resources_cards cards ${card_resources})

# Refreshes the contact sheet in the source tree by hand: cmake --build <dir> --target cards_sheet
add_custom_target(cards_sheet
  COMMAND cardgen --sheet ${PROJECT_SOURCE_DIR}/docs/cards.png
  DEPENDS cardgen
  COMMENT "Writing docs/cards.png"
  VERBATIM)
