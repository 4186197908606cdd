# Installation (GNU directory layout) and the Debian package built by CPack.
include(GNUInstallDirs)

install(TARGETS tarvolin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/tarvolin.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/tarvolin.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The data set type application/x-tarvolin-tvn (*.tvn); the desktop entry names it, so a double
# click in a file manager opens the data set in Tarvolin.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/tarvolin-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME tarvolin.xml)

# The author's contact address, as the print-outs give it.
file(STRINGS ${PROJECT_SOURCE_DIR}/src/core/version.h kontakt REGEX "KontaktEmail = \"[^\"]+\"")
string(REGEX REPLACE ".*KontaktEmail = \"([^\"]+)\".*" "\\1" kontakt "${kontakt}")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvolin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Tarvolin)
set(CPACK_PACKAGE_CONTACT "Tarvolin <${kontakt}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Übersetzungsrechner für Motorräder")
set(CPACK_PACKAGE_DESCRIPTION
    "Reifen, Ritzel, Kettenrad, Primärübersetzung und sechs Gänge ergeben Reifenumfang, Gesamtübersetzungen, Geschwindigkeit, Endgeschwindigkeit je Gang und ein Getriebediagramm; dazu Kettenlängen-Rechner, Renn-Datenblatt und Umrechner.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so the library scan cannot see them: the print face and Qt's own dialogs in
# German. The window icon comes as pictures and needs no SVG support.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n")
include(CPack)
