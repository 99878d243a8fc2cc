# Runs the Android entry (SDL_main, built for the desktop) the way a phone
# does: in the assets folder, reading every resource through SDL.
#   cmake -DCASE=FromAssets|MissingAsset|NoFontconfig -DGAME=FILE -DASSETS=DIR -DWORK=DIR -P run_entry.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run_game assets)
  execute_process(COMMAND ${GAME} --headless --frames 240 --data-dir ${WORK}/data --screenshot ${WORK}/shot.png
                  WORKING_DIRECTORY ${assets} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(code ${code} PARENT_SCOPE)
  set(log "${out}${err}" PARENT_SCOPE)
endfunction()

if(CASE STREQUAL "FromAssets")
  # A new player's first four seconds: the login, the loading page, the board.
  run_game(${ASSETS})
  if(NOT code EQUAL 0 OR NOT EXISTS ${WORK}/shot.png)
    message(FATAL_ERROR "the entry failed over the assets (exit ${code}):\n${log}")
  endif()
  if(log MATCHES "(^|\n)[^\n]*(ERROR|[Ee]rror)[^\n]*")
    message(FATAL_ERROR "the run logged an error: ${CMAKE_MATCH_0}")
  endif()
elseif(CASE STREQUAL "MissingAsset")
  # A damaged package: one table gone. The game names it and writes nothing.
  file(COPY ${ASSETS}/ DESTINATION ${WORK}/assets)
  file(REMOVE ${WORK}/assets/TableDatas/TableCat.json)
  run_game(${WORK}/assets)
  if(NOT code EQUAL 1)
    message(FATAL_ERROR "a missing asset gave exit ${code}, not 1:\n${log}")
  endif()
  if(NOT log MATCHES "lack TableDatas/TableCat.json")
    message(FATAL_ERROR "the message does not name the missing file:\n${log}")
  endif()
  if(EXISTS ${WORK}/data OR EXISTS ${WORK}/shot.png)
    message(FATAL_ERROR "a refused start wrote files")
  endif()
elseif(CASE STREQUAL "NoFontconfig")
  # The phone has no fontconfig: neither may its backend's build.
  file(GET_RUNTIME_DEPENDENCIES EXECUTABLES ${GAME} RESOLVED_DEPENDENCIES_VAR libraries
       UNRESOLVED_DEPENDENCIES_VAR unresolved)
  foreach(library ${libraries} ${unresolved})
    if(library MATCHES "fontconfig")
      message(FATAL_ERROR "the Android entry links ${library}")
    endif()
  endforeach()
  if(NOT libraries MATCHES "SDL2")
    message(FATAL_ERROR "no SDL2 among the entry's libraries (${libraries}): the check reads the wrong file")
  endif()
else()
  message(FATAL_ERROR "unknown case ${CASE}")
endif()
