# `gamefolder`: assembles the playable game folder in the build tree (build/game): the default
# content written by gtcontent ("worlds" and "data"), and the programs beside them, as the
# programs expect to find them at start. The content is rewritten only when the generator, a
# level source, the credits or a reward program changed (a stamp file marks the last run); what
# a player's game wrote into the folder (options, progress, unpacked worlds) stays.
set(GT_GAME_DIR ${CMAKE_BINARY_DIR}/game)
set(GT_GAME_STAMP ${CMAKE_BINARY_DIR}/gamefolder.stamp)

# The mini-games ship inside "extra.dat" as rewards, not beside the game.
set(gt_reward_args)
set(gt_reward_targets)
foreach(pair "memory=GT Memory" "fourwins=GT Four Wins")
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 target)
  list(GET pair 1 name)
  if(TARGET ${target})
    list(APPEND gt_reward_args --program "${name}=$<TARGET_FILE:${target}>")
    list(APPEND gt_reward_targets ${target})
  endif()
endforeach()

set(gt_game_commands)
set(gt_game_depends)
if(TARGET gtcontent)
  file(GLOB_RECURSE gt_content_sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/content/levels/*.txt ${CMAKE_SOURCE_DIR}/content/generator/credits.txt)
  add_custom_command(OUTPUT ${GT_GAME_STAMP}
    COMMAND gtcontent ${gt_reward_args} ${GT_GAME_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${GT_GAME_STAMP}
    DEPENDS gtcontent ${gt_reward_targets} ${gt_content_sources}
    COMMENT "Writing the default content into ${GT_GAME_DIR}"
    VERBATIM)
  list(APPEND gt_game_depends ${GT_GAME_STAMP})
endif()

# Every program that exists in this build goes beside "worlds" and "data".
set(gt_game_programs)
foreach(program gemtrove cavesmith obsmith mediasmith worldhub gtinspect gtreplay gtcheck)
  if(TARGET ${program})
    list(APPEND gt_game_commands COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${program}> ${GT_GAME_DIR}/)
    list(APPEND gt_game_programs ${program})
  endif()
endforeach()

add_custom_target(gamefolder
  COMMAND ${CMAKE_COMMAND} -E make_directory ${GT_GAME_DIR}/worlds ${GT_GAME_DIR}/data
  ${gt_game_commands}
  DEPENDS ${gt_game_depends}
  COMMENT "Assembling the game folder in ${GT_GAME_DIR}"
  VERBATIM)
if(gt_game_programs)
  add_dependencies(gamefolder ${gt_game_programs})
endif()
