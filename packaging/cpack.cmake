# The Debian package, zephalon_<version>_amd64.deb: `cpack -G DEB` in the build
# folder (scripts/package.sh builds and checks it). Its library dependencies are
# read from the built programs with dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zephalon)
set(CPACK_PACKAGE_VENDOR "Quorvane ZEPHALON developers")
set(CPACK_PACKAGE_CONTACT "Quorvane ZEPHALON developers <zephalon@quorvane.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "demon fusion navigator")
set(CPACK_PACKAGE_DESCRIPTION "A navigator for demon fusion with a Japanese user interface. Pick the demon
you want, by race or from one list of all 168 demons in level order, and it
lists every pair of races that fuses into it and every pair of concrete demons
that does, narrowed by the NEUTRAL restriction, a reversed order, a material
race and a level cap. zephalon-cli prints the same lists in a terminal.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the programs load at run time, which no library dependency names: a
# Japanese font for the form, Qt's Japanese texts and its Wayland platform.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic | fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
include(CPack)
