# `make package`: the install above as a Debian package. Its library dependencies come from
# dpkg-shlibdeps; the fonts are looked up through fontconfig at run time, so no linker sees them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mergeup)
set(CPACK_PACKAGE_VENDOR "The Mergeup developers")
set(CPACK_PACKAGE_CONTACT "${MERGEUP_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual merge puzzle with numbered blocks")
set(CPACK_PACKAGE_DESCRIPTION "Shoot numbered blocks up into a board of five columns: equal neighbours
merge into the next power of two and chain into combos. Merges earn coins and
diamonds, props clear the board, and a lucky spin multiplies rewards.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${MERGEUP_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
