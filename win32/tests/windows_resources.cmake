# Compiles the program's Windows resources (win32/lab5.rc) with windres, reads
# the compiled resources back as text and checks the icon and the version
# record that Windows' shell shows.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/script_checks.cmake)

get_filename_component(rc_folder ${RC} DIRECTORY)
file(MAKE_DIRECTORY ${OUT})
# windres finds the icon relative to the folder it runs in, as the build does,
# and gets the project's version VERSION as the build gives it.
string(REPLACE "." "," numbers ${VERSION})
execute_process(COMMAND ${WINDRES} -DLAB5_VERSION=${VERSION} -DLAB5_VERSION_NUMBERS=${numbers}
                        -O res -i ${RC} -o ${OUT}/lab5.res WORKING_DIRECTORY ${rc_folder}
                RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "windres could not compile ${RC}: ${err}")
endif()
run_expecting(0 ${WINDRES} -i ${OUT}/lab5.res -O rc)

# The icon group MAINICON with one 32 x 32 icon.
expect_in("${out}" "\"MAINICON\" 14 /* RT_GROUP_ICON */")
expect_in("${out}" "/* Has 1 elements.  */")
expect_in("${out}" "/* Type: icon")
# The resources in Russian (LANG_RUSSIAN 25, SUBLANG_DEFAULT 1), and the
# project's version for Russian in code page 1251.
expect_in("${out}" "LANGUAGE 25, 1")
string(REPLACE "." ", " listed ${VERSION})
expect_in("${out}" "FILEVERSION ${listed}")
expect_in("${out}" "PRODUCTVERSION ${listed}")
expect_in("${out}" "BLOCK \"041904E3\"")
expect_in("${out}" "VALUE \"FileVersion\", \"${VERSION}\"")
expect_in("${out}" "VALUE \"ProductVersion\", \"${VERSION}\"")
expect_in("${out}" "VALUE \"Translation\", 0x419, 1251")
