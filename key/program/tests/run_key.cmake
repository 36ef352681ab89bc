# Runs lab5-key as a teacher would and checks what it prints and returns.
include(${CMAKE_CURRENT_LIST_DIR}/key_checks.cmake)

run_key(0 --separator , 37)
expect_in("${out}" "Номер 37")
expect_in("${out}" "37,04")
expect_in("${out}" "28,41")

# For people, a failed entry's message reads as the error box shows it.
run_key(1 --separator , -- abc 1E309)
expect_in("${out}" "Номер abc\n  ошибка: 'abc' is not a valid floating point value.\n")
expect_in("${out}" "Номер 1E309\n  ошибка: Floating point overflow.\n")

run_key(1 --separator , --format tsv -- -3 abc)
expect_in("${out}" "-3\t1\t   9,04\t   9,07\t   9,04\t   9,01\t   9\n")
expect_in("${out}" "-3\t3\t   5,75\t   5,37\t   5,73\t   5,77\t   5,37\n")
expect_in("${out}" "abc\terror\t'abc' is not a valid floating point value\n")

run_key(0 --separator . --format csv 99)
# execute_process hands the output over with LF line ends; the CRLF ends
# themselves are checked in delimited_output_test.
expect_in("${out}" "99,0,     1,     2,     3,     4,     5\n99,1,")

run_key(2 --format pdfx 37)
expect_in("${err}" "usage: lab5-key")
# The usage names every status the key gives: a roster's warning gives 1
# (roster_test.sh), a reader that stops early 141 (output_failures_test.sh).
run_key(0 --help)
expect_in("${out}" "the roster gave a warning or no student")
expect_in("${out}" "; 141 (SIGPIPE) a reader")

# The arguments in messages about the command line and the output are shown
# as entries are: a terminal takes none of their escapes for a command.
string(ASCII 27 escape)
string(ASCII 7 bell)
function(expect_shown_escapes expected_status message)
  run_key(${expected_status} ${ARGN})
  expect_in("${err}" "lab5-key: ${message}\n")
  if(err MATCHES "${escape}|${bell}")
    message(FATAL_ERROR "raw escapes on standard error:\n${err}")
  endif()
endfunction()
# (No list separator or bracket in them, which would join the arguments.)
expect_shown_escapes(2 "unknown option '--\\u001BcPWNED\\u0007'" "--${escape}cPWNED${bell}" 37)
expect_shown_escapes(2 "unknown format 'pdf\\u001Bc' (text, tsv, csv or pdf)" --format "pdf${escape}c" 37)
expect_shown_escapes(2 "--columns takes two column numbers from 1, as NAME,NUMBER, not '1,\\u000A2'"
                     --roster roster.csv --columns "1,\n2")
if(WITH_PDF AND NOT EMULATOR MATCHES "wine")
  expect_shown_escapes(1 "cannot write /nonexistent/\\u001Bcx\\u0007.pdf: No such file or directory"
                       --format pdf --output "/nonexistent/${escape}cx${bell}.pdf" 37)
endif()

# A separator that would split the lines or fields, or is no text at all.
# An emulator may hand the byte 0xFF on otherwise: node as the three bytes of
# U+FFFD, which are refused too, but wine as "?", so under wine it cannot be
# tried.
set(separators " " "\n" "\t")
if(NOT EMULATOR MATCHES "wine")
  string(ASCII 255 byte_ff)
  list(APPEND separators "${byte_ff}")
endif()
foreach(separator IN LISTS separators)
  run_key(2 --separator ${separator} 37)
  expect_in("${err}" "lab5-key: the separator must be")
  expect_in("${err}" "usage: lab5-key")
endforeach()

# A student's press of 1E4932 failed by overflow before 37 was typed.
run_key(0 --separator , --after-failed 1E4932 --format tsv 37)
expect_in("${out}" "37\t1\t   37,02\t   37\t   37,04\t   37,06\t   37,08\n")
run_key(2 --after-failed 5 37)
expect_in("${err}" "--after-failed '5' gives a table")

if(NOT WITH_PDF)
  run_key(2 --format pdf --output key.pdf 37)
  expect_in("${err}" "the pdf format is not built into this lab5-key")
endif()
