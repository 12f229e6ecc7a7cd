# The package test (tools/packagetest.sh): builds the Debian package, unpacks
# it into a temporary root and runs what it holds. Only where the Debian tools
# are there (tools/setup.sh installs them).
find_program(TOLARIUS_DPKG_DEB dpkg-deb)
find_program(TOLARIUS_DESKTOP_VALIDATE desktop-file-validate)
find_program(TOLARIUS_APPSTREAMCLI appstreamcli)
find_program(TOLARIUS_UPDATE_MIME update-mime-database)
if(TOLARIUS_DPKG_DEB AND TOLARIUS_DESKTOP_VALIDATE AND TOLARIUS_APPSTREAMCLI AND TOLARIUS_UPDATE_MIME)
  add_test(NAME package COMMAND bash ${CMAKE_SOURCE_DIR}/tools/packagetest.sh ${CMAKE_BINARY_DIR})
else()
  message(STATUS "The package test is left out: dpkg-deb, desktop-file-validate, appstreamcli or "
                 "update-mime-database is missing (tools/setup.sh installs them).")
endif()
