# The web build's libraries (emscripten): what the desktop build takes from pkg-config, as the same targets.
#   PkgConfig::EPOXY    GLES 3 headers (WebGL 2) behind the small stand-in for libepoxy in compat/
#   PkgConfig::SDL2TTF  SDL2_ttf with HarfBuzz and FreeType, from the web prefix (scripts/web-libs.sh)
#   PkgConfig::OPENAL   emscripten's own OpenAL on Web Audio
# The compat/ headers fill the gaps of emscripten's libc++ for every layer. GELATOWER_WEB_PREFIX is the
# prefix the libraries were installed in.
set(GELATOWER_WEB_PREFIX "" CACHE PATH "Prefix of the web build's libraries (scripts/web-libs.sh)")
if(NOT IS_DIRECTORY "${GELATOWER_WEB_PREFIX}/lib")
  message(FATAL_ERROR "GELATOWER_WEB_PREFIX '${GELATOWER_WEB_PREFIX}' holds no libraries: run scripts/web-libs.sh")
endif()
set(web_folder ${CMAKE_CURRENT_LIST_DIR})

add_compile_definitions(GELATOWER_GLES=1)
# C++ exceptions are off by default in emscripten; the engine reports content errors with them.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
include_directories(BEFORE SYSTEM ${web_folder}/compat)

add_library(PkgConfig::EPOXY INTERFACE IMPORTED)
add_library(PkgConfig::OPENAL INTERFACE IMPORTED)
set_target_properties(PkgConfig::OPENAL PROPERTIES INTERFACE_LINK_LIBRARIES openal)
add_library(PkgConfig::SDL2TTF INTERFACE IMPORTED)
set_target_properties(PkgConfig::SDL2TTF PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${GELATOWER_WEB_PREFIX}/include/SDL2"
  INTERFACE_LINK_LIBRARIES "${GELATOWER_WEB_PREFIX}/lib/libSDL2_ttf.a;${GELATOWER_WEB_PREFIX}/lib/libharfbuzz.a;${GELATOWER_WEB_PREFIX}/lib/libfreetype.a")

# gelatower_web_page(TARGET WAITING FUNCTION...): makes the executable TARGET the web page: TARGET.html
# from shell.html with page.js before the module, the packed assets/ and the font (TARGET.data), WebGL 2,
# emscripten's OpenAL and IndexedDB storage; then finish-page.py adds the manifest, the icons, the service
# worker and the compressed copies. The content packed leaves out what the page never opens: the showcase
# scene and its templates, the stress and tour levels (test and benchmark content), the READMEs. WAITING names the program's functions that stand on the stack
# under the host's run() (demangled, * as a wildcard): they wait there while the browser runs the frames
# (BrowserFrameLoop.h), so emscripten's asyncify keeps their stack, and only theirs.
function(gelatower_web_page target)
  cmake_parse_arguments(PAGE "" "" "WAITING" ${ARGN})
  # Names the optimiser has inlined away (frameLoop into run) or that this emscripten does not give
  # (__main_argc_argv) draw a warning from the linker and do no harm; they stay listed for builds that keep them.
  set(waiting ${PAGE_WAITING} "platform::AppHost::run*" "platform::AppHost::frameLoop*"
    "platform::BrowserFrameLoop::run*" "dynCall_*")
  list(TRANSFORM waiting REPLACE "(.+)" "\"\\1\"")
  list(JOIN waiting "," waiting_list)
  # The font the engine asks for by its Debian path (FontDef::kDefaultPath) is packed at that path.
  set(font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
  set_target_properties(${target} PROPERTIES SUFFIX .html)
  target_link_options(${target} PRIVATE
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 "SHELL:-sASYNCIFY_IMPORTS=[\"gelatower_wait_for_frame_loop\"]"
    "SHELL:-sASYNCIFY_ONLY=[${waiting_list}]"
    -lidbfs.js -sMINIFY_HTML=0
    # Emscripten 3.1.6 pulls in its socket emulation without the byte-order helpers it calls.
    "SHELL:-sEXPORTED_FUNCTIONS=[\"_main\",\"_htons\",\"_ntohs\"]"
    "SHELL:--shell-file ${web_folder}/shell.html" "SHELL:--pre-js ${web_folder}/page.js"
    "SHELL:--js-library ${web_folder}/library.js"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets" "SHELL:--exclude-file *README.md"
    "SHELL:--exclude-file */assets/scenes/Showcase.json" "SHELL:--exclude-file */assets/templates/showcase"
    "SHELL:--exclude-file */assets/*/levels/stress" "SHELL:--exclude-file */assets/*/levels/TrackTour.json"
    "SHELL:--preload-file ${font}@${font}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${web_folder}/shell.html ${web_folder}/page.js
    ${web_folder}/library.js ${web_folder}/finish-page.py ${web_folder}/service-worker.js
    ${web_folder}/manifest.webmanifest ${CMAKE_SOURCE_DIR}/app/install/icons/gelatower-192.png
    ${CMAKE_SOURCE_DIR}/app/install/icons/gelatower-512.png)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND python3 ${web_folder}/finish-page.py $<TARGET_FILE_DIR:${target}> ${target}
    VERBATIM)
endfunction()
