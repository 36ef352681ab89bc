# Running lab5-key (the program is KEY) and checking what it prints and returns.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/script_checks.cmake)

macro(run_key expected_status)
  run_expecting(${expected_status} ${KEY} ${ARGN})
endmacro()
