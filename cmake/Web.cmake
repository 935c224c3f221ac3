# The game as a web page: the engine's web backend (canvas, Web Audio, localStorage) in place of SDL2,
# librsvg, cairo, fontconfig, SQLite and libcurl, and what has no page counterpart left out. Built by
# `make web` with emcmake; nothing here is downloaded.
set(web_root ${CMAKE_SOURCE_DIR}/src)
# Optimised for size: the download is what a player waits for, and the frame's work is small.
set(web_optimise -Oz)
set(CMAKE_CXX_FLAGS_RELEASE "${web_optimise} -DNDEBUG")
file(GLOB_RECURSE web_sources CONFIGURE_DEPENDS ${web_root}/*.cpp)
set(web_desktop_only
  "/main\\.cpp$"
  "/engine/sdl/" "/engine/audio/SdlAudio\\.cpp$"
  "/engine/render/(SdlRenderer|SdlRendererDraw|Canvas|Fonts|ImageFile|ShapeRaster|TextRaster|Gray)\\.cpp$"
  "/engine/(PrefsOpen|PrefsLock|PrefsSalvage|PrefsSql|PrefsStore|PrefsWriter|Web)\\.cpp$"
  "/presenter/assets/(ZipArchive|BundleCipher)\\.cpp$"
  "/sdk/bridge/android/jni/"
  "/ops/" "/app/(Command|PackCommand|BoardCommand)\\.cpp$")
foreach(pattern ${web_desktop_only})
  list(FILTER web_sources EXCLUDE REGEX "${pattern}")
endforeach()

# nlohmann/json and CLI11 are header-only: their own folders, not all of the system's headers.
find_path(WEB_JSON_DIR nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(web_json_include ${CMAKE_BINARY_DIR}/json-include)
file(MAKE_DIRECTORY ${web_json_include})
file(CREATE_LINK ${WEB_JSON_DIR}/nlohmann ${web_json_include}/nlohmann SYMBOLIC)

# libunibreak has no page build of its own: its line breaking sources, from Debian's source package,
# are compiled in (third_party/libunibreak/README.md).
set(unibreak_dir ${CMAKE_SOURCE_DIR}/third_party/libunibreak)
add_library(mergeup_web_unibreak STATIC ${unibreak_dir}/linebreak.c ${unibreak_dir}/linebreakdata.c
  ${unibreak_dir}/linebreakdef.c ${unibreak_dir}/unibreakdef.c ${unibreak_dir}/eastasianwidthdef.c)
target_include_directories(mergeup_web_unibreak SYSTEM PUBLIC ${unibreak_dir})

# One archive, so only the objects the page reaches are linked.
add_library(mergeup_web_game STATIC ${web_sources})
target_link_libraries(mergeup_web_game PUBLIC mergeup_web_unibreak)
target_include_directories(mergeup_web_game PUBLIC ${web_root} ${web_json_include})
# This emscripten's libc++ keeps coroutines under <experimental/coroutine>.
target_include_directories(mergeup_web_game SYSTEM PUBLIC ${web_root}/engine/web/compat)
target_compile_options(mergeup_web_game PUBLIC -fexceptions)
target_compile_definitions(mergeup_web_game PRIVATE MERGEUP_DEFAULT_ASSETS="/assets")

# The font: the bundled CJK face cut down to the characters the game can show.
set(web_font ${CMAKE_BINARY_DIR}/font.woff)
file(GLOB_RECURSE web_texts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*.json ${web_root}/*.cpp ${web_root}/*.h)
add_custom_command(OUTPUT ${web_font}
  COMMAND python3 ${CMAKE_SOURCE_DIR}/scripts/web-font ${web_font} ${CMAKE_SOURCE_DIR}/assets ${web_root}
  DEPENDS ${CMAKE_SOURCE_DIR}/scripts/web-font ${web_texts}
  COMMENT "Cutting the web font")
add_custom_target(mergeup_web_font DEPENDS ${web_font})

set(web_dir ${web_root}/app/web)
add_executable(mergeup_page ${web_dir}/PageMain.cpp)
target_link_libraries(mergeup_page PRIVATE mergeup_web_game)
add_dependencies(mergeup_page mergeup_web_font)
set_target_properties(mergeup_page PROPERTIES OUTPUT_NAME mergeup SUFFIX .js)
target_link_options(mergeup_page PRIVATE
  ${web_optimise} -fexceptions
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sEXPORTED_RUNTIME_METHODS=FS,ccall,UTF8ToString,stringToUTF8,lengthBytesUTF8
  "SHELL:--js-library ${web_root}/engine/web/library.js"
  "SHELL:--pre-js ${web_root}/engine/web/preload.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${web_font}@/font.woff")
# Optimising links run emscripten's acorn passes, with Debian's node-acorn from /usr/share/nodejs,
# where a node not from Debian does not look.
set_target_properties(mergeup_page PROPERTIES CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=/usr/share/nodejs")
set_property(TARGET mergeup_page APPEND PROPERTY LINK_DEPENDS
  ${web_root}/engine/web/library.js ${web_root}/engine/web/preload.js)

# What a host serves (dist/): the game's files, the page, its manifest, icons, service worker and
# licences, each also precompressed (scripts/web-dist).
set(web_dist_stamp ${CMAKE_BINARY_DIR}/dist.stamp)
add_custom_command(OUTPUT ${web_dist_stamp}
  COMMAND python3 ${CMAKE_SOURCE_DIR}/scripts/web-dist ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/dist
  COMMAND ${CMAKE_COMMAND} -E touch ${web_dist_stamp}
  DEPENDS mergeup_page ${CMAKE_SOURCE_DIR}/scripts/web-dist
    ${web_dir}/index.html ${web_dir}/sw.js ${web_dir}/manifest.webmanifest
    ${CMAKE_SOURCE_DIR}/assets/icon/mergeup.svg ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/NOTICES
  COMMENT "Laying out the page a host serves")
add_custom_target(mergeup_dist ALL DEPENDS ${web_dist_stamp})
