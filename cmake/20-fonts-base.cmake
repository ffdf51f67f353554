# The default Latin, Greek and Cyrillic faces, copied from the system's fonts-noto-core package.
set(BRICKFALL_NOTO_DIR /usr/share/fonts/truetype/noto)
set(BRICKFALL_BASE_FONTS NotoSans-Regular.ttf NotoSans-Bold.ttf)
set(BRICKFALL_BASE_FONT_OUTPUTS "")
foreach(font ${BRICKFALL_BASE_FONTS})
    if(NOT EXISTS ${BRICKFALL_NOTO_DIR}/${font})
        message(FATAL_ERROR "${BRICKFALL_NOTO_DIR}/${font} is missing: install fonts-noto-core")
    endif()
    add_custom_command(OUTPUT ${BRICKFALL_RES_DIR}/Fonts/${font}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${BRICKFALL_RES_DIR}/Fonts
        COMMAND ${CMAKE_COMMAND} -E copy ${BRICKFALL_NOTO_DIR}/${font} ${BRICKFALL_RES_DIR}/Fonts/${font}
        DEPENDS ${BRICKFALL_NOTO_DIR}/${font}
        COMMENT "Copying font ${font}")
    list(APPEND BRICKFALL_BASE_FONT_OUTPUTS ${BRICKFALL_RES_DIR}/Fonts/${font})
endforeach()
add_custom_target(brickfall_fonts_base ALL DEPENDS ${BRICKFALL_BASE_FONT_OUTPUTS})
add_dependencies(brickfall brickfall_fonts_base)
if(TARGET brickfall_resources)
    add_dependencies(brickfall_fonts_base brickfall_resources)
endif()
