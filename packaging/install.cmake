# Installing: the program, its resources and font substitutions, the desktop
# entry, the icon, AppStream metadata and the manual page; and a Debian package.
include(GNUInstallDirs)

if(PAWLODGE_WITH_QT)
  install(TARGETS pawlodge RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/resources/fonts.conf
          DESTINATION ${CMAKE_INSTALL_DATADIR}/pawlodge/resources)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/art/
          DESTINATION ${CMAKE_INSTALL_DATADIR}/pawlodge/resources/art
          FILES_MATCHING PATTERN "*.svg" PATTERN "*.png")
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/pawlodge.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/art/pawlodge.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/io.github.pawlodge.PawLodge.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/pawlodge.1
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

set(CPACK_PACKAGE_NAME "pawlodge")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "PawLodge developers <pawlodge@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Front desk of a boarding cattery")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "pawlodge")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_PACKAGE_SECTION "misc")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6widgets6, libqt6printsupport6, libqt6svg6, libqt6gui6, libqt6core6, qt6-qpa-plugins, libicu72, libcups2, fonts-liberation, fonts-liberation2, fonts-dseg, fonts-urw-base35, fonts-blankenburg, fonts-dejavu-core")
include(CPack)
