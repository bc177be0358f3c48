# The browser build (Emscripten): the game and a bare SDL2 page beside it, each with its page and its
# packed files, in ${CMAKE_BINARY_DIR}/site. Included by src/host when the compiler is Emscripten;
# tools/web/build.sh configures it.
set(QB_WEB_SITE "${CMAKE_BINARY_DIR}/site")
set(QB_WEB_DIR "${CMAKE_SOURCE_DIR}/tools/web")
find_package(Python3 REQUIRED COMPONENTS Interpreter)
if(NOT QB_EMSCRIPTEN_ROOT)
  get_filename_component(QB_EMSCRIPTEN_ROOT "${CMAKE_C_COMPILER}" REALPATH)
  get_filename_component(QB_EMSCRIPTEN_ROOT "${QB_EMSCRIPTEN_ROOT}" DIRECTORY)
endif()
set(QB_FILE_PACKAGER "${QB_EMSCRIPTEN_ROOT}/tools/file_packager.py")

# Options every page shares: memory that grows, C++ exceptions, WebGL for SDL's renderer, only the
# browser as the environment.
set(QB_WEB_LINK_OPTIONS
  -fexceptions -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432 -sENVIRONMENT=web
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2 -sFORCE_FILESYSTEM=1 -lidbfs.js
  "-sEXPORTED_RUNTIME_METHODS=['FS','ENV','addRunDependency','removeRunDependency','ccall','UTF8ToString']"
  # SDL's audio reaches these from its inline JavaScript, which the linker cannot see.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${QB_WEB_DIR}/js-library-functions.json")

# --- the game ---
# The packed files: the catalogues, texts, fonts and sounds, the sprites and the fonts the build makes,
# each at the path the program looks in by default, so the page needs no options of its own for them.
# The music is encoded again at a lower rate for the download (tools/web/make-web-data.sh).
file(GLOB_RECURSE QB_WEB_DATA_FILES CONFIGURE_DEPENDS "${QB_DATA_DIR}/*")
set(QB_WEB_DATA_COPY "${CMAKE_BINARY_DIR}/web-data")
add_custom_command(
  OUTPUT "${QB_WEB_SITE}/quendrabask.data" "${QB_WEB_SITE}/quendrabask-data.js"
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${QB_WEB_SITE}"
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${QB_FONT_DIR}"
  COMMAND bash "${QB_WEB_DIR}/make-web-data.sh" "${QB_DATA_DIR}" "${QB_WEB_DATA_COPY}"
  COMMAND "${Python3_EXECUTABLE}" "${QB_FILE_PACKAGER}" "${QB_WEB_SITE}/quendrabask.data"
          --preload "${QB_WEB_DATA_COPY}@${QB_DATA_DIR}" "${QB_SPRITE_DIR}@${QB_SPRITE_DIR}"
          "${QB_FONT_DIR}@${QB_FONT_DIR}"
          --exclude ".stamp" --no-node --js-output=${QB_WEB_SITE}/quendrabask-data.js
  DEPENDS ${QB_WEB_DATA_FILES} "${QB_SPRITE_DIR}/.stamp" game_sprites game_fonts "${QB_WEB_DIR}/make-web-data.sh"
  COMMENT "Packing the game's data for the page"
  VERBATIM)
add_custom_target(web_data ALL DEPENDS "${QB_WEB_SITE}/quendrabask.data")

set_target_properties(quendrabask PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${QB_WEB_SITE}")
target_link_options(quendrabask PRIVATE ${QB_WEB_LINK_OPTIONS})
add_dependencies(quendrabask web_data)

# --- the bare page: a window, one text in the game's font, then idle ---
file(GLOB QB_WEB_FONTS "${QB_DATA_DIR}/fonts/*.otf" "${QB_DATA_DIR}/fonts/*.ttf")
list(SORT QB_WEB_FONTS)
set(QB_WEB_BARE_PACK "")
if(QB_WEB_FONTS)
  list(GET QB_WEB_FONTS 0 QB_WEB_BARE_FONT)
  set(QB_WEB_BARE_PACK --preload "${QB_WEB_BARE_FONT}@/font")
else()
  set(QB_WEB_BARE_FONT "")
  set(QB_WEB_BARE_PACK --preload "${QB_WEB_DIR}/page/manifest.webmanifest@/no-font")
endif()
add_custom_command(
  OUTPUT "${QB_WEB_SITE}/bare.data" "${QB_WEB_SITE}/bare-data.js"
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${QB_WEB_SITE}"
  COMMAND "${Python3_EXECUTABLE}" "${QB_FILE_PACKAGER}" "${QB_WEB_SITE}/bare.data" ${QB_WEB_BARE_PACK}
          --no-node --js-output=${QB_WEB_SITE}/bare-data.js
  DEPENDS ${QB_WEB_BARE_FONT}
  COMMENT "Packing the bare page's font"
  VERBATIM)
add_custom_target(web_bare_data ALL DEPENDS "${QB_WEB_SITE}/bare.data")
add_executable(web_bare "${QB_WEB_DIR}/BarePage.cpp")
target_link_libraries(web_bare PRIVATE SDL2::SDL2 SDL2_ttf::SDL2_ttf)
target_link_options(web_bare PRIVATE ${QB_WEB_LINK_OPTIONS})
set_target_properties(web_bare PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${QB_WEB_SITE}" OUTPUT_NAME bare)
add_dependencies(web_bare web_bare_data)
qb_set_warnings(web_bare)

# --- the pages ---
set(QB_WEB_PAGES "")
foreach(page IN ITEMS index bare)
  if(page STREQUAL "index")
    set(DATA_JS quendrabask-data.js)
    set(MAIN_JS quendrabask.js)
    set(ARGS "[]")
  else()
    set(DATA_JS bare-data.js)
    set(MAIN_JS bare.js)
    if(QB_WEB_BARE_FONT)
      set(ARGS "[\"/font\"]")
    else()
      set(ARGS "[]")
    endif()
  endif()
  file(READ "${QB_WEB_DIR}/page/index.html" page_text)
  string(REPLACE "@DATA_JS@" "${DATA_JS}" page_text "${page_text}")
  string(REPLACE "@MAIN_JS@" "${MAIN_JS}" page_text "${page_text}")
  string(REPLACE "@ARGUMENTS@" "${ARGS}" page_text "${page_text}")
  file(GENERATE OUTPUT "${QB_WEB_SITE}/${page}.html" CONTENT "${page_text}")
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${QB_WEB_DIR}/page/index.html")
add_custom_target(web_page ALL
  COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${QB_WEB_DIR}/page/shell.js"
          "${QB_WEB_DIR}/page/manifest.webmanifest" "${QB_WEB_SITE}/"
  DEPENDS "${QB_WEB_DIR}/page/shell.js" "${QB_WEB_DIR}/page/manifest.webmanifest"
  VERBATIM)
add_custom_target(web_site DEPENDS quendrabask web_bare web_page)
