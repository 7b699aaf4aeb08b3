# `make package`: a Debian package of what `cmake --install` puts in place,
# its dependencies found from the shared libraries the program links.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sorvanta)
set(CPACK_PACKAGE_VENDOR "Orvel CORP.")
set(CPACK_PACKAGE_CONTACT "Orvel CORP. <sorvanta@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "search the web through your own set of search engines")
set(CPACK_PACKAGE_DESCRIPTION
    "Sorvanta searches the web from one window through the search engines you choose, shows the pages in its own browser and keeps monthly counts of the keywords searched.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION web)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.example.com/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Joined to what shlibdeps finds: the SVG plugins that draw every picture of
# the program are loaded at run time, so no linked library names them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS libqt6svg6)
# Qt's own texts (the standard buttons and dialogs) in the user's language;
# the program's own translations are inside it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
include(CPack)
