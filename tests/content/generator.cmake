# Tests of the content generator, the world check and the shipped levels (included from this
# folder's CMakeLists).
if(NOT TARGET content_generator OR NOT TARGET content_routes OR NOT TARGET worldcheck OR NOT TARGET sampleworld)
  return()
endif()
set(gt_content_sources_define GT_CONTENT_SOURCES="${CMAKE_SOURCE_DIR}/content")

gt_add_test(content_generator_tests LABEL content
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/levelsource_test.cpp ${CMAKE_CURRENT_LIST_DIR}/gifencoder_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/credits_test.cpp ${CMAKE_CURRENT_LIST_DIR}/worldcheck_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/routeplayer_test.cpp
  LIBS content_generator content_routes worldcheck sampleworld)
target_compile_definitions(content_generator_tests PRIVATE ${gt_content_sources_define})

# The texts the game writes on the content's pictures fit them, in the game's own fonts.
if(TARGET gameplay)
  gt_add_test(content_textfit_tests LABEL content SOURCES ${CMAKE_CURRENT_LIST_DIR}/textfit_test.cpp
    LIBS content_generator gameplay)
  target_compile_definitions(content_textfit_tests PRIVATE ${gt_content_sources_define})
endif()

# The whole game folder, written once for the tests below (a test fixture).
set(gt_content_game ${CMAKE_BINARY_DIR}/tests/content-game)
set(gt_content_programs)
foreach(pair "memory=GT Memory" "fourwins=GT Four Wins")
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 target)
  list(GET pair 1 name)
  if(TARGET ${target})
    list(APPEND gt_content_programs --program "${name}=$<TARGET_FILE:${target}>")
  endif()
endforeach()
add_test(NAME content_game_folder COMMAND gtcontent ${gt_content_programs} ${gt_content_game})
set_tests_properties(content_game_folder PROPERTIES LABELS content FIXTURES_SETUP content_game)

# The check finds nothing in it.
add_test(NAME content_game_folder_check COMMAND gtcheck ${gt_content_game})
set_tests_properties(content_game_folder_check PROPERTIES LABELS content FIXTURES_REQUIRED content_game
                     RESOURCE_LOCK content_game)

# Every shipped level's replay wins it there.
add_executable(content_replay_tests ${CMAKE_CURRENT_LIST_DIR}/replays_test.cpp)
target_link_libraries(content_replay_tests PRIVATE engine gamecore platform_base GTest::gtest GTest::gtest_main)
target_compile_definitions(content_replay_tests PRIVATE ${gt_content_sources_define}
                           GT_CONTENT_GAME="${gt_content_game}")
set_target_properties(content_replay_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
gtest_discover_tests(content_replay_tests
  PROPERTIES LABELS content FIXTURES_REQUIRED content_game RESOURCE_LOCK content_game
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
  DISCOVERY_TIMEOUT 60)

# The sound of a busy level of every world, through the game's mixer, there.
add_executable(content_sound_capture_tests ${CMAKE_CURRENT_LIST_DIR}/soundcapture_test.cpp)
target_link_libraries(content_sound_capture_tests PRIVATE soundcapture content_music GTest::gtest GTest::gtest_main)
target_compile_definitions(content_sound_capture_tests PRIVATE ${gt_content_sources_define}
                           GT_CONTENT_GAME="${gt_content_game}")
set_target_properties(content_sound_capture_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
gtest_discover_tests(content_sound_capture_tests
  PROPERTIES LABELS content FIXTURES_REQUIRED content_game RESOURCE_LOCK content_game
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
  DISCOVERY_TIMEOUT 60)
