# Without --separator lab5-key takes the separator of the user's regional
# settings, but only one that can stand in a number's text: settings whose
# decimal point is a digit, a space, a sign or E give "." and a line on
# standard error. The settings are locales compiled into OUT.
include(${CMAKE_CURRENT_LIST_DIR}/key_checks.cmake)

# English settings but for the decimal point, the character with the code
# point given (hexadecimal), compiled by COMPILE_LOCALE; sets the locale
# variables to them.
function(use_decimal_point code)
  execute_process(COMMAND bash ${COMPILE_LOCALE} ${OUT} --decimal-point ${code}
                  OUTPUT_VARIABLE name OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "compile-locale ${code} ended with ${status}")
  endif()
  set(ENV{LOCPATH} ${OUT})
  set(ENV{LC_ALL} ${name})
endfunction()

file(MAKE_DIRECTORY ${OUT})
unset(ENV{LC_NUMERIC})

foreach(code 0030 0020 0009 002D 0045)
  use_decimal_point(${code})
  run_key(0 --format tsv 37)
  expect_in("${out}" "37\t1\t   37.04\t   37.07\t   37.04\t   37.01\t   37\n")
  expect_in("${err}" "lab5-key: the regional settings' decimal separator")
  expect_in("${err}" "cannot stand in a number; using '.'")
  # --separator sets it: the settings are not consulted.
  run_key(0 --separator , --format tsv 37)
  expect_in("${out}" "37\t1\t   37,04\t")
  if(NOT err STREQUAL "")
    message(FATAL_ERROR "--separator , printed: ${err}")
  endif()
endforeach()

# A separator that can stand is taken without a word.
use_decimal_point(0023)
run_key(0 --format tsv 37)
expect_in("${out}" "37\t1\t   37#04\t")
if(NOT err STREQUAL "")
  message(FATAL_ERROR "the separator # printed: ${err}")
endif()
