# Checks of the whole tree that run with the tests.

# No test writes into the source tree: the first test of a run notes what git
# says of tests/ and data/, the last compares (tools/sourcetreecheck.sh).
# Every test requires the fixture, so that ctest runs the last one after all.
set(TOLARIUS_TEST_FIXTURES sourcetree)
add_test(NAME sourcetree_before
  COMMAND bash ${CMAKE_SOURCE_DIR}/tools/sourcetreecheck.sh before ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
add_test(NAME sourcetree_after
  COMMAND bash ${CMAKE_SOURCE_DIR}/tools/sourcetreecheck.sh after ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
set_tests_properties(sourcetree_before PROPERTIES FIXTURES_SETUP sourcetree)
set_tests_properties(sourcetree_after PROPERTIES FIXTURES_CLEANUP sourcetree SKIP_RETURN_CODE 77)

# The Windows side of the hand-over to the information system compiles for
# Windows: a syntax check with the MinGW cross compiler against the Qt
# headers, where that compiler is installed (skipped elsewhere; it is too
# large for every CI run). How a Windows build is made: README.md.
set(TOLARIUS_QT_INCLUDES)
foreach(module Core Gui Widgets)
  get_target_property(dirs Qt6::${module} INTERFACE_INCLUDE_DIRECTORIES)
  list(APPEND TOLARIUS_QT_INCLUDES ${dirs})
endforeach()
list(REMOVE_DUPLICATES TOLARIUS_QT_INCLUDES)
string(REPLACE ";" ":" TOLARIUS_QT_INCLUDES "${TOLARIUS_QT_INCLUDES}")
add_test(NAME windows_syntax
  COMMAND bash ${CMAKE_SOURCE_DIR}/tools/windowscheck.sh ${CMAKE_SOURCE_DIR}/src
          ${CMAKE_BINARY_DIR}/src/generated ${TOLARIUS_QT_INCLUDES}
          link/ui/win32windowsystem.cpp link/ui/desktopwindowsystem.cpp)
set_tests_properties(windows_syntax PROPERTIES SKIP_RETURN_CODE 77 FIXTURES_REQUIRED "${TOLARIUS_TEST_FIXTURES}")
