# Installing VORK: the program, its data files, the desktop entry, icons,
# AppStream metainfo, the man page and the documentation; and the Debian
# package made from that with CPack. As Debian asks of games, the program goes
# in <prefix>/games and its data in <prefix>/share/games/vork; the rest in the
# usual GNUInstallDirs places.
include(GNUInstallDirs)

# The project's public home and the application id that goes with it.
set(VORK_HOMEPAGE "https://vork.example.org")
set(VORK_APP_ID "org.example.vork")
set(VORK_SUMMARY "top-down arena action game where every attack costs hit points")

set(VORK_INSTALL_BINDIR games)
set(VORK_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/games/vork)
set(VORK_FULL_DATADIR ${CMAKE_INSTALL_FULL_DATADIR}/games/vork)
# The program finds its data from its own folder, so a moved install works.
file(RELATIVE_PATH VORK_DATA_FROM_BIN ${CMAKE_INSTALL_PREFIX}/${VORK_INSTALL_BINDIR} ${VORK_FULL_DATADIR})
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/shell/gamePaths.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  VORK_DATA_FROM_BIN="${VORK_DATA_FROM_BIN}" VORK_INSTALLED_DATA_DIR="${VORK_FULL_DATADIR}")

# The icon, drawn at every size the desktop asks for.
set(VORK_ICON_SIZES 32 64 128 256)
add_executable(vorkIcons tools/makeIcons.cpp)
set(VORK_ICON_FILES)
foreach(size ${VORK_ICON_SIZES})
  list(APPEND VORK_ICON_FILES ${CMAKE_BINARY_DIR}/icons/vork-${size}.png)
endforeach()
add_custom_command(
  OUTPUT ${VORK_ICON_FILES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons
  COMMAND vorkIcons ${CMAKE_BINARY_DIR}/icons ${VORK_ICON_SIZES}
  DEPENDS vorkIcons
  COMMENT "Drawing the icons")

configure_file(dist/vork.metainfo.xml.in ${CMAKE_BINARY_DIR}/dist/${VORK_APP_ID}.metainfo.xml @ONLY)
configure_file(dist/vork.6.in ${CMAKE_BINARY_DIR}/dist/vork.6 @ONLY)
# The package's changelog, in Debian's format. A version without a Debian
# revision makes the package native, and a native package keeps it as changelog.gz.
configure_file(dist/changelog.in ${CMAKE_BINARY_DIR}/dist/changelog @ONLY)
# Man pages and the changelog go in compressed, without a time stamp so the
# package is the same every build.
foreach(doc vork.6 changelog)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/dist/${doc}.gz
    COMMAND gzip -9nkf ${CMAKE_BINARY_DIR}/dist/${doc}
    DEPENDS ${CMAKE_BINARY_DIR}/dist/${doc}
    COMMENT "Compressing ${doc}")
endforeach()
# The same icon, built into the game for its window.
set(VORK_WINDOW_ICON_SIZE 48)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/windowIcon.cpp
  COMMAND vorkIcons --window-icon ${CMAKE_BINARY_DIR}/windowIcon.cpp ${VORK_WINDOW_ICON_SIZE}
  DEPENDS vorkIcons
  COMMENT "Drawing the window icon")
target_sources(vork PRIVATE ${CMAKE_BINARY_DIR}/windowIcon.cpp)

add_custom_target(vorkDist ALL DEPENDS ${VORK_ICON_FILES} ${CMAKE_BINARY_DIR}/dist/vork.6.gz ${CMAKE_BINARY_DIR}/dist/changelog.gz)

install(TARGETS vork RUNTIME DESTINATION ${VORK_INSTALL_BINDIR})
install(FILES ${VORK_DATA_FILES} DESTINATION ${VORK_INSTALL_DATADIR})
install(FILES dist/vork.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size ${VORK_ICON_SIZES})
  install(FILES ${CMAKE_BINARY_DIR}/icons/vork-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME vork.png)
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/dist/${VORK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_BINARY_DIR}/dist/vork.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES README.md LICENSE ${CMAKE_BINARY_DIR}/dist/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
# Debian looks for the licence under this name.
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)

# The Debian package: vork_<version>_<arch>.deb, its Depends worked out by
# dpkg-shlibdeps from what the program links.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vork)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "VORK developers")
set(CPACK_PACKAGE_CONTACT "VORK developers <vork@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${VORK_SUMMARY})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VORK_HOMEPAGE})
set(CPACK_PACKAGE_DESCRIPTION "VORK is a small real-time 2-D action game for one player, seen from above.
You steer Rizidi around a walled arena, aim with the mouse and pay for every
attack in hit points, which come back as juice from hitting enemies and from
juice boxes.")
include(CPack)

# The package test makes the package from this build and checks it.
add_test(NAME install.package COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/test_package.sh ${CMAKE_BINARY_DIR})
set_tests_properties(install.package PROPERTIES LABELS install TIMEOUT 300)
