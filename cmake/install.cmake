# `cmake --install` and `cpack -G DEB`: the programs in bin, the shipped files
# (read-only) and the help in share/tolarius, where the program finds them
# from bin/../share/tolarius (src/shell/datafolder.h); the desktop entry, the
# icons, the AppStream metainfo and the document type in the places the
# freedesktop standards name.
include(GNUInstallDirs)

# `cmake --install` and `cpack` take what `cmake --build` made, without first
# walking the whole build again (tools/setup.sh builds; the package test runs
# after the build).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(TOLARIUS_PACKAGING ${CMAKE_SOURCE_DIR}/packaging)
set(TOLARIUS_MAINTAINER "Tolarius <tolarius@tolarius.cz>")
# The day of this release, for the AppStream metainfo and the package's changelog.
set(TOLARIUS_RELEASE_DATE 2026-12-13)
# Debian keeps a package's documents under its own name, in lower case.
set(TOLARIUS_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/tolarius)

install(TARGETS tolarius tolarius-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

foreach(name ${TOLARIUS_DATA_FILES})
  get_filename_component(sub ${name} DIRECTORY)
  install(FILES ${CMAKE_SOURCE_DIR}/data/${name}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/tolarius/${sub})
endforeach()

# The documents: the README, the copyright in Debian's machine-readable
# format, and the changelog compressed the reproducible way (no name, no
# time in the gzip header), as Debian Policy asks of every package.
execute_process(COMMAND env LC_ALL=C date -u -R -d "${TOLARIUS_RELEASE_DATE} 12:00"
  OUTPUT_VARIABLE TOLARIUS_RELEASE_DAY OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(${TOLARIUS_PACKAGING}/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  COMMAND gzip -9 -n -k -f ${CMAKE_BINARY_DIR}/packaging/changelog
  DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog VERBATIM)
add_custom_target(tolarius_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
install(FILES README.md ${TOLARIUS_PACKAGING}/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  DESTINATION ${TOLARIUS_DOCDIR})

install(FILES ${TOLARIUS_PACKAGING}/${TOLARIUS_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${TOLARIUS_PACKAGING}/${TOLARIUS_APP_ID}.metainfo.xml
  ${CMAKE_BINARY_DIR}/packaging/${TOLARIUS_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${TOLARIUS_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${TOLARIUS_PACKAGING}/${TOLARIUS_APP_ID}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
  RENAME ${TOLARIUS_APP_ID}.xml)
install(FILES ${TOLARIUS_PACKAGING}/icons/tolarius.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${TOLARIUS_APP_ID}.svg)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${TOLARIUS_PACKAGING}/icons/tolarius-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${TOLARIUS_APP_ID}.png)
endforeach()

# The Debian package. Its library dependencies come from dpkg-shlibdeps; what
# the program loads at run time without linking it is named here: the Czech
# Qt translations, the screen plugins, the SVG icons, OpenSSL for the bank's
# rates, the certificates to check the bank, and the fonts of the reports.
set(CPACK_PACKAGE_NAME tolarius)
set(CPACK_PACKAGE_VENDOR "Tolarius")
set(CPACK_PACKAGE_CONTACT "${TOLARIUS_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Kalkulačka advokátní kanceláře: úroky, odměna, poplatky, cestovné, lhůty")
set(CPACK_PACKAGE_DESCRIPTION "Úroky z prodlení s výpisem plateb, odměna advokáta podle tarifu, soudní poplatky, \
cestovní náhrady a výpočet lhůt s českými svátky. Výpočet se ukládá jako XML a tiskne jako sestava.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-translations-l10n, qt6-qpa-plugins, libqt6svg6, libssl3, ca-certificates, fonts-liberation")
# The libraries loaded when first used (cmake/sharedlibrary.cmake), by the
# packages that hold them here.
get_property(loaded GLOBAL PROPERTY TOLARIUS_LOADED_LIBRARIES)
foreach(library ${loaded})
  execute_process(COMMAND dpkg-query -S ${library} OUTPUT_VARIABLE owner RESULT_VARIABLE failed ERROR_QUIET)
  if(NOT failed AND owner MATCHES "^([^:,]+)")
    string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${CMAKE_MATCH_1}")
  endif()
endforeach()
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
include(CPack)
