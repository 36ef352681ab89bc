# For the tests written as CMake scripts: running a command and checking
# what it printed.

# Runs the command in ARGN and fails unless it returns expected_status; leaves
# what it wrote in `out` and `err` of the caller.
function(run_expecting expected_status)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL expected_status)
    message(FATAL_ERROR "${ARGN}: status ${status}, expected ${expected_status}\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect_in haystack needle)
  string(FIND "${haystack}" "${needle}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "missing: [${needle}]\nin:\n${haystack}")
  endif()
endfunction()
