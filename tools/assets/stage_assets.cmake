# Copies resources/ into an assets folder as the APK and the Linux package
# hold it: without what android/assets-exclude.txt leaves out, and with
# "assets.txt" listing every file (the game checks them before it starts).
#   cmake -DRESOURCES=DIR -DEXCLUDE=FILE -DOUT=DIR -P stage_assets.cmake
foreach(var RESOURCES EXCLUDE OUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "stage_assets.cmake needs -D${var}=...")
  endif()
  get_filename_component(${var} "${${var}}" ABSOLUTE)
endforeach()

# Gradle's patterns as regular expressions: "**/" any folders, "**" anything,
# "*" anything within one name.
file(STRINGS ${EXCLUDE} patterns REGEX "^[^#]")
set(excluded "")
foreach(pattern ${patterns})
  string(REGEX REPLACE "([.+?^$()|])" "\\\\\\1" regex "${pattern}")
  string(REPLACE "**/" "@ANYDIRS@" regex "${regex}")
  string(REPLACE "**" "@ANY@" regex "${regex}")
  string(REPLACE "*" "[^/]*" regex "${regex}")
  string(REPLACE "@ANYDIRS@" "(.*/)?" regex "${regex}")
  string(REPLACE "@ANY@" ".*" regex "${regex}")
  list(APPEND excluded "^${regex}$")
endforeach()

file(REMOVE_RECURSE ${OUT})
file(GLOB_RECURSE files RELATIVE ${RESOURCES} ${RESOURCES}/*)
list(SORT files)
set(listed "")
foreach(file ${files})
  set(keep TRUE)
  foreach(regex ${excluded})
    if(file MATCHES "${regex}")
      set(keep FALSE)
    endif()
  endforeach()
  if(keep)
    get_filename_component(folder ${OUT}/${file} DIRECTORY)
    file(COPY ${RESOURCES}/${file} DESTINATION ${folder})
    string(APPEND listed "${file}\n")
  endif()
endforeach()
file(WRITE ${OUT}/assets.txt "${listed}")
