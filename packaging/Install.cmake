# What `cmake --install` puts where, and the Debian package CPack makes of it.
#
#   bin/longshot                                  the game
#   lib/longshot/longshot-frontend.so             its window, loaded when one opens
#   share/longshot/resources/                     its content, found relative to bin/
#   share/applications/ID.desktop                 the menu entry
#   share/metainfo/ID.metainfo.xml                the software centre's description
#   share/icons/hicolor/NxN/apps/ID.png, scalable/apps/ID.svg
#   share/man/man6/longshot.6.gz
#   share/doc/longshot/                           README and the player-facing docs, the copyright
#                                                 and the changelog (Debian's machine-readable forms)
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
string(SUBSTRING "${LONGSHOT_RELEASE_DATE}" 0 4 LONGSHOT_COPYRIGHT_YEAR)
configure_file(${CMAKE_SOURCE_DIR}/packaging/copyright.in ${CMAKE_BINARY_DIR}/packaging/copyright @ONLY)
# The changelog's date in the form Debian wants, from the release date at noon UTC.
execute_process(COMMAND date -u -R -d "${LONGSHOT_RELEASE_DATE} 12:00:00"
  OUTPUT_VARIABLE LONGSHOT_CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
# The man page and the changelog go out compressed, without a name or time in the gzip header, so the
# same sources give the same package.
find_program(LONGSHOT_GZIP gzip REQUIRED)
foreach(doc longshot.6 changelog)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/${doc}.gz
    COMMAND ${LONGSHOT_GZIP} -9nkf ${CMAKE_BINARY_DIR}/packaging/${doc}
    DEPENDS ${CMAKE_BINARY_DIR}/packaging/${doc}
    COMMENT "Compressing ${doc}")
endforeach()
add_custom_target(longshot_packaging_docs ALL
  DEPENDS ${CMAKE_BINARY_DIR}/packaging/longshot.6.gz ${CMAKE_BINARY_DIR}/packaging/changelog.gz)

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
install(FILES ${CMAKE_BINARY_DIR}/packaging/longshot.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/docs/automation.md
  ${CMAKE_SOURCE_DIR}/docs/content.md ${CMAKE_SOURCE_DIR}/docs/frontend.md
  ${CMAKE_BINARY_DIR}/packaging/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/longshot)

# The Debian package: `cpack --config build/CPackConfig.cmake -B DIR` (tools/install-test.sh does it).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME longshot)
set(CPACK_PACKAGE_VENDOR "The Longshot developers")
set(CPACK_PACKAGE_CONTACT "The Longshot developers <team@longshot.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "first-person sniper game")
# Lines of at most 80 characters, as Debian's tools expect; joined whole, so the text keeps its ";".
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Pick and upgrade a rifle, choose a mission in one of the cities, read the\n"
  "briefing, then find your targets through a zooming, swaying scope and take them\n"
  "down before they take you down. Wins pay coins; coins, diamonds and energy\n"
  "drive the game's economy, and everything persists between launches.")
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
