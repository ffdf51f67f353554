# Sprites: every assets/**/*.svg (the ball skins among them, written by tools/gen_ball_skins.py),
# plus the brick variants made here from the templates in assets/templates, rasterised with
# rsvg-convert into resources/Sprites/<same path>.png.
# The pixel size of each sprite is the width and height written in its SVG.

find_program(BRICKFALL_RSVG_CONVERT rsvg-convert)
if(NOT BRICKFALL_RSVG_CONVERT)
    message(FATAL_ERROR "rsvg-convert not found: the sprites cannot be built. "
                        "Install the Debian package librsvg2-bin (listed in tools/install-deps.sh).")
endif()

set(BRICKFALL_ART_SRC ${CMAKE_SOURCE_DIR}/assets)
set(BRICKFALL_ART_TEMPLATES ${BRICKFALL_ART_SRC}/templates)
# The face colours are a table the game reads too (the digits take their ink from them).
set(BRICKFALL_BRICK_FACES ${CMAKE_SOURCE_DIR}/resources/Table/brickFace.json)
set(BRICKFALL_ART_GEN ${CMAKE_BINARY_DIR}/art-svg)
set(BRICKFALL_SPRITES_DIR ${BRICKFALL_RES_DIR}/Sprites)

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${BRICKFALL_BRICK_FACES})

# Bricks: "block/<palette>/brick_<colour + 1>_<kind + 1>" for the five drawn kinds.
file(READ ${BRICKFALL_BRICK_FACES} _brick_colors)
set(_generated_svgs)
foreach(_palette Cool Pastel Passion)
    string(JSON _count LENGTH "${_brick_colors}" ${_palette})
    math(EXPR _last "${_count} - 1")
    foreach(_c RANGE ${_last})
        string(JSON BASE GET "${_brick_colors}" ${_palette} ${_c} base)
        string(JSON LIGHT GET "${_brick_colors}" ${_palette} ${_c} light)
        string(JSON DARK GET "${_brick_colors}" ${_palette} ${_c} dark)
        math(EXPR _code "${_c} + 1")
        foreach(_kind 1 2 3 4 5)
            set(_svg ${BRICKFALL_ART_GEN}/block/${_palette}/brick_${_code}_${_kind}.svg)
            configure_file(${BRICKFALL_ART_TEMPLATES}/brick_${_kind}.svg.in ${_svg} @ONLY)
            list(APPEND _generated_svgs ${_svg})
        endforeach()
    endforeach()
endforeach()

# One rasterising command per sprite, keyed by its path relative to its source root.
function(brickfall_rasterise root svg out_list)
    file(RELATIVE_PATH _rel ${root} ${svg})
    string(REGEX REPLACE "\\.svg$" ".png" _rel_png ${_rel})
    set(_png ${BRICKFALL_SPRITES_DIR}/${_rel_png})
    get_filename_component(_dir ${_png} DIRECTORY)
    add_custom_command(OUTPUT ${_png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${_dir}
        COMMAND ${BRICKFALL_RSVG_CONVERT} --format=png --output=${_png} ${svg}
        DEPENDS ${svg}
        COMMENT "Sprite ${_rel_png}"
        VERBATIM)
    set(${out_list} ${${out_list}} ${_png} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE _source_svgs CONFIGURE_DEPENDS ${BRICKFALL_ART_SRC}/*.svg)
set(_pngs)
foreach(_svg ${_source_svgs})
    brickfall_rasterise(${BRICKFALL_ART_SRC} ${_svg} _pngs)
endforeach()
foreach(_svg ${_generated_svgs})
    brickfall_rasterise(${BRICKFALL_ART_GEN} ${_svg} _pngs)
endforeach()

add_custom_target(brickfall_art ALL DEPENDS ${_pngs})
add_dependencies(brickfall brickfall_art)
