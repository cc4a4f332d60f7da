# Installing and packaging: the two programs in bin/, the issue in
# share/mag/data (the reader finds it from bin/ when no data/ lies beside
# it), a desktop entry, an icon made from the issue's logo, the manual pages.
include(GNUInstallDirs)

install(TARGETS mag vblank-probe RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${MAG_DATA_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/mag/data)
install(FILES ${PROJECT_SOURCE_DIR}/dist/mag.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# Icons and compressed manual pages are made in the build folder.
set(MAG_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(MAG_MAN_DIR ${CMAKE_BINARY_DIR}/man)
set(icon_outputs)
foreach(size 256 64)
  list(APPEND icon_outputs ${MAG_ICON_DIR}/${size}/mag.png)
  add_custom_command(
    OUTPUT ${MAG_ICON_DIR}/${size}/mag.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${MAG_ICON_DIR}/${size}
    COMMAND issue-builder icon ${MAG_DATA_DIR}/full_picts/16bit-logo.raw ${MAG_ICON_DIR}/${size}/mag.png ${size}
    DEPENDS issue-builder ${MAG_DATA_DIR}/full_picts/16bit-logo.raw
    COMMENT "Making the ${size}x${size} icon")
  install(FILES ${MAG_ICON_DIR}/${size}/mag.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
set(man_outputs)
foreach(page mag.1 vblank-probe.1)
  list(APPEND man_outputs ${MAG_MAN_DIR}/${page}.gz)
  add_custom_command(
    OUTPUT ${MAG_MAN_DIR}/${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${MAG_MAN_DIR}
    COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/man/${page} > ${MAG_MAN_DIR}/${page}.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/man/${page}
    COMMENT "Compressing the manual page ${page}")
  install(FILES ${MAG_MAN_DIR}/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
add_custom_target(mag_install_files ALL DEPENDS ${icon_outputs} ${man_outputs})
# The logo is made with the data folder (in another folder's rules).
add_dependencies(mag_install_files mag_data)

# cpack -G DEB: a Debian package whose runtime dependencies are read from the
# programs themselves (dpkg-shlibdeps): libsdl2-2.0-0, libopenmpt0,
# libpng16-16, libx11-6, libxrandr2 and the C++ runtime.
set(CPACK_PACKAGE_NAME mag)
set(CPACK_PACKAGE_VENDOR "Talmora")
set(CPACK_PACKAGE_CONTACT "Talmora editors <talmora@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Talmora #2, a disk magazine of the demoscene, and its reader")
set(CPACK_PACKAGE_DESCRIPTION
    "mag is a full-screen disk-magazine reader: one issue of articles, pictures and music with animated menus, wipes and fades. vblank-probe is a small console tool that counts a timer-driven interrupt at the display's frame period.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
