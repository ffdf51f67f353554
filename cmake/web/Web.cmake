# The web build: brickfall.js and brickfall.wasm, the resources of a desktop build packed into
# data packages, and the page, manifest, service worker and icons beside them. tools/web-build.sh
# makes the desktop resources first and passes their folder.
set(BRICKFALL_WEB_TARGET browser CACHE STRING "browser: the page; node: the headless modes run by node")
set(BRICKFALL_WEB_RESOURCES "" CACHE PATH "A desktop build's resources folder (fonts, art and sounds made)")

set(_web ${CMAKE_SOURCE_DIR}/web)
target_compile_definitions(brickfall_engine PUBLIC BRICKFALL_WEB=1)
target_link_options(brickfall PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sTOTAL_STACK=1048576
    # SDL's audio reaches these from JavaScript only; from a file so no shell eats the dollars.
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${_web}/library-funcs.json"
    "-sEXPORTED_RUNTIME_METHODS=@${_web}/runtime-methods.json"
    -sEXIT_RUNTIME=0)

if(BRICKFALL_WEB_TARGET STREQUAL "node")
    # The headless modes read and write the machine's own files, as the desktop build does.
    target_link_options(brickfall PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sEXIT_RUNTIME=1
        "--pre-js=${_web}/node-pre.js")
    set_property(TARGET brickfall APPEND PROPERTY LINK_DEPENDS ${_web}/node-pre.js)
    # The desktop build's replays of levels 1-30 x seeds 1-5 played here to the desktop's lines
    # (ctest --test-dir build-web-node -L web).
    set(BRICKFALL_DESKTOP_BUILD ${CMAKE_SOURCE_DIR}/build-web-res CACHE PATH "A desktop build with brickfall")
    enable_testing()
    add_test(NAME ReplaysInNode
        COMMAND sh ${CMAKE_SOURCE_DIR}/tests/app/replay_levels.sh ${BRICKFALL_DESKTOP_BUILD}/brickfall
                ${BRICKFALL_DESKTOP_BUILD}/resources ${CMAKE_BINARY_DIR}/replays
                "node --no-experimental-fetch ${CMAKE_BINARY_DIR}/brickfall.js")
    set_tests_properties(ReplaysInNode PROPERTIES LABELS web TIMEOUT 900
        ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
    return()
endif()

if(NOT IS_DIRECTORY "${BRICKFALL_WEB_RESOURCES}")
    message(FATAL_ERROR "BRICKFALL_WEB_RESOURCES must name a desktop build's resources folder")
endif()

target_link_options(brickfall PRIVATE -sENVIRONMENT=web -lidbfs.js -sFORCE_FILESYSTEM=1
    "--pre-js=${_web}/pre.js" "--js-library=${_web}/library.js")
set_property(TARGET brickfall APPEND PROPERTY LINK_DEPENDS ${_web}/pre.js ${_web}/library.js)

# The resources as data packages: the base one every visit loads, and the fonts of the scripts a
# Latin face cannot draw, cut down to the characters the game's texts use and loaded only when
# their language is chosen.
set(_site ${CMAKE_BINARY_DIR})
set(_packager ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
# Debian's python, which has fontTools (python3-fonttools).
find_program(BRICKFALL_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
file(GLOB_RECURSE _bf_web_res CONFIGURE_DEPENDS ${BRICKFALL_WEB_RESOURCES}/*)
file(GLOB _bf_web_texts CONFIGURE_DEPENDS ${BRICKFALL_WEB_RESOURCES}/Table/translate*.json
     ${BRICKFALL_WEB_RESOURCES}/Table/*.txt)
set(_script_fonts NotoSansCJK-Regular.ttc NotoSansCJK-Bold.ttc NotoSansThai-Regular.ttf NotoSansThai-Bold.ttf
    NotoSansArabic-Regular.ttf NotoSansArabic-Bold.ttf)
set(_exclude)
set(_fonts_args)
set(_fonts_in)
set(_fonts_cut)
foreach(_font ${_script_fonts})
    list(APPEND _exclude --exclude "*/${_font}")
    list(APPEND _fonts_in ${BRICKFALL_WEB_RESOURCES}/Fonts/${_font})
    list(APPEND _fonts_cut ${_site}/fonts-cut/${_font})
    list(APPEND _fonts_args --preload "${_site}/fonts-cut/${_font}@/resources/Fonts/${_font}")
endforeach()
add_custom_command(OUTPUT ${_fonts_cut}
    COMMAND ${BRICKFALL_SYSTEM_PYTHON} ${CMAKE_SOURCE_DIR}/tools/web-subset-fonts.py
            ${BRICKFALL_WEB_RESOURCES}/Table ${_site}/fonts-cut ${_fonts_in}
    DEPENDS ${_fonts_in} ${_bf_web_texts} ${CMAKE_SOURCE_DIR}/tools/web-subset-fonts.py
    COMMENT "Cutting the script fonts down to the game's texts"
    VERBATIM)
add_custom_command(OUTPUT ${_site}/brickfall-base.data ${_site}/brickfall-base.js
    COMMAND ${Python3_EXECUTABLE} ${_packager} ${_site}/brickfall-base.data --preload
            "${BRICKFALL_WEB_RESOURCES}@/resources" ${_exclude} --js-output=${_site}/brickfall-base.js
            --use-preload-plugins
    DEPENDS ${_bf_web_res}
    COMMENT "Packing the base resources"
    VERBATIM)
add_custom_command(OUTPUT ${_site}/brickfall-fonts.data ${_site}/brickfall-fonts.js
    COMMAND ${Python3_EXECUTABLE} ${_packager} ${_site}/brickfall-fonts.data ${_fonts_args}
            --js-output=${_site}/brickfall-fonts.js
    DEPENDS ${_fonts_cut}
    COMMENT "Packing the script fonts"
    VERBATIM)

# The page and what makes it installable; the service worker's cache name carries a digest of the
# files it keeps, so a new build replaces the old cache.
find_program(BRICKFALL_RSVG_CONVERT rsvg-convert REQUIRED)
set(_icons)
foreach(_size 192 512)
    add_custom_command(OUTPUT ${_site}/icon-${_size}.png
        COMMAND ${BRICKFALL_RSVG_CONVERT} --format=png --width=${_size} --height=${_size}
                --output=${_site}/icon-${_size}.png ${CMAKE_SOURCE_DIR}/packaging/brickfall.svg
        DEPENDS ${CMAKE_SOURCE_DIR}/packaging/brickfall.svg)
    list(APPEND _icons ${_site}/icon-${_size}.png)
endforeach()
set(_page_files index.html page.js manifest.webmanifest)
set(_page_outputs)
foreach(_f ${_page_files})
    add_custom_command(OUTPUT ${_site}/${_f}
        COMMAND ${CMAKE_COMMAND} -E copy ${_web}/${_f} ${_site}/${_f}
        DEPENDS ${_web}/${_f})
    list(APPEND _page_outputs ${_site}/${_f})
endforeach()
add_custom_command(OUTPUT ${_site}/sw.js
    COMMAND ${CMAKE_COMMAND} -DSITE=${_site} -DSOURCE=${_web}/sw.js -P ${CMAKE_SOURCE_DIR}/cmake/web/ServiceWorker.cmake
    DEPENDS ${_web}/sw.js ${CMAKE_SOURCE_DIR}/cmake/web/ServiceWorker.cmake brickfall ${_page_outputs}
            ${_site}/brickfall-base.data ${_site}/brickfall-fonts.data ${_icons}
    COMMENT "Writing the service worker"
    VERBATIM)
add_custom_target(brickfall_web_site ALL DEPENDS ${_site}/sw.js)

# The page in headless Chromium (ctest --test-dir build-web -L web): puppeteer-core from npm in the
# web cache (tools/web-deps.sh), Debian's chromium.
enable_testing()
add_test(NAME WebPageInChromium
    COMMAND node ${CMAKE_SOURCE_DIR}/tests/web/browser_test.cjs ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR}/web-shots)
set_tests_properties(WebPageInChromium PROPERTIES LABELS web TIMEOUT 900
    ENVIRONMENT "BRICKFALL_PUPPETEER=$ENV{BRICKFALL_WEB_CACHE}/npm/node_modules/puppeteer-core")
set(BRICKFALL_DESKTOP_BUILD ${CMAKE_SOURCE_DIR}/build-web-res CACHE PATH "A desktop build with brickfall")
add_test(NAME CutFontsDrawEveryScreen
    COMMAND sh ${CMAKE_SOURCE_DIR}/tests/web/subset_fonts_tour.sh ${BRICKFALL_DESKTOP_BUILD} ${_site}/fonts-cut
            ${CMAKE_BINARY_DIR}/fonts-tour)
set_tests_properties(CutFontsDrawEveryScreen PROPERTIES LABELS web TIMEOUT 900)
