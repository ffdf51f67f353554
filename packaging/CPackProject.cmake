# Read by cpack once the build is done: the fonts' packages and SDL's join the computed library
# dependencies.
include(${CPACK_BRICKFALL_SOURCE_DIR}/packaging/SystemFonts.cmake)

# The game opens SDL and its companions itself when a window or a picture needs them, so
# dpkg-shlibdeps, which reads the executable's list of needed libraries, does not see them.
function(bf_sdl_packages files out)
    set(_depends)
    foreach(_file ${files})
        execute_process(COMMAND dpkg-query -S ${_file} OUTPUT_VARIABLE _owner RESULT_VARIABLE _rc ERROR_QUIET)
        if(NOT _rc EQUAL 0)
            message(FATAL_ERROR "No Debian package owns ${_file}; the package could not depend on it")
        endif()
        string(REGEX MATCH "^[^:,]+" _package "${_owner}")
        execute_process(COMMAND dpkg-query -W -f=\${Version} ${_package} OUTPUT_VARIABLE _version)
        # The version built against, without the Debian revision.
        string(REGEX REPLACE "-[^-]*$" "" _version "${_version}")
        list(APPEND _depends "${_package} (>= ${_version})")
    endforeach()
    list(REMOVE_DUPLICATES _depends)
    list(JOIN _depends ", " _joined)
    set(${out} "${_joined}" PARENT_SCOPE)
endfunction()

if(CPACK_GENERATOR STREQUAL "DEB")
    bf_system_font_packages(${CPACK_BRICKFALL_FONTS_DIR} _fonts)
    bf_sdl_packages("${CPACK_BRICKFALL_SDL_FILES}" _sdl)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "${_sdl}, ${_fonts}")
endif()
