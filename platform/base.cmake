# platform_base: the parts of the platform layer without a window toolkit: password-protected
# archives (libzip), JPEG pictures (libjpeg), the single-instance lock and the choice of the
# game folder. The content build and headless tools link it without Qt.
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
find_package(JPEG REQUIRED)

set(GT_ARCHIVE_PASSWORD "gemlode" CACHE STRING "Password of the game's archives (7 lower-case letters)")
configure_file(${CMAKE_CURRENT_LIST_DIR}/archivepassword.h.in
               ${CMAKE_BINARY_DIR}/generated/platform/archivepassword.h @ONLY)

add_library(platform_base STATIC
  ${CMAKE_CURRENT_LIST_DIR}/archive.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gamefolderhome.cpp
  ${CMAKE_CURRENT_LIST_DIR}/jpeg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/instancelock.cpp)
target_include_directories(platform_base PUBLIC ${CMAKE_SOURCE_DIR} PRIVATE ${CMAKE_BINARY_DIR}/generated)
target_link_libraries(platform_base PUBLIC worlddata PkgConfig::LIBZIP JPEG::JPEG)
