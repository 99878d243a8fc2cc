# Installs the build to a fresh prefix and runs the installed game from
# another folder: it must find its resources relative to itself.
#   cmake -DBUILD=DIR -DWORK=DIR -P run_installed.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/elsewhere)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/prefix
                RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${err}")
endif()
foreach(file bin/catmerge share/catmerge/resources/UIRoot.json share/catmerge/resources/Fonts/wqy-microhei.ttf
             share/applications/com.velkgame.catmerge.desktop share/metainfo/com.velkgame.catmerge.metainfo.xml
             share/icons/hicolor/scalable/apps/com.velkgame.catmerge.svg)
  if(NOT EXISTS ${WORK}/prefix/${file})
    message(FATAL_ERROR "the install lacks ${file}")
  endif()
endforeach()
if(EXISTS ${WORK}/prefix/share/catmerge/resources/TableDatas/README.md)
  message(FATAL_ERROR "the install carries the tables' README, which is not part of the game")
endif()
execute_process(COMMAND ${WORK}/prefix/bin/catmerge --headless --frames 120 --data-dir ${WORK}/data
                        --screenshot ${WORK}/shot.png
                WORKING_DIRECTORY ${WORK}/elsewhere RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT EXISTS ${WORK}/shot.png)
  message(FATAL_ERROR "the installed game failed (exit ${code}):\n${out}${err}")
endif()
execute_process(COMMAND ${WORK}/prefix/bin/catmerge --version OUTPUT_VARIABLE version)
if(NOT version MATCHES "^catmerge [0-9]+\\.[0-9]+\\.[0-9]+\n$")
  message(FATAL_ERROR "--version printed '${version}'")
endif()
file(REMOVE_RECURSE ${WORK})
