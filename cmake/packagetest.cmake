# The package test (tools/packagetest.sh): builds the Debian package, checks it
# with lintian, unpacks it into a temporary root and runs what it holds. Only
# where the Debian and freedesktop tools are there (tools/setup.sh installs
# them).
set(TOLARIUS_PACKAGE_TOOLS dpkg-deb desktop-file-validate appstreamcli update-mime-database gio xdg-mime mimetype)
set(TOLARIUS_PACKAGE_TOOLS_MISSING)
foreach(tool ${TOLARIUS_PACKAGE_TOOLS})
  string(MAKE_C_IDENTIFIER "TOLARIUS_TOOL_${tool}" var)
  find_program(${var} ${tool})
  if(NOT ${var})
    list(APPEND TOLARIUS_PACKAGE_TOOLS_MISSING ${tool})
  endif()
endforeach()
if(NOT TOLARIUS_PACKAGE_TOOLS_MISSING)
  add_test(NAME package COMMAND bash ${CMAKE_SOURCE_DIR}/tools/packagetest.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(package PROPERTIES FIXTURES_REQUIRED "${TOLARIUS_TEST_FIXTURES}")
else()
  message(STATUS "The package test is left out: ${TOLARIUS_PACKAGE_TOOLS_MISSING} missing "
                 "(tools/setup.sh installs them).")
endif()
