# Running lab5-key (the program is KEY, run behind EMULATOR when that is set)
# and checking what it prints and returns.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/script_checks.cmake)

separate_arguments(emulator UNIX_COMMAND "${EMULATOR}")

macro(run_key expected_status)
  run_expecting(${expected_status} ${emulator} ${KEY} ${ARGN})
endmacro()

# The name of a locale that COMPILE_LOCALE compiles into OUT from its
# arguments (a locale such as ru_RU, or --decimal-point CODE), in variable.
function(compiled_locale variable)
  execute_process(COMMAND bash ${COMPILE_LOCALE} ${OUT} ${ARGN}
                  OUTPUT_VARIABLE name OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "compile-locale ${ARGN} ended with ${status}")
  endif()
  set(${variable} ${name} PARENT_SCOPE)
endfunction()
