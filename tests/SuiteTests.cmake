# One CTest test per GoogleTest suite: a sanitized process starts in about a tenth of a second, so
# one per case spent most of the run starting processes. The suites are listed from the built
# program after each build, so a new suite or case needs no edit here.
set(_BF_LIST_SUITES ${CMAKE_CURRENT_LIST_DIR}/ListSuites.cmake)

# brickfall_suite_tests(<target> [LABELS <label>...]): registers <target>'s suites with CTest.
function(brickfall_suite_tests target)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "LABELS")
    set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
    set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
                ${CMAKE_COMMAND} -D EXE=$<TARGET_FILE:${target}> -D OUT=${list_file}
                "-D LABELS=${ARG_LABELS}" -P ${_BF_LIST_SUITES}
        BYPRODUCTS ${list_file}
        VERBATIM)
    # A program not built yet (the soaks are built on demand) has no tests rather than a failing one.
    file(WRITE ${include_file} "if(EXISTS \"${list_file}\")\n  include(\"${list_file}\")\nendif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
