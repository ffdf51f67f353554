# A look at every language at once: `brickfall_text_panel <res> docs/screenshots/languages.png`.
add_executable(brickfall_text_panel tools/textpanel/TextPanel.cpp)
target_link_libraries(brickfall_text_panel PRIVATE brickfall_core)
add_dependencies(brickfall_text_panel brickfall_resources brickfall_fonts_i18n)
