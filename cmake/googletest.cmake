# GoogleTest for the tests. Debian's library is built for this machine only,
# so a cross build compiles GoogleTest for its target from the sources of
# Debian's googletest package.
include(GoogleTest)

# Registers the GoogleTest program `target` with CTest, each of its tests on
# its own; in a cross build, where every start goes through an emulator
# (wine takes a second or more), the whole program as one test. Takes
# gtest_discover_tests' PROPERTIES. With FONTS, the test suites named
# <something>Fonts, which check what the machine's fonts give, carry the label
# fonts, so that a failure after a change of the fonts reads as such.
function(lab5_add_gtests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "FONTS" "" "PROPERTIES")
  if(NOT CMAKE_CROSSCOMPILING)
    if(arg_FONTS)
      gtest_discover_tests(${target} TEST_FILTER "-*Fonts.*" PROPERTIES ${arg_PROPERTIES})
      gtest_discover_tests(${target} TEST_FILTER "*Fonts.*" PROPERTIES ${arg_PROPERTIES} LABELS fonts)
    else()
      gtest_discover_tests(${target} PROPERTIES ${arg_PROPERTIES})
    endif()
    return()
  endif()
  add_test(NAME ${target} COMMAND ${target})
  if(arg_PROPERTIES)
    set_tests_properties(${target} PROPERTIES ${arg_PROPERTIES})
  endif()
endfunction()

if(NOT CMAKE_CROSSCOMPILING)
  find_package(GTest REQUIRED)
  return()
endif()

set(LAB5_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources for cross builds")
if(NOT EXISTS ${LAB5_GOOGLETEST_SOURCE}/googletest/CMakeLists.txt)
  message(FATAL_ERROR "no GoogleTest sources in ${LAB5_GOOGLETEST_SOURCE} (Debian package googletest)")
endif()
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
# WebAssembly runs the tests without threads.
if(EMSCRIPTEN)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
endif()
# Defines GTest::gtest and GTest::gtest_main, as the package does. Its
# warnings are not this project's to fix, so they never stop the build.
block()
  set(CMAKE_COMPILE_WARNING_AS_ERROR OFF)
  add_subdirectory(${LAB5_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endblock()
