# Without --separator lab5-key takes the decimal separator of the user's
# regional settings, on Windows from GetLocaleInfoA. Under wine the user's
# locale follows LC_ALL.
include(${CMAKE_CURRENT_LIST_DIR}/key_checks.cmake)

set(ENV{LC_ALL} ru_RU.UTF-8)
run_key(1 --format tsv 7,5 7.5)
expect_in("${out}" "7,5\t1\t   7,54\t   7,57\t   7,54\t   7,51\t   7,5\n")
expect_in("${out}" "7.5\terror\t'7.5' is not a valid floating point value\n")

set(ENV{LC_ALL} en_US.UTF-8)
run_key(1 --format tsv 7,5 7.5)
expect_in("${out}" "7,5\terror\t'7,5' is not a valid floating point value\n")
expect_in("${out}" "7.5\t1\t   7.54\t   7.57\t   7.54\t   7.51\t   7.5\n")
