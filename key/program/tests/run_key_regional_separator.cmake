# Without --separator lab5-key takes the separator of the user's regional
# settings, but only one that can stand in a number's text: settings whose
# decimal point is a digit, a space, a sign, E or a character of more than a
# byte give "." and a line on standard error that shows it. The settings are
# locales compiled into OUT.
include(${CMAKE_CURRENT_LIST_DIR}/key_checks.cmake)

# English settings but for the decimal point, the character with the code
# point given (hexadecimal), compiled by COMPILE_LOCALE; sets the locale
# variables to them.
function(use_decimal_point code)
  compiled_locale(name --decimal-point ${code})
  set(ENV{LOCPATH} ${OUT})
  set(ENV{LC_ALL} ${name})
endfunction()

file(MAKE_DIRECTORY ${OUT})
unset(ENV{LC_NUMERIC})

# The key with the settings in the locale variables: "." and the line that
# shows their separator, or with --separator neither.
function(expect_refused shown)
  run_key(0 --format tsv 37)
  expect_in("${out}" "37\t1\t   37.04\t   37.07\t   37.04\t   37.01\t   37\n")
  set(line "lab5-key: the regional settings' decimal separator '${shown}' cannot stand in a number")
  expect_in("${err}" "${line}; using '.'\n")
  # --separator sets it: the settings are not consulted.
  run_key(0 --separator , --format tsv 37)
  expect_in("${out}" "37\t1\t   37,04\t")
  if(NOT err STREQUAL "")
    message(FATAL_ERROR "--separator , printed: ${err}")
  endif()
endfunction()

foreach(case 0030:0 0020:\  0009:\\u0009 002D:- 0045:E)
  string(REPLACE ":" ";" case "${case}")
  list(GET case 0 code)
  list(GET case 1 shown)
  use_decimal_point(${code})
  expect_refused("${shown}")
endforeach()

# Pashto's decimal point is the Arabic decimal separator U+066B, two bytes,
# shown between the isolates FSI and PDI as right-to-left text is.
compiled_locale(pashto ps_AF)
set(ENV{LC_ALL} ${pashto})
string(ASCII 226 129 168 fsi)
string(ASCII 226 129 169 pdi)
expect_refused("${fsi}٫${pdi}")

# A separator that can stand is taken without a word.
use_decimal_point(0023)
run_key(0 --format tsv 37)
expect_in("${out}" "37\t1\t   37#04\t")
if(NOT err STREQUAL "")
  message(FATAL_ERROR "the separator # printed: ${err}")
endif()
