# Reads src/layers.txt, the one list of the source folders and the platform
# backends (the include-order check reads it too), for the native and the
# browser build.
#
#   MAG_FOLDERS    the reader's folders of src/ (the "folder" lines outside
#                  platform/), whose sources make mag_core
#   MAG_BACKENDS   the platform backends ("backend" lines)
#   mag_platform_sources(BACKEND OWN SHARED) sets OWN to the backend's files
#                  (src/platform/*/*_BACKEND.cpp) and SHARED to the platform
#                  files of no backend, less those it goes without ("except")
set(MAG_LAYERS_FILE ${PROJECT_SOURCE_DIR}/src/layers.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${MAG_LAYERS_FILE})
file(STRINGS ${MAG_LAYERS_FILE} mag_layer_lines REGEX "^(folder|backend|except) ")
set(MAG_FOLDERS)
set(MAG_BACKENDS)
set(mag_layer_excepts)
foreach(line ${mag_layer_lines})
  string(REGEX REPLACE "[ \t]+" ";" words "${line}")
  list(GET words 0 kind)
  list(GET words 1 name)
  if(kind STREQUAL "folder" AND NOT name MATCHES "^platform/")
    list(APPEND MAG_FOLDERS ${name})
  elseif(kind STREQUAL "backend")
    list(APPEND MAG_BACKENDS ${name})
  elseif(kind STREQUAL "except")
    list(GET words 2 file)
    list(APPEND mag_layer_excepts "${name}:${file}")
  endif()
endforeach()

function(mag_platform_sources backend own_var shared_var)
  if(NOT backend IN_LIST MAG_BACKENDS)
    message(FATAL_ERROR "no backend '${backend}' in ${MAG_LAYERS_FILE} (${MAG_BACKENDS})")
  endif()
  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/*.cpp)
  set(own ${all})
  list(FILTER own INCLUDE REGEX "_${backend}\\.cpp$")
  list(JOIN MAG_BACKENDS "|" any)
  set(shared ${all})
  list(FILTER shared EXCLUDE REGEX "_(${any})\\.cpp$")
  foreach(entry ${mag_layer_excepts})
    if(entry MATCHES "^${backend}:(.*)$")
      list(REMOVE_ITEM shared ${PROJECT_SOURCE_DIR}/src/${CMAKE_MATCH_1})
    endif()
  endforeach()
  set(${own_var} ${own} PARENT_SCOPE)
  set(${shared_var} ${shared} PARENT_SCOPE)
endfunction()
