# Without --separator lab5-key takes the separator of the user's regional
# settings, but only one that can stand in a number's text: settings whose
# decimal point is a digit, a space, a sign or E give "." and a line on
# standard error. The settings are locales compiled into OUT.
include(${CMAKE_CURRENT_LIST_DIR}/key_checks.cmake)

# English settings but for the decimal point, the character with the code
# point given (four hexadecimal digits); sets the locale variables to them.
function(use_decimal_point code)
  set(source "")
  foreach(category LC_CTYPE LC_COLLATE LC_TIME LC_MONETARY LC_MESSAGES LC_PAPER LC_NAME LC_ADDRESS
                   LC_TELEPHONE LC_MEASUREMENT LC_IDENTIFICATION)
    string(APPEND source "${category}\ncopy \"en_US\"\nEND ${category}\n")
  endforeach()
  string(APPEND source "LC_NUMERIC\ndecimal_point \"<U${code}>\"\nthousands_sep \"\"\ngrouping -1\nEND LC_NUMERIC\n")
  if(NOT EXISTS ${OUT}/point${code}.UTF-8/LC_NUMERIC)
    file(WRITE ${OUT}/point${code} "${source}")
    run_expecting(0 localedef -i ${OUT}/point${code} -f UTF-8 ${OUT}/point${code}.UTF-8)
  endif()
  set(ENV{LOCPATH} ${OUT})
  set(ENV{LC_ALL} point${code}.UTF-8)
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
