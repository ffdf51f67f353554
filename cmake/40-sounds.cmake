# Sound effects and music loops, rendered at build time by our own synthesizer from the recipes
# in tools/synth/sounds.json into ${BRICKFALL_RES_DIR}/Sounds/<name>.wav. Nothing binary in git.

file(GLOB BRICKFALL_SYNTH_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/synth/*.cpp)
add_executable(brickfall_synth ${BRICKFALL_SYNTH_SOURCES})
find_package(Threads REQUIRED)
target_link_libraries(brickfall_synth PRIVATE nlohmann_json::nlohmann_json Threads::Threads)
target_compile_options(brickfall_synth PRIVATE -Wall -Wextra -O2)
# A host tool run on every sound change: keep it quick even in the sanitized test build.
foreach(_bf_prop COMPILE_OPTIONS LINK_OPTIONS)
    get_target_property(_bf_opts brickfall_synth ${_bf_prop})
    if(_bf_opts)
        list(FILTER _bf_opts EXCLUDE REGEX "sanitize")
        set_target_properties(brickfall_synth PROPERTIES ${_bf_prop} "${_bf_opts}")
    endif()
endforeach()

set(BRICKFALL_SOUND_RECIPES ${CMAKE_SOURCE_DIR}/tools/synth/sounds.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${BRICKFALL_SOUND_RECIPES})

# The outputs are named by the recipe file itself, so a new recipe is a new file without edits here.
file(READ ${BRICKFALL_SOUND_RECIPES} _bf_recipes)
set(BRICKFALL_SOUND_FILES)
foreach(_bf_group effects music)
    string(JSON _bf_count LENGTH "${_bf_recipes}" ${_bf_group})
    math(EXPR _bf_last "${_bf_count} - 1")
    foreach(_bf_i RANGE ${_bf_last})
        string(JSON _bf_name MEMBER "${_bf_recipes}" ${_bf_group} ${_bf_i})
        list(APPEND BRICKFALL_SOUND_FILES ${BRICKFALL_RES_DIR}/Sounds/${_bf_name}.wav)
    endforeach()
endforeach()

add_custom_command(
    OUTPUT ${BRICKFALL_SOUND_FILES}
    COMMAND brickfall_synth ${BRICKFALL_SOUND_RECIPES} ${BRICKFALL_RES_DIR}/Sounds
    DEPENDS brickfall_synth ${BRICKFALL_SOUND_RECIPES}
    COMMENT "Rendering sounds"
    VERBATIM)
add_custom_target(brickfall_sounds ALL DEPENDS ${BRICKFALL_SOUND_FILES})
add_dependencies(brickfall brickfall_sounds)

# The tests read the rendered clips; their target is made after this file, so tie them at the end.
function(_bf_sounds_before_tests)
    foreach(_bf_target brickfall_tests brickfall_soak)
        if(TARGET ${_bf_target})
            add_dependencies(${_bf_target} brickfall_sounds)
        endif()
    endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _bf_sounds_before_tests)
