# Installing the suite: `cmake --install build --prefix PREFIX` puts the programs and tools into
# PREFIX/bin, the default game folder as read-only data into PREFIX/share/gemtrove/game (the
# programs copy it into the per-user game folder at their first start, see
# platform/gamefolderhome.h), and icons and menu entries where desktops look for them.
# `cpack -G DEB` in the build folder makes a Debian package of the same.
include(GNUInstallDirs)

set(gt_installed_programs)
foreach(program gemtrove cavesmith obsmith mediasmith worldhub fourwins memory gtinspect gtreplay gtcheck)
  if(TARGET ${program})
    list(APPEND gt_installed_programs ${program})
  endif()
endforeach()
install(TARGETS ${gt_installed_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The default content, written from its sources into a folder of its own (never played in,
# unlike build/game), whenever the sources changed.
if(TARGET gtcontent)
  set(gt_install_content ${CMAKE_BINARY_DIR}/install-content)
  set(gt_install_stamp ${CMAKE_BINARY_DIR}/install-content.stamp)
  add_custom_command(OUTPUT ${gt_install_stamp}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${gt_install_content}
    COMMAND gtcontent ${gt_reward_args} ${gt_install_content}
    COMMAND ${CMAKE_COMMAND} -E touch ${gt_install_stamp}
    DEPENDS gtcontent ${gt_reward_targets} ${gt_content_sources}
    COMMENT "Writing the default content for installation"
    VERBATIM)
  add_custom_target(installcontent ALL DEPENDS ${gt_install_stamp})
  install(DIRECTORY ${gt_install_content}/
          DESTINATION ${CMAKE_INSTALL_DATADIR}/gemtrove/game
          FILE_PERMISSIONS OWNER_READ GROUP_READ WORLD_READ
          DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)
endif()

# Icons, drawn in code at build time, and the menu entries of the game and the four editors.
if(TARGET gticons)
  set(gt_icons ${CMAKE_BINARY_DIR}/icons)
  add_custom_command(OUTPUT ${gt_icons}/hicolor/256x256/apps/gemtrove.png
    COMMAND gticons ${gt_icons}
    DEPENDS gticons
    COMMENT "Drawing the programs' icons"
    VERBATIM)
  add_custom_target(icons ALL DEPENDS ${gt_icons}/hicolor/256x256/apps/gemtrove.png)
  install(DIRECTORY ${gt_icons}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
endif()
file(GLOB gt_desktop_entries CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/packaging/*.desktop)
install(FILES ${gt_desktop_entries} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gemtrove)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Gemtrove developers <gemtrove@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Cave-digging game of the falling-rocks kind, with its world editors")
set(CPACK_PACKAGE_DESCRIPTION "Gemtrove is a tile-based cave-digging game: dig earth, collect gems, dodge\n"
    "falling rocks and enemies. It comes with ten worlds, bonus worlds to unlock, two mini-games,\n"
    "and the editors to make worlds of your own: levels, objects, media and the worlds themselves.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Libraries the programs link are found by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's window-system plugins and the fonts the programs load at start are not libraries the
# programs link, so they are named here.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2, fonts-dejavu-core, fonts-comic-neue")
set(CPACK_STRIP_FILES ON)
include(CPack)
