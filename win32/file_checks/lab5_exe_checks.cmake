# Reads lab5.exe's headers with objdump and checks that the file runs on
# every Windows from 7 on as it is copied: it imports only DLLs that Windows
# itself ships (the C and C++ run-times linked in), it is smaller than 1.5 MB,
# and it carries its icon, its version record, its manifest (aware of the
# screen's density) and the diagram, each in Russian (0x419).
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/script_checks.cmake)

run_expecting(0 ${OBJDUMP} -p ${EXE})

# Windows' own DLLs, present on Windows 7 and later.
set(system_dlls advapi32 comctl32 gdi32 kernel32 msvcrt ole32 oleacc oleaut32 shell32 user32 uxtheme windowscodecs)
string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${out}")
if(NOT imports)
  message(FATAL_ERROR "no import table read from ${EXE}:\n${out}")
endif()
foreach(import IN LISTS imports)
  string(REGEX REPLACE "^DLL Name: ([^.]+)\\.[dD][lL][lL].*$" "\\1" dll "${import}")
  string(TOLOWER "${dll}" dll)
  if(NOT dll IN_LIST system_dlls)
    message(FATAL_ERROR "${EXE} imports ${import}, which Windows does not ship")
  endif()
endforeach()

file(SIZE ${EXE} size)
math(EXPR limit "3 * 1024 * 1024 / 2")
if(size GREATER_EQUAL limit)
  message(FATAL_ERROR "${EXE} has ${size} bytes, not less than ${limit}")
endif()

# The resource directory: the icon group MAINICON (type 14), the version
# record (16), the manifest (24, ID 1) and the picture (RCDATA, 10).
expect_in("${out}" "The .rsrc Resource Directory section")
expect_in("${out}" "Entry: ID: 0x00000e")
expect_in("${out}" "]: MAINICON,")
expect_in("${out}" "Entry: ID: 0x000010")
expect_in("${out}" "Entry: ID: 0x000018")
expect_in("${out}" "Entry: ID: 0x00000a")
expect_in("${out}" "]: DIAGRAM.JPG,")
string(REGEX MATCHALL "Language Table[^\n]*\n[^\n]*Entry: ID: 0x[0-9a-f]+" languages "${out}")
list(LENGTH languages count)
if(count LESS 5)
  message(FATAL_ERROR "${count} resources' languages read from ${EXE}, expected 5:\n${out}")
endif()
foreach(language IN LISTS languages)
  if(NOT language MATCHES "0x000419$")
    message(FATAL_ERROR "${EXE} has a resource in another language than Russian (0x419):\n${language}")
  endif()
endforeach()
file(STRINGS ${EXE} manifest REGEX "<dpiAware")
expect_in("${manifest}" ">true</dpiAware>")
