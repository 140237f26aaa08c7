# The Debian package (scripts/package.sh builds it): hotel-operations_<version>_<arch>.deb,
# installing under /usr, with its libraries' packages found by dpkg-shlibdeps
# (Qt 6, libsodium, zlib, ...) and the plug-ins it loads at run
# time named here, since no linker sees them: Qt's SQLite and PostgreSQL
# drivers and its window-system plug-ins. postgresql-client brings pg_dump
# for the backups of a shared server; a workstation on the embedded database
# does without.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hotel-operations)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${HOTEL_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "hotel operations for many workstations on one database")
set(CPACK_PACKAGE_DESCRIPTION
    "The front office (reservations, check-in, the room chart, folios, bills,\n"
    "check-out, the night audit), outlets, accounts, reports and\n"
    "administration of a hotel. Workstations share one database: an embedded\n"
    "SQLite file, or a PostgreSQL server for many workstations.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${HOTEL_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, libqt6sql6-psql, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "postgresql-client")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
