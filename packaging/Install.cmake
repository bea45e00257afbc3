# What `cmake --install` puts where, and the Debian package CPack makes of it.
#
#   bin/longshot                                  the game
#   lib/longshot/longshot-frontend.so             its window, loaded when one opens
#   share/longshot/resources/                     its content, found relative to bin/
#   share/applications/ID.desktop                 the menu entry
#   share/metainfo/ID.metainfo.xml                the software centre's description
#   share/icons/hicolor/NxN/apps/ID.png, scalable/apps/ID.svg
#   share/man/man6/longshot.6
#   share/doc/longshot/                           README and the player-facing docs
#
# ID is the package identifier of resources/services.json, so the desktop and the game's links name the
# game the same way. A target of its own that the game needs at run time (a library or a module) adds
# its own install() rule beside its add_library, into ${CMAKE_INSTALL_LIBDIR}/longshot.

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/services.json)
file(READ ${CMAKE_SOURCE_DIR}/resources/services.json LONGSHOT_SERVICES_TEXT)
string(JSON LONGSHOT_APP_ID ERROR_VARIABLE LONGSHOT_APP_ID_ERROR GET "${LONGSHOT_SERVICES_TEXT}" packageId)
if(LONGSHOT_APP_ID_ERROR OR NOT LONGSHOT_APP_ID MATCHES "^[A-Za-z0-9_-]+(\\.[A-Za-z0-9_-]+)+$")
  message(FATAL_ERROR "resources/services.json needs a \"packageId\" such as org.example.Game (${LONGSHOT_APP_ID_ERROR})")
endif()
set(LONGSHOT_RELEASE_DATE "2026-12-25")  # the date of this version, for the metainfo and the man page

# The icon, drawn by a small program of ours at build time.
add_executable(longshot_make_icon ${CMAKE_SOURCE_DIR}/packaging/make_icon.cpp)
target_link_libraries(longshot_make_icon PRIVATE PkgConfig::STB)
set(LONGSHOT_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
add_custom_command(OUTPUT ${LONGSHOT_ICON_DIR}/scalable/apps/${LONGSHOT_APP_ID}.svg
  COMMAND longshot_make_icon ${LONGSHOT_ICON_DIR} ${LONGSHOT_APP_ID}
  DEPENDS longshot_make_icon
  COMMENT "Drawing the icon")
add_custom_target(longshot_icons ALL DEPENDS ${LONGSHOT_ICON_DIR}/scalable/apps/${LONGSHOT_APP_ID}.svg)

configure_file(${CMAKE_SOURCE_DIR}/packaging/longshot.desktop.in
  ${CMAKE_BINARY_DIR}/packaging/${LONGSHOT_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/longshot.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/packaging/${LONGSHOT_APP_ID}.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/longshot.6.in ${CMAKE_BINARY_DIR}/packaging/longshot.6 @ONLY)

install(TARGETS longshot RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET longshot_frontend)
  # Where FrontendModule looks from the binary's folder (its kInstalledDir, ../lib/longshot): a private
  # module, so the plain lib/ folder rather than the multiarch one.
  install(TARGETS longshot_frontend LIBRARY DESTINATION lib/longshot)
endif()
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/ DESTINATION ${CMAKE_INSTALL_DATADIR}/longshot/resources)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${LONGSHOT_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${LONGSHOT_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${LONGSHOT_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${CMAKE_BINARY_DIR}/packaging/longshot.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/docs/automation.md
  ${CMAKE_SOURCE_DIR}/docs/content.md ${CMAKE_SOURCE_DIR}/docs/frontend.md
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/longshot)

# The Debian package: `cpack --config build/CPackConfig.cmake -B DIR` (tools/install-test.sh does it).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME longshot)
set(CPACK_PACKAGE_VENDOR "The Longshot developers")
set(CPACK_PACKAGE_CONTACT "The Longshot developers <team@longshot.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "first-person sniper game")
set(CPACK_PACKAGE_DESCRIPTION
  "Pick and upgrade a rifle, choose a mission in one of the cities, read the briefing, then find your\n"
  "targets through a zooming, swaying scope and take them down before they take you down. Wins pay\n"
  "coins; coins, diamonds and energy drive the game's economy, and everything persists between launches.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://longshot.example/")
set(CPACK_PACKAGE_INSTALL_DIRECTORY longshot)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the binary links come from dpkg-shlibdeps; these it cannot see: SDL opens the GL
# library and its drivers itself, and the interface reads the DejaVu fonts by path.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libegl1, libgl1-mesa-dri, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
