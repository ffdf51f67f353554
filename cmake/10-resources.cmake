# Copies the committed resources (tables, maps, texts) beside the executable.
file(MAKE_DIRECTORY ${CMAKE_SOURCE_DIR}/resources)
add_custom_target(brickfall_resources ALL
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/resources ${BRICKFALL_RES_DIR}
    COMMENT "Copying resources")
add_dependencies(brickfall brickfall_resources)
