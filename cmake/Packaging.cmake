# Debian package of the program: cd <build dir> && cpack -G DEB
# gives sirius-system_<version>_<arch>.deb. dpkg-shlibdeps (package dpkg-dev)
# turns the libraries the binary links, Qt among them, into dependencies.

include(GNUInstallDirs)

# Debian keeps the licence of every package as /usr/share/doc/<package>/copyright,
# in its machine-readable form: the source is MIT, the installed program links
# FFmpeg and x264 and so is distributed under the GPL-2+.
install(FILES ${PROJECT_SOURCE_DIR}/cmake/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/sirius-system)

# Debian wants the history of a native package as a compressed changelog.
set(SIRIUS_CHANGELOG ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${SIRIUS_CHANGELOG}
    COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/cmake/changelog > ${SIRIUS_CHANGELOG}
    DEPENDS ${PROJECT_SOURCE_DIR}/cmake/changelog
    COMMENT "Compressing the changelog")
add_custom_target(changelog ALL DEPENDS ${SIRIUS_CHANGELOG})
install(FILES ${SIRIUS_CHANGELOG} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/sirius-system)

set(CPACK_PACKAGE_NAME sirius-system)
set(CPACK_PACKAGE_VENDOR "The Sirius-System developers")
set(CPACK_PACKAGE_CONTACT "The Sirius-System developers <developers@sirius-system.example>"
    CACHE STRING "Maintainer of the Debian package, as \"Name <e-mail>\"")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "teaching simulation of the binary star Sirius A and B")
set(CPACK_PACKAGE_DESCRIPTION
"Bewegung des Sirius-Systems shows how Sirius A and its companion Sirius B
move in the sky as an observer on Earth sees them between 1744 and 2044: the
straight-line proper motion of the centre of mass, the wavy paths of both
stars about it, and their apparent orbital ellipses. The window is in German
or English; pictures and the table of positions can be taken away.

Lehrsimulation des Doppelsterns Sirius A und B: die geradlinige Eigenbewegung
des Schwerpunkts, die Wellenbahnen beider Sterne und ihre scheinbaren
Bahnellipsen, wie man sie von der Erde aus sieht.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The program draws its text in Liberation Sans and Liberation Serif. The
# scroll bars' arrows are SVG drawings, read by Qt's SVG image plugin, which
# the toolkit loads at run time (so no library dependency names it).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, qt6-translations-l10n")

include(CPack)
