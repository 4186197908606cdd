# Installation (GNU directory layout) and the Debian package built by CPack.
include(GNUInstallDirs)

install(TARGETS tarvolin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/tarvolin.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/tarvolin.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(groesse 16 24 32 48 64)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/symbole/tarvolin-${groesse}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${groesse}x${groesse}/apps RENAME tarvolin.png)
endforeach()

# The mark of an installed program: where it lies, relative to the executable's folder, tells the
# program that it was installed, so it keeps its settings in the user's folder (platform/programmordner).
set(installationsmarke ${CMAKE_INSTALL_DATADIR}/tarvolin/installiert)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/installiert DESTINATION ${CMAKE_INSTALL_DATADIR}/tarvolin)
file(RELATIVE_PATH marke_relativ /praefix/${CMAKE_INSTALL_BINDIR} /praefix/${installationsmarke})
target_compile_definitions(tarvolin_platform PRIVATE TARVOLIN_INSTALLATIONSMARKE="${marke_relativ}")

# Manual page, changelog and copyright as Debian has them: the first two compressed with gzip -9n.
set(paketdateien ${CMAKE_BINARY_DIR}/paketdateien)
add_custom_command(OUTPUT ${paketdateien}/tarvolin.1.gz ${paketdateien}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${paketdateien}
  COMMAND sh -c "gzip -9nc \"$1\" > \"$2\"" - ${CMAKE_CURRENT_LIST_DIR}/tarvolin.1 ${paketdateien}/tarvolin.1.gz
  COMMAND sh -c "gzip -9nc \"$1\" > \"$2\"" - ${CMAKE_CURRENT_LIST_DIR}/debian/changelog ${paketdateien}/changelog.gz
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/tarvolin.1 ${CMAKE_CURRENT_LIST_DIR}/debian/changelog VERBATIM)
add_custom_target(paketdateien ALL DEPENDS ${paketdateien}/tarvolin.1.gz ${paketdateien}/changelog.gz)
# The page is German, like the program; it is the program's one manual page.
install(FILES ${paketdateien}/tarvolin.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${paketdateien}/changelog.gz ${CMAKE_CURRENT_LIST_DIR}/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/tarvolin)
# The data set type application/x-tarvolin-tvn (*.tvn); the desktop entry names it, so a double
# click in a file manager opens the data set in Tarvolin.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/tarvolin-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME tarvolin.xml)

# The German user guide with its pictures, opened from the help menu ("Anleitung"): an HTML page
# made from the Markdown at build time, beside its pictures in the build folder as installed.
find_program(TARVOLIN_MARKDOWN markdown_py REQUIRED)
set(anleitung_ordner ${CMAKE_BINARY_DIR}/anleitung)
file(GLOB anleitungsbilder CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/bilder/*.png)
add_custom_command(OUTPUT ${anleitung_ordner}/anleitung.html
  COMMAND ${CMAKE_COMMAND} -E make_directory ${anleitung_ordner}/bilder
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${anleitungsbilder} ${anleitung_ordner}/bilder
  COMMAND ${CMAKE_COMMAND} -DMARKDOWN=${TARVOLIN_MARKDOWN} -DQUELLE=${PROJECT_SOURCE_DIR}/docs/anleitung.md
          -DZIEL=${anleitung_ordner}/anleitung.html -P ${CMAKE_CURRENT_LIST_DIR}/anleitung.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/docs/anleitung.md ${anleitungsbilder} ${CMAKE_CURRENT_LIST_DIR}/anleitung.cmake VERBATIM)
add_custom_target(anleitung ALL DEPENDS ${anleitung_ordner}/anleitung.html)
install(FILES ${anleitung_ordner}/anleitung.html DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/tarvolin)
install(FILES ${anleitungsbilder} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/tarvolin/bilder)
# Where the guide lies from the executable's folder, once installed; a build reads the one it made.
file(RELATIVE_PATH anleitung_relativ /praefix/${CMAKE_INSTALL_BINDIR} /praefix/${CMAKE_INSTALL_DATAROOTDIR}/doc/tarvolin/anleitung.html)
target_compile_definitions(tarvolin_platform PRIVATE TARVOLIN_ANLEITUNG="${anleitung_relativ}"
  TARVOLIN_ANLEITUNG_QUELLE="${anleitung_ordner}/anleitung.html")
# AppStream: software centres list the program with its summary in German and English.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/tarvolin.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        RENAME de.tarvolin.tarvolin.metainfo.xml)

# The author's contact address, as the print-outs give it.
file(STRINGS ${PROJECT_SOURCE_DIR}/src/core/version.h kontakt REGEX "KontaktEmail = \"[^\"]+\"")
string(REGEX REPLACE ".*KontaktEmail = \"([^\"]+)\".*" "\\1" kontakt "${kontakt}")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvolin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Tarvolin)
set(CPACK_PACKAGE_CONTACT "Tarvolin <${kontakt}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Übersetzungsrechner für Motorräder")
# Lines of at most 80 characters, as the Debian policy wants them.
set(CPACK_PACKAGE_DESCRIPTION "Reifen, Ritzel, Kettenrad, Primärübersetzung und sechs Gänge ergeben
Reifenumfang, Gesamtübersetzungen, Geschwindigkeit, Endgeschwindigkeit je Gang
und ein Getriebediagramm; dazu Kettenlängen-Rechner, Renn-Datenblatt und
Umrechner.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so the library scan cannot see them: the print face and Qt's own dialogs in
# German. The window icon comes as pictures and needs no SVG support.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n")
include(CPack)
