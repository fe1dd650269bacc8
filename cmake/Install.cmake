# `cmake --install` in the layout of a distribution's games, the desktop integration files, and the Debian
# package (`cpack -G DEB`). The executable goes to <prefix>/games, its data to <prefix>/share/games/quorvane;
# the game finds that folder relative to its own, so an installed tree works wherever it is unpacked.
include(GNUInstallDirs)

set(QUORVANE_INSTALL_BINDIR games CACHE STRING "Folder under the prefix for the executable")
set(QUORVANE_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/games/quorvane
    CACHE STRING "Folder under the prefix for the game's sprite sets, sounds and fonts")
set(QUORVANE_LICENSE LicenseRef-proprietary
    CACHE STRING "SPDX expression of the licence of the code and of the artwork it generates")
set(QUORVANE_LICENSE_TEXT "All rights reserved." CACHE STRING "The licence's text for the package's copyright file")
# Reverse-DNS identifier from the maker's web domain: names the desktop entry, the icon and the metainfo.
set(QUORVANE_APP_ID example.kelmora.quorvane)
set(QUORVANE_MAINTAINER_EMAIL support@kelmora.example)
set(QUORVANE_RELEASE_DATE 2026-12-13)
set(QUORVANE_RELEASE_DATE_RFC2822 "Sun, 13 Dec 2026 12:00:00 +0000")

set(QUORVANE_FULL_BINDIR ${CMAKE_INSTALL_PREFIX}/${QUORVANE_INSTALL_BINDIR})
set(QUORVANE_FULL_DATADIR ${CMAKE_INSTALL_PREFIX}/${QUORVANE_INSTALL_DATADIR})
# The resource locator looks here, relative to the executable's folder, after the build tree's folders.
file(RELATIVE_PATH QUORVANE_DATA_FROM_BIN ${QUORVANE_FULL_BINDIR} ${QUORVANE_FULL_DATADIR})
set_property(SOURCE ${CMAKE_SOURCE_DIR}/engine/system/ResourceLocator.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             LUMORA_INSTALLED_DATA_FOLDER="${QUORVANE_DATA_FROM_BIN}")

install(TARGETS quorvane RUNTIME DESTINATION ${QUORVANE_INSTALL_BINDIR})

set(QUORVANE_PACKAGING_DIR ${CMAKE_BINARY_DIR}/packaging)
set(QUORVANE_DESKTOP_EXEC ${QUORVANE_FULL_BINDIR}/quorvane)
set(QUORVANE_DESKTOP_FILE ${QUORVANE_PACKAGING_DIR}/${QUORVANE_APP_ID}.desktop)
set(QUORVANE_METAINFO_FILE ${QUORVANE_PACKAGING_DIR}/${QUORVANE_APP_ID}.metainfo.xml)
set(QUORVANE_MAN_PAGE ${QUORVANE_PACKAGING_DIR}/quorvane.6)
configure_file(${CMAKE_SOURCE_DIR}/packaging/quorvane.desktop.in ${QUORVANE_DESKTOP_FILE} @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/quorvane.metainfo.xml.in ${QUORVANE_METAINFO_FILE} @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/quorvane.6.in ${QUORVANE_MAN_PAGE} @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/copyright.in ${QUORVANE_PACKAGING_DIR}/copyright @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${QUORVANE_PACKAGING_DIR}/changelog @ONLY)

# Manual pages and changelogs are installed compressed, without a time stamp in the gzip header.
find_program(QUORVANE_GZIP gzip)
if(NOT QUORVANE_GZIP)
    message(FATAL_ERROR "gzip not found: it compresses the manual page and the changelog")
endif()
set(compressed)
foreach(file quorvane.6 changelog)
    add_custom_command(OUTPUT ${QUORVANE_PACKAGING_DIR}/${file}.gz
        COMMAND ${QUORVANE_GZIP} -9nf -k ${QUORVANE_PACKAGING_DIR}/${file}
        DEPENDS ${QUORVANE_PACKAGING_DIR}/${file}
        VERBATIM)
    list(APPEND compressed ${QUORVANE_PACKAGING_DIR}/${file}.gz)
endforeach()
add_custom_target(quorvane_packaging_files ALL DEPENDS ${compressed})

install(FILES ${QUORVANE_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QUORVANE_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${QUORVANE_PACKAGING_DIR}/quorvane.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${QUORVANE_PACKAGING_DIR}/copyright ${QUORVANE_PACKAGING_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quorvane)
# The sprite sets, sounds, fonts and icons are installed where tools/ builds them.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VENDOR Kelmora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Kelmora <${QUORVANE_MAINTAINER_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "vertically scrolling space shoot-'em-up")
set(CPACK_PACKAGE_DESCRIPTION
    "Fly a ship up a scrolling starfield, fire twin cannons, charge a bomb blast\n"
    "and fight one long level of interceptors, bombers, rocks, gun turrets and\n"
    "two boss ships, scripted against its music. Six difficulty levels, a\n"
    "one-hit hardcore mode and up to five pilots with their own controls and\n"
    "high scores.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the game links are found by dpkg-shlibdeps, not listed here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Web pages open through xdg-open; without it the game says where to go instead.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
