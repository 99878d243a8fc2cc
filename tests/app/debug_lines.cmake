# A headless run of the game writes its debug lines (what players must not
# find in their phone's log) only in a debug build or with --verbose.
#   cmake -DBINARY=FILE -DDEBUG_BUILD=ON|OFF -DWORK=DIR -P debug_lines.cmake
# A BINARY that does not exist (the release build not made) prints
# "skipped:", which the test takes as a skip.
if(NOT EXISTS ${BINARY})
  message("skipped: no ${BINARY}; build it to run this check")
  return()
endif()
# SDL writes the engine's debug lines at its debug priority.
set(debug_line "DEBUG: ZZ\\[")
foreach(verbose OFF ON)
  set(flags)
  if(verbose)
    set(flags --verbose)
  endif()
  file(REMOVE_RECURSE ${WORK})
  execute_process(COMMAND ${BINARY} --headless --frames 30 --data-dir ${WORK} ${flags}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${BINARY} ${flags} failed (exit ${code}):\n${out}${err}")
  endif()
  if(DEBUG_BUILD OR verbose)
    if(NOT "${out}${err}" MATCHES "${debug_line}")
      message(FATAL_ERROR "${BINARY} ${flags} wrote no debug line:\n${out}${err}")
    endif()
  elseif("${out}${err}" MATCHES "${debug_line}")
    message(FATAL_ERROR "${BINARY} wrote debug lines unasked:\n${out}${err}")
  endif()
endforeach()
