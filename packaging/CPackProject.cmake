# Read by cpack once the build is done: the fonts' packages join the computed library dependencies.
include(${CPACK_BRICKFALL_SOURCE_DIR}/packaging/SystemFonts.cmake)
if(CPACK_GENERATOR STREQUAL "DEB")
    bf_system_font_packages(${CPACK_BRICKFALL_FONTS_DIR} CPACK_DEBIAN_PACKAGE_DEPENDS)
endif()
