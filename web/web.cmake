# The browser build, configured with emcmake (Emscripten): the reader's own
# code as in the native build, the platform's shared files, and the files
# ending in _web.cpp in place of the SDL backend. The page's files in web/
# are copied beside the program; scripts/build-web.sh then makes the site
# folder (web/make-site.py), with the data folder of a native build
# (MAG_WEB_DATA) in packs the page fetches itself.
set(MAG_WEB_DATA "${PROJECT_SOURCE_DIR}/build/data" CACHE PATH "The data folder to package (made by a native build)")
set(MAG_WEB_NODE_MODULES "${PROJECT_SOURCE_DIR}/web/node_modules" CACHE PATH "npm packages of web/ (npm ci)")

set(MAG_WEB_THREADS -pthread)
# SSE2 intrinsics map onto WebAssembly SIMD; float-to-int conversions and
# memory copies and fills get their own instructions.
set(MAG_WEB_CODE_FLAGS ${MAG_WEB_THREADS} -msimd128 -msse2 -mnontrapping-fptoint -mbulk-memory)
add_compile_options(${MAG_WEB_CODE_FLAGS})

# Host headers the shared code needs, and nothing else of the host's:
# the scancodes of the key table (Emscripten's own copy of SDL's) and
# libopenmpt's C interface (Debian's, for the calls ptplay.cpp makes).
set(MAG_WEB_INCLUDE ${CMAKE_BINARY_DIR}/host-include)
file(MAKE_DIRECTORY ${MAG_WEB_INCLUDE})
file(CREATE_LINK /usr/include/libopenmpt ${MAG_WEB_INCLUDE}/libopenmpt SYMBOLIC)
file(CREATE_LINK ${EMSCRIPTEN_SYSROOT}/include/SDL/SDL_scancode.h ${MAG_WEB_INCLUDE}/SDL_scancode.h SYMBOLIC)

# The backend's files and the shared ones it uses, as src/layers.txt says.
mag_platform_sources(web PLATFORM_WEB PLATFORM_COMMON)

add_library(mag_platform_common STATIC ${PLATFORM_COMMON})
mag_target_defaults(mag_platform_common)
target_include_directories(mag_platform_common SYSTEM PUBLIC ${MAG_WEB_INCLUDE})

add_library(mag_platform_web STATIC ${PLATFORM_WEB})
mag_target_defaults(mag_platform_web)
target_link_libraries(mag_platform_web PUBLIC mag_platform_common)

# The reader's folders as natively, less the live preview (mag --watch): of
# that, only its stand-in.
set(MAG_CORE_SOURCES)
foreach(folder ${MAG_FOLDERS})
  if(folder STREQUAL "watch")
    continue()
  endif()
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
  list(APPEND MAG_CORE_SOURCES ${found})
endforeach()
list(FILTER MAG_CORE_SOURCES EXCLUDE REGEX "src/startup/entry\\.cpp$")
list(APPEND MAG_CORE_SOURCES ${PROJECT_SOURCE_DIR}/src/watch/watch_web.cpp)
add_library(mag_core STATIC ${MAG_CORE_SOURCES})
mag_target_defaults(mag_core)
target_link_libraries(mag_core PUBLIC mag_platform_common)

add_executable(mag ${PROJECT_SOURCE_DIR}/src/startup/entry.cpp)
mag_target_defaults(mag)
set_target_properties(mag PROPERTIES SUFFIX ".js")
target_link_libraries(mag PRIVATE -Wl,--start-group mag_core mag_platform_web mag_platform_common -Wl,--end-group)
# main runs in a worker (the page's thread stays free for the canvas and
# events); the program's processes are threads from a pool made at start.
# Memory is fixed: growing shared memory slows every access from JS.
target_link_options(mag PRIVATE ${MAG_WEB_CODE_FLAGS}
  -sPROXY_TO_PTHREAD=1 -sPTHREAD_POOL_SIZE=10 -sEXIT_RUNTIME=1
  -sINITIAL_MEMORY=268435456 -sALLOW_MEMORY_GROWTH=0 -sENVIRONMENT=web,worker
  "--pre-js" "${PROJECT_SOURCE_DIR}/web/pre.js")
set_property(TARGET mag APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/web/pre.js)
# Function names kept in the program, for the browser's profiler; the code
# itself stays as optimised as without them.
option(MAG_WEB_PROFILING "Keep function names in mag.wasm for profiling" OFF)
if(MAG_WEB_PROFILING)
  target_link_options(mag PRIVATE --profiling-funcs)
endif()

# The page and the scripts it loads, beside the program.
set(MAG_WEB_PAGE index.html mag-host.js mag-loader.js mag-page.js mag-sw.js mag-audio.worklet.js openmpt-worker.js)
foreach(file ${MAG_WEB_PAGE})
  configure_file(${PROJECT_SOURCE_DIR}/web/${file} ${CMAKE_BINARY_DIR}/${file} COPYONLY)
endforeach()
# The site carries its licences: ours, and every part of it listed in the
# copyright file.
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${CMAKE_BINARY_DIR}/LICENSE.txt COPYONLY)
configure_file(${PROJECT_SOURCE_DIR}/dist/copyright ${CMAKE_BINARY_DIR}/copyright.txt COPYONLY)
if(EXISTS ${MAG_WEB_NODE_MODULES}/chiptune3/libopenmpt.worklet.js)
  configure_file(${MAG_WEB_NODE_MODULES}/chiptune3/libopenmpt.worklet.js ${CMAKE_BINARY_DIR}/libopenmpt.worklet.js COPYONLY)
  configure_file(${MAG_WEB_NODE_MODULES}/chiptune3/LICENSE ${CMAKE_BINARY_DIR}/libopenmpt.LICENSE COPYONLY)
else()
  message(WARNING "chiptune3 is not installed in ${MAG_WEB_NODE_MODULES} (npm ci in web/): the page will play no music")
endif()
