# Debian package of the program: cd <build dir> && cpack -G DEB
# gives sirius-system_<version>_<arch>.deb. dpkg-shlibdeps (package dpkg-dev)
# turns the libraries the binary links, Qt among them, into dependencies.

include(GNUInstallDirs)

# Debian keeps the licence of every package as /usr/share/doc/<package>/copyright.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/sirius-system
        RENAME copyright)

set(CPACK_PACKAGE_NAME sirius-system)
set(CPACK_PACKAGE_VENDOR "The Sirius-System developers")
set(CPACK_PACKAGE_CONTACT "The Sirius-System developers <developers@sirius-system.example>"
    CACHE STRING "Maintainer of the Debian package, as \"Name <e-mail>\"")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "teaching simulation of the binary star Sirius A and B")
set(CPACK_PACKAGE_DESCRIPTION
"Bewegung des Sirius-Systems shows how Sirius A and its companion Sirius B
move on the sky as an observer on Earth sees them between 1744 and 2044: the
straight-line proper motion of the centre of mass, the wavy paths of both
stars about it, and their apparent orbital ellipses. The program is in German.

Lehrsimulation des Doppelsterns Sirius A und B: die geradlinige Eigenbewegung
des Schwerpunkts, die Wellenbahnen beider Sterne und ihre scheinbaren
Bahnellipsen, wie man sie von der Erde aus sieht.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The program draws its text in Liberation Sans and Liberation Serif.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")

include(CPack)
