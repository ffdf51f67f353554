# The heaviest headers (the JSON library, SDL, the standard containers) compiled once per library
# instead of once per source file. Applied to every static library of the top folder, so it
# follows the libraries as they are split or renamed.
get_property(_bf_targets DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY BUILDSYSTEM_TARGETS)
foreach(_bf_target ${_bf_targets})
    get_target_property(_bf_type ${_bf_target} TYPE)
    if(_bf_type STREQUAL "STATIC_LIBRARY")
        target_precompile_headers(${_bf_target} PRIVATE
            <nlohmann/json.hpp> <SDL.h> <functional> <memory> <string> <unordered_map> <vector>)
    endif()
endforeach()
