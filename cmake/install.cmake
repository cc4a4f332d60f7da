# Installing and packaging. Two components, which `cpack -G DEB` makes into
# two packages: "mag" (the programs, manual pages, desktop entry, icons and
# software-centre metadata; built for one architecture) and "data" as
# "mag-data" (the issue in share/mag/data, the same on every architecture).
# The reader finds the issue from bin/ when no data/ lies beside it.
include(GNUInstallDirs)

# The packages' maintainer, also the author of the changelog's entry.
# Packagers set their own: -DMAG_MAINTAINER="Name <address>".
set(MAG_MAINTAINER "mag developers <mag@example.org>" CACHE STRING
    "Maintainer of the Debian packages, as Name <address>")

set(MAG_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc)
install(TARGETS mag vblank-probe RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT mag)
install(DIRECTORY ${MAG_DATA_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/mag/data COMPONENT data)
install(FILES ${PROJECT_SOURCE_DIR}/dist/mag.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT mag)
# Software centres list the reader from its AppStream metadata, named after
# its component id: a reverse domain name of whoever publishes the packages.
set(MAG_APPSTREAM_ID "org.example.mag" CACHE STRING
    "AppStream component id of the reader: a reverse domain name and mag")
configure_file(${PROJECT_SOURCE_DIR}/dist/mag.metainfo.xml.in ${CMAKE_BINARY_DIR}/package/${MAG_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/package/${MAG_APPSTREAM_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT mag)

# Icons, the changelog and compressed manual pages are made in the build folder.
set(MAG_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(MAG_MAN_DIR ${CMAKE_BINARY_DIR}/man)
set(MAG_PACKAGE_DIR ${CMAKE_BINARY_DIR}/package)
set(icon_outputs)
set(icon_args)
set(MAG_ICON_SIZES 48 64 128 256 512)
foreach(size ${MAG_ICON_SIZES})
  list(APPEND icon_outputs ${MAG_ICON_DIR}/${size}/mag.png)
  list(APPEND icon_args ${MAG_ICON_DIR}/${size}/mag.png ${size})
  install(FILES ${MAG_ICON_DIR}/${size}/mag.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps COMPONENT mag)
endforeach()
list(TRANSFORM MAG_ICON_SIZES PREPEND ${MAG_ICON_DIR}/ OUTPUT_VARIABLE icon_dirs)
add_custom_command(
  OUTPUT ${icon_outputs}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dirs}
  COMMAND issue-builder icon ${icon_args}
  DEPENDS issue-builder
  COMMENT "Drawing the icons")

# The manual pages name the folders of the prefix they are installed under:
# they are written when installed (cmake --install --prefix, cpack's /usr).
foreach(page mag.1 vblank-probe.1)
  install(CODE "
    set(MAG_VERSION \"${PROJECT_VERSION}\")
    set(page_source \"${PROJECT_SOURCE_DIR}/man/${page}\")
    set(page_out \"${MAG_MAN_DIR}/${page}\")
    set(MAG_DATA_FOLDER \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/mag/data\")
    string(REPLACE \"-\" \"\\\\-\" MAG_DATA_FOLDER \"\${MAG_DATA_FOLDER}\")
    configure_file(\${page_source} \${page_out} @ONLY)
    execute_process(COMMAND gzip -9n -f \${page_out} RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR \"cannot compress \${page_out}\")
    endif()
    file(INSTALL \${page_out}.gz DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_MANDIR}/man1\")
  " COMPONENT mag)
endforeach()

# Each package carries the copyright file and the changelog in its own
# documentation folder, and its reasoned lintian overrides.
configure_file(${PROJECT_SOURCE_DIR}/dist/changelog.in ${MAG_PACKAGE_DIR}/changelog @ONLY)
add_custom_command(
  OUTPUT ${MAG_PACKAGE_DIR}/changelog.gz
  COMMAND gzip -9n -c ${MAG_PACKAGE_DIR}/changelog > ${MAG_PACKAGE_DIR}/changelog.gz
  DEPENDS ${MAG_PACKAGE_DIR}/changelog
  COMMENT "Compressing the changelog")
foreach(component mag data)
  if(component STREQUAL "mag")
    set(package mag)
  else()
    set(package mag-data)
  endif()
  install(FILES ${PROJECT_SOURCE_DIR}/dist/copyright ${MAG_PACKAGE_DIR}/changelog.gz
          DESTINATION ${MAG_DOC_DIR}/${package} COMPONENT ${component})
  if(EXISTS ${PROJECT_SOURCE_DIR}/dist/lintian/${package})
    install(FILES ${PROJECT_SOURCE_DIR}/dist/lintian/${package}
            DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides COMPONENT ${component})
  endif()
endforeach()

add_custom_target(mag_install_files ALL DEPENDS ${icon_outputs} ${MAG_PACKAGE_DIR}/changelog.gz)

# cpack -G DEB: mag_<version>_<arch>.deb and mag-data_<version>_all.deb.
# The programs' runtime dependencies are read from the programs themselves
# (dpkg-shlibdeps): libsdl2-2.0-0, libopenmpt0, libpng16-16, libx11-6,
# libxrandr2 and the C++ runtime; mag also needs the very same issue.
set(CPACK_PACKAGE_NAME mag)
set(CPACK_PACKAGE_VENDOR "Talmora")
set(CPACK_PACKAGE_CONTACT "${MAG_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${MAG_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL mag data)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SOURCE mag)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_MAG_PACKAGE_NAME mag)
set(CPACK_DEBIAN_MAG_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_MAG_PACKAGE_DEPENDS "mag-data (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_MAG_DESCRIPTION
"reader of the Talmora #2 disk magazine of the demoscene
The reader shows one issue of a disk magazine: articles, pictures and
music, with animated menus, wipes and fades, in a 640x480 picture drawn
by a software rasteriser, full screen or in a window.
.
vblank-probe, a small console tool beside it, counts a timer-driven
interrupt at the display's frame period.")

set(CPACK_DEBIAN_DATA_PACKAGE_NAME mag-data)
set(CPACK_DEBIAN_DATA_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DATA_DESCRIPTION
"Talmora #2 disk magazine: articles, pictures and music
The second issue of the Talmora disk magazine of the demoscene, as the
reader in the package mag reads it: eleven scene and ten coding articles,
the pictures, the texture font, ten music modules and the sound effects.")
include(CPack)
