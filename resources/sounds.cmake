# The table's sounds: soundgen synthesises them into the build tree as 16-bit
# mono WAV files, then they are embedded under their resource names.
set(sounds_dir ${CMAKE_CURRENT_BINARY_DIR}/sounds)
set(sound_names
  SND_DEAL1 SND_DEAL2 SND_DEAL3 SND_TURN SND_HOLD SND_RELEASE SND_KNOCK
  SND_CHIPS10 SND_CHIPS20 SND_CHIPS50 SND_CHIPS100 SND_CHIPS200
  SND_WIN SND_LOSE SND_SPLIT SND_FOLD)

set(sound_files)
set(sound_resources)
foreach(name ${sound_names})
  list(APPEND sound_files ${sounds_dir}/${name}.wav)
  list(APPEND sound_resources ${name}=${sounds_dir}/${name}.wav)
endforeach()

add_custom_command(OUTPUT ${sound_files}
  COMMAND soundgen ${sounds_dir}
  DEPENDS soundgen
  COMMENT "Synthesising the table's sounds"
  VERBATIM)
drawpoker_add_resources(resources_sounds sounds ${sound_resources})
