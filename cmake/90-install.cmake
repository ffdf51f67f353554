# The install as Linux games are installed: the program in bin/, the resources in
# share/brickfall/ (the program finds them from its own folder, so the layout below is fixed),
# a menu entry, icons and AppStream metadata; and a .deb of it by CPack (tools/package.sh).

set(BRICKFALL_APP_ID "org.brickfall.Brickfall" CACHE STRING "Reverse-DNS id of the AppStream component")
# Where the files of docs/screenshots are published; AppStream takes only web addresses.
set(BRICKFALL_SCREENSHOT_URL_BASE "https://brickfall.invalid/screenshots/"
    CACHE STRING "Web folder holding docs/screenshots, with a trailing slash")
set(BRICKFALL_PACKAGE_CONTACT "Brickfall developers <dev@brickfall.invalid>"
    CACHE STRING "Maintainer of the .deb")

set(_bf_pkg_src ${CMAKE_SOURCE_DIR}/packaging)
set(_bf_pkg_out ${CMAKE_BINARY_DIR}/packaging)

include(${_bf_pkg_src}/AppTexts.cmake)
bf_desktop_field(Name App_Name BRICKFALL_DESKTOP_NAME)
bf_desktop_field(Comment App_Summary BRICKFALL_DESKTOP_COMMENT)
bf_desktop_field(Keywords App_Keywords BRICKFALL_DESKTOP_KEYWORDS)
bf_metainfo_element(name App_Name "  " BRICKFALL_METAINFO_NAME)
bf_metainfo_element(summary App_Summary "  " BRICKFALL_METAINFO_SUMMARY)
bf_metainfo_element(p App_Description1 "    " BRICKFALL_METAINFO_DESCRIPTION1)
bf_metainfo_element(p App_Description2 "    " BRICKFALL_METAINFO_DESCRIPTION2)
bf_metainfo_element(caption App_Shot_Start "      " BRICKFALL_METAINFO_SHOT_START)
bf_metainfo_element(caption App_Shot_Flight "      " BRICKFALL_METAINFO_SHOT_FLIGHT)
bf_metainfo_element(caption App_Shot_GoldenAim "      " BRICKFALL_METAINFO_SHOT_GOLDEN_AIM)
set(BRICKFALL_DESKTOP_FILE ${_bf_pkg_out}/brickfall.desktop)
set(BRICKFALL_METAINFO_FILE ${_bf_pkg_out}/${BRICKFALL_APP_ID}.metainfo.xml)
configure_file(${_bf_pkg_src}/brickfall.desktop.in ${BRICKFALL_DESKTOP_FILE} @ONLY)
configure_file(${_bf_pkg_src}/brickfall.metainfo.xml.in ${BRICKFALL_METAINFO_FILE} @ONLY)

# The icon at the sizes of the hicolor theme, from the one SVG.
set(_bf_icon_svg ${_bf_pkg_src}/brickfall.svg)
set(_bf_icon_pngs)
foreach(_bf_size 16 22 24 32 48 64 128 256 512)
    set(_bf_png ${_bf_pkg_out}/icons/${_bf_size}x${_bf_size}/apps/brickfall.png)
    add_custom_command(OUTPUT ${_bf_png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${_bf_pkg_out}/icons/${_bf_size}x${_bf_size}/apps
        COMMAND ${BRICKFALL_RSVG_CONVERT} --format=png --width=${_bf_size} --height=${_bf_size}
                --output=${_bf_png} ${_bf_icon_svg}
        DEPENDS ${_bf_icon_svg}
        COMMENT "Icon ${_bf_size}x${_bf_size}"
        VERBATIM)
    list(APPEND _bf_icon_pngs ${_bf_png})
endforeach()
add_custom_target(brickfall_icons ALL DEPENDS ${_bf_icon_pngs})

install(TARGETS brickfall RUNTIME DESTINATION bin)
# The folder as a whole, so whatever the build puts in it comes along.
install(DIRECTORY ${BRICKFALL_RES_DIR}/ DESTINATION share/brickfall)
install(CODE "include(${_bf_pkg_src}/SystemFonts.cmake)
    bf_link_system_fonts(${BRICKFALL_RES_DIR}/Fonts \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/brickfall/Fonts\")")
install(FILES ${BRICKFALL_DESKTOP_FILE} DESTINATION share/applications)
install(FILES ${BRICKFALL_METAINFO_FILE} DESTINATION share/metainfo)
install(DIRECTORY ${_bf_pkg_out}/icons/ DESTINATION share/icons/hicolor)
install(FILES ${_bf_icon_svg} DESTINATION share/icons/hicolor/scalable/apps)

bf_app_english(App_Summary CPACK_PACKAGE_DESCRIPTION_SUMMARY)
bf_app_english(App_Description1 _bf_long1)
bf_app_english(App_Description2 _bf_long2)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brickfall)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${BRICKFALL_PACKAGE_CONTACT})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${_bf_long1}\n.\n${_bf_long2}")
# Libraries by dpkg-shlibdeps; the fonts' packages are added by CPackProject.cmake.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL opens web pages through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_BRICKFALL_SOURCE_DIR ${CMAKE_SOURCE_DIR})
# The files engine/platform/SdlLibraries.cpp opens.
set(CPACK_BRICKFALL_SDL_FILES libSDL2-2.0.so.0 libSDL2_ttf-2.0.so.0 libSDL2_mixer-2.0.so.0 libSDL2_image-2.0.so.0)
set(CPACK_BRICKFALL_FONTS_DIR ${BRICKFALL_RES_DIR}/Fonts)
set(CPACK_PROJECT_CONFIG_FILE ${_bf_pkg_src}/CPackProject.cmake)
include(CPack)

# Tests of the install: the validators (skipped where they are not installed) and an install into
# the build folder that must find its resources and pass the content check without --res-dir.
function(_bf_install_tests)
    if(NOT BRICKFALL_TESTS)
        return()
    endif()
    add_test(NAME packaging_desktop_entry
        COMMAND sh -c "command -v desktop-file-validate >/dev/null || exit 77; desktop-file-validate \"$0\"" ${BRICKFALL_DESKTOP_FILE})
    add_test(NAME packaging_metainfo
        COMMAND sh -c "command -v appstreamcli >/dev/null || exit 77; appstreamcli validate --no-net \"$0\"" ${BRICKFALL_METAINFO_FILE})
    # The validator passes an entry with warnings or hints; they count as failures here.
    set_tests_properties(packaging_desktop_entry packaging_metainfo PROPERTIES
        SKIP_RETURN_CODE 77 FAIL_REGULAR_EXPRESSION "error|warning|hint")
    set(_prefix ${CMAKE_BINARY_DIR}/install-check)
    add_test(NAME packaging_installed_content
        COMMAND sh -c "rm -rf \"$1\" && \"$0\" --install \"$2\" --prefix \"$1\" >/dev/null && cd / && \"$1/bin/brickfall\" --check-content"
                ${CMAKE_COMMAND} ${_prefix} ${CMAKE_BINARY_DIR})
    set_tests_properties(packaging_installed_content PROPERTIES
        ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _bf_install_tests)
