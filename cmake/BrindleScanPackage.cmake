# The Debian package of brindle-scan: the install rules of console/ (the program
# and its manual page), a short README (release/README, which the manual page's
# SEE ALSO names), the copyright file that Debian asks for, and the
# dependencies that dpkg-shlibdeps finds. scripts/package runs CPack on the
# native build:   cpack --config build/native/CPackConfig.cmake
include(GNUInstallDirs)

# The copyright file in Debian's machine-readable form, from LICENSE: the
# holders from its copyright line, the terms (MIT, which Debian calls Expat) as
# the field's continuation lines, where an empty line is written " .".
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licenseText)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)" _ "${licenseText}")
set(copyrightHolders "${CMAKE_MATCH_1}")
string(FIND "${licenseText}" "Permission is hereby granted" termsStart)
if(copyrightHolders STREQUAL "" OR termsStart EQUAL -1)
  message(FATAL_ERROR "LICENSE: no copyright line or no MIT terms")
endif()
string(SUBSTRING "${licenseText}" ${termsStart} -1 licenseTerms)
string(STRIP "${licenseTerms}" licenseTerms)
string(REPLACE "\n" "\n " licenseTerms "${licenseTerms}")
string(REPLACE "\n \n" "\n .\n" licenseTerms "${licenseTerms}")
set(BRINDLE_DEBIAN_COPYRIGHT ${PROJECT_BINARY_DIR}/debian-copyright)
file(WRITE ${BRINDLE_DEBIAN_COPYRIGHT}
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
  "Upstream-Name: Brindle\n"
  "\n"
  "Files: *\n"
  "Copyright: ${copyrightHolders}\n"
  "License: Expat\n"
  " ${licenseTerms}\n")
install(FILES ${BRINDLE_DEBIAN_COPYRIGHT}
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/brindle-scan RENAME copyright)
install(FILES ${PROJECT_SOURCE_DIR}/release/README DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/brindle-scan)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brindle-scan)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION}) # all four numbers; the default leaves out the last
set(CPACK_PACKAGE_VENDOR "The Brindle developers")
set(CPACK_PACKAGE_CONTACT "The Brindle developers <brindle@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "EverQuest /random roll and loot reader for the command line")
# CPack writes each line of this as a line of the package's long description.
set(CPACK_PACKAGE_DESCRIPTION "\
brindle-scan reads an EverQuest chat log and prints what the Brindle window
shows: the players' /random rolls collected into roll sets, each ranked
highest first, and every looted message. It can follow a log as the game
writes it, rank the rolls per range and write JSON records for guild tools.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # brindle-scan_VERSION_ARCH.deb
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# --post-discord opens libcurl when it posts; a scan needs none.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS libcurl4)
include(CPack)
