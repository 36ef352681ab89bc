# Running lab5-key (the program is KEY, run behind EMULATOR when that is set)
# and checking what it prints and returns.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/script_checks.cmake)

separate_arguments(emulator UNIX_COMMAND "${EMULATOR}")

macro(run_key expected_status)
  run_expecting(${expected_status} ${emulator} ${KEY} ${ARGN})
endmacro()
