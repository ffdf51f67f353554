# Fonts for the languages the default Latin/Cyrillic font cannot show: Japanese, Korean, both
# Chinese forms (one .ttc, a face per language), Thai and Arabic. Taken from Debian's Noto
# packages at build time; nothing binary is committed.
# Both weights, so a language keeps the weight a screen chose ("default" or "bold").
set(BRICKFALL_I18N_FONTS
    /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc
    /usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc
    /usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf
    /usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf
    /usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf
    /usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf)

# The Latin/Cyrillic pair belongs to the base font pipeline; copy it here only while that
# pipeline is absent, so a tree without it still renders.
if(NOT EXISTS ${CMAKE_SOURCE_DIR}/cmake/20-fonts-base.cmake)
    list(APPEND BRICKFALL_I18N_FONTS
        /usr/share/fonts/truetype/noto/NotoSans-Regular.ttf
        /usr/share/fonts/truetype/noto/NotoSans-Bold.ttf)
endif()

set(BRICKFALL_I18N_FONT_OUTPUTS)
foreach(src ${BRICKFALL_I18N_FONTS})
    if(NOT EXISTS ${src})
        message(FATAL_ERROR "Font ${src} is missing: install fonts-noto-core and fonts-noto-cjk")
    endif()
    get_filename_component(name ${src} NAME)
    set(dst ${BRICKFALL_RES_DIR}/Fonts/${name})
    add_custom_command(OUTPUT ${dst}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${BRICKFALL_RES_DIR}/Fonts
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${src} ${dst}
        DEPENDS ${src}
        COMMENT "Copying font ${name}")
    list(APPEND BRICKFALL_I18N_FONT_OUTPUTS ${dst})
endforeach()

add_custom_target(brickfall_fonts_i18n ALL DEPENDS ${BRICKFALL_I18N_FONT_OUTPUTS})
add_dependencies(brickfall brickfall_fonts_i18n)
