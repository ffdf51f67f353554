# ICU for the web: tools/web-icu.sh builds only the common library (break iterators, bidi,
# character properties, scripts: all the game uses) and a data library of the rules it opens.
find_library(BRICKFALL_WEB_ICUUC icuuc REQUIRED)
find_library(BRICKFALL_WEB_ICUDATA icudata REQUIRED)
find_path(BRICKFALL_WEB_ICU_INCLUDE unicode/brkiter.h REQUIRED)
add_library(ICU::data STATIC IMPORTED)
set_target_properties(ICU::data PROPERTIES IMPORTED_LOCATION ${BRICKFALL_WEB_ICUDATA})
add_library(ICU::uc STATIC IMPORTED)
set_target_properties(ICU::uc PROPERTIES IMPORTED_LOCATION ${BRICKFALL_WEB_ICUUC}
    INTERFACE_INCLUDE_DIRECTORIES ${BRICKFALL_WEB_ICU_INCLUDE}
    INTERFACE_COMPILE_DEFINITIONS U_STATIC_IMPLEMENTATION
    INTERFACE_LINK_LIBRARIES ICU::data)
# Nothing of the i18n library is used; the name stays so the engine links the same on every platform.
add_library(ICU::i18n INTERFACE IMPORTED)

# The JSON library and the standard library's streams throw; the game catches at its edges.
add_compile_options(-fexceptions)
# libc++ 13 has coroutines only under std::experimental, and says so at every coroutine.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)
set(BRICKFALL_TESTS OFF CACHE BOOL "" FORCE)
set(BRICKFALL_BENCH OFF CACHE BOOL "" FORCE)

# The web's SDL libraries are static only; the names the engine links stand for them.
foreach(_lib SDL2 SDL2_ttf SDL2_mixer SDL2_image)
    if(NOT TARGET ${_lib}::${_lib} AND TARGET ${_lib}::${_lib}-static)
        add_library(${_lib}::${_lib} INTERFACE IMPORTED)
        set_target_properties(${_lib}::${_lib} PROPERTIES INTERFACE_LINK_LIBRARIES ${_lib}::${_lib}-static)
    endif()
endforeach()
# The static packages leave out what their libraries link: Vorbis for the music, zlib for fonts.
foreach(_dep vorbisfile vorbis ogg z)
    find_library(BRICKFALL_WEB_LIB_${_dep} ${_dep} REQUIRED)
    set_property(TARGET SDL2_mixer::SDL2_mixer APPEND PROPERTY INTERFACE_LINK_LIBRARIES ${BRICKFALL_WEB_LIB_${_dep}})
endforeach()
# HarfBuzz's package names the threads library; the page runs on one thread and libc's stubs do.
if(NOT TARGET Threads::Threads)
    add_library(Threads::Threads INTERFACE IMPORTED)
endif()
