# `gamefolder`: assembles the playable game folder in the build tree (build/game): the programs
# beside the "worlds" and "data" folders, as the programs expect to find them at start.
set(GT_GAME_DIR ${CMAKE_BINARY_DIR}/game)
add_custom_target(gamefolder
  COMMAND ${CMAKE_COMMAND} -E make_directory ${GT_GAME_DIR}/worlds ${GT_GAME_DIR}/data
  COMMAND gtsampleworld ${GT_GAME_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:gtinspect> ${GT_GAME_DIR}/
  COMMENT "Assembling the game folder in ${GT_GAME_DIR}"
  VERBATIM)
add_dependencies(gamefolder gtsampleworld gtinspect)
