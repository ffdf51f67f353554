# Sound effects and music loops, rendered at build time by our own synthesizer from the recipes
# in tools/synth/sounds.json into ${CMAKE_BINARY_DIR}/sounds-wav/<name>.wav, then compressed
# with Debian's Ogg Vorbis encoder into ${BRICKFALL_RES_DIR}/Sounds/<name>.ogg (a tenth of
# the size; Vorbis keeps the exact sample count, so the loops still join). Nothing binary in git.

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

find_program(BRICKFALL_OGGENC oggenc REQUIRED)  # vorbis-tools
set(BRICKFALL_SOUND_WAV_DIR ${CMAKE_BINARY_DIR}/sounds-wav)
# Vorbis quality by group: effects high enough that their first samples stay at silence (the
# codec's noise would click at a lower one), music lower, its mix hides more; at its loudness,
# 6 LU under the effects, 4 is the lowest whose loops still join without a step at the seam.
set(_bf_quality_effects 8)
set(_bf_quality_music 4)

set(BRICKFALL_SOUND_RECIPES ${CMAKE_SOURCE_DIR}/tools/synth/sounds.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${BRICKFALL_SOUND_RECIPES})

# The outputs are named by the recipe file itself, so a new recipe is a new file without edits here.
file(READ ${BRICKFALL_SOUND_RECIPES} _bf_recipes)
set(BRICKFALL_SOUND_WAVS)
set(BRICKFALL_SOUND_FILES)
set(_bf_encodes)
foreach(_bf_group effects music)
    string(JSON _bf_count LENGTH "${_bf_recipes}" ${_bf_group})
    math(EXPR _bf_last "${_bf_count} - 1")
    foreach(_bf_i RANGE ${_bf_last})
        string(JSON _bf_name MEMBER "${_bf_recipes}" ${_bf_group} ${_bf_i})
        list(APPEND BRICKFALL_SOUND_WAVS ${BRICKFALL_SOUND_WAV_DIR}/${_bf_name}.wav)
        list(APPEND BRICKFALL_SOUND_FILES ${BRICKFALL_RES_DIR}/Sounds/${_bf_name}.ogg)
        list(APPEND _bf_encodes "${_bf_name}:${_bf_quality_${_bf_group}}")
    endforeach()
endforeach()

add_custom_command(
    OUTPUT ${BRICKFALL_SOUND_WAVS}
    COMMAND brickfall_synth ${BRICKFALL_SOUND_RECIPES} ${BRICKFALL_SOUND_WAV_DIR}
    DEPENDS brickfall_synth ${BRICKFALL_SOUND_RECIPES}
    COMMENT "Rendering sounds"
    VERBATIM)
# One encoder run per clip, so a parallel build encodes them side by side. A fixed stream serial
# keeps the files the same from build to build.
foreach(_bf_encode ${_bf_encodes})
    string(REPLACE ":" ";" _bf_parts ${_bf_encode})
    list(GET _bf_parts 0 _bf_name)
    list(GET _bf_parts 1 _bf_quality)
    add_custom_command(
        OUTPUT ${BRICKFALL_RES_DIR}/Sounds/${_bf_name}.ogg
        COMMAND ${CMAKE_COMMAND} -E make_directory ${BRICKFALL_RES_DIR}/Sounds
        COMMAND ${BRICKFALL_OGGENC} --quiet --serial 1 -q ${_bf_quality}
                -o ${BRICKFALL_RES_DIR}/Sounds/${_bf_name}.ogg ${BRICKFALL_SOUND_WAV_DIR}/${_bf_name}.wav
        DEPENDS ${BRICKFALL_SOUND_WAV_DIR}/${_bf_name}.wav
        VERBATIM)
endforeach()
add_custom_target(brickfall_sounds ALL DEPENDS ${BRICKFALL_SOUND_FILES})
add_dependencies(brickfall brickfall_sounds)

# The tests read the rendered clips; their target is made after this file, so tie them at the end.
# Ninja sees the whole build as one graph, so there the clips need only be made before the tests
# link, and the tests compile meanwhile; a target dependency would hold back their compiling too.
function(_bf_sounds_before_tests)
    foreach(_bf_target brickfall_tests brickfall_soak)
        if(NOT TARGET ${_bf_target})
            continue()
        endif()
        if(CMAKE_GENERATOR MATCHES "Ninja")
            set_property(TARGET ${_bf_target} APPEND PROPERTY LINK_DEPENDS ${BRICKFALL_SOUND_FILES})
        else()
            add_dependencies(${_bf_target} brickfall_sounds)
        endif()
    endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _bf_sounds_before_tests)

# The clips were WAV files before: drop any left in an older build's resources.
file(GLOB _bf_stale_wavs ${BRICKFALL_RES_DIR}/Sounds/*.wav)
if(_bf_stale_wavs)
    file(REMOVE ${_bf_stale_wavs})
endif()

# The content check reads the packaged clips' lengths without an audio device.
find_package(PkgConfig REQUIRED)
pkg_check_modules(BRICKFALL_VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile)
target_link_libraries(brickfall_engine PRIVATE PkgConfig::BRICKFALL_VORBISFILE)
