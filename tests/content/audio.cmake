# Tests of the default content's sounds and music (included from this folder's CMakeLists).
if(NOT TARGET PkgConfig::OPENMPT)
  pkg_check_modules(OPENMPT REQUIRED IMPORTED_TARGET libopenmpt)
endif()
gt_add_test(content_sound_tests LABEL content
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/sound_test.cpp LIBS content_sound)
gt_add_test(content_music_tests LABEL content
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/music_test.cpp LIBS content_music PkgConfig::OPENMPT)
target_compile_definitions(content_music_tests PRIVATE GT_CONTENT_SOURCES="${CMAKE_SOURCE_DIR}/content")
