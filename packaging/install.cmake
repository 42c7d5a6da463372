# Installing: the program, its resources and font substitutions, the desktop
# entry, the icon, AppStream metadata, the manual page and the copyright
# notice; and a Debian package of the same files.
include(GNUInstallDirs)

if(PAWLODGE_WITH_QT)
  # Manual pages are installed compressed, as the platform's packages ship them.
  set(pawlodge_manpage ${CMAKE_BINARY_DIR}/packaging/pawlodge.1.gz)
  add_custom_command(OUTPUT ${pawlodge_manpage}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
    COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/packaging/pawlodge.1 > ${pawlodge_manpage}
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/pawlodge.1
    COMMENT "Compressing the manual page"
    VERBATIM)
  add_custom_target(pawlodge_manpage ALL DEPENDS ${pawlodge_manpage})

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
  install(FILES ${pawlodge_manpage} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pawlodge)
endif()

set(CPACK_PACKAGE_NAME "pawlodge")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "PawLodge developers <pawlodge@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Front desk of a boarding cattery")
# The long description of the package, in lines of at most 72 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "PawLodge keeps the register of owners and their cats, prices each stay"
       "from a table of daily or nightly rates for one to six cats, issues and"
       "prints numbered accounts, prints arrival sheets, pen labels, client"
       "lists and a rate card, ranks clients by money spent or days boarded,"
       "and backs the whole data set up and restores it.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "pawlodge")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION "misc")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The shared libraries the program links are found by dpkg-shlibdeps (dpkg-dev);
# what it cannot see is listed here: the Qt platform plugins, the printing
# system and the fonts that resources/fonts.conf puts in place of the faces the
# pages ask for.
find_program(PAWLODGE_DPKG_SHLIBDEPS dpkg-shlibdeps)
set(pawlodge_deb_depends
    "qt6-qpa-plugins, libcups2, fonts-liberation, fonts-liberation2, fonts-dseg, fonts-urw-base35, fonts-blankenburg, fonts-dejavu-core")
if(PAWLODGE_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  string(PREPEND pawlodge_deb_depends
         "libc6, libstdc++6, libgcc-s1, libqt6widgets6, libqt6printsupport6, libqt6svg6, libqt6gui6, libqt6core6, libicu72, ")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${pawlodge_deb_depends}")
include(CPack)
