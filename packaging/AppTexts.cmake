# The texts of the desktop entry and the AppStream metadata, taken from the translation table's
# "App_" rows so the menu and the software centre speak the game's sixteen languages.
# Sets BRICKFALL_DESKTOP_<field> and BRICKFALL_METAINFO_<element> for configure_file.

set(_bf_app_table ${CMAKE_SOURCE_DIR}/resources/Table/translate_app.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_bf_app_table})
file(READ ${_bf_app_table} _bf_app_rows)

# Table column, then the locale that desktop entries and AppStream name it by. English is the
# untagged default.
set(_bf_app_locales KO ko TC zh_TW SC zh_CN JA ja DE de ES es FR fr RU ru ID id AR ar MS ms TH th PT pt
                    TR tr IT it)

# The row of `key` as JSON text; a missing row stops the configure, naming it.
function(_bf_app_row key out)
    string(JSON _count LENGTH "${_bf_app_rows}")
    math(EXPR _last "${_count} - 1")
    foreach(_i RANGE ${_last})
        string(JSON _item GET "${_bf_app_rows}" ${_i} Item)
        if(_item STREQUAL key)
            string(JSON _row GET "${_bf_app_rows}" ${_i})
            set(${out} "${_row}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "${_bf_app_table}: no row '${key}'")
endfunction()

# One text of a row; a missing language stops the configure rather than ship an English hole.
function(_bf_app_cell row key column out)
    string(JSON _text ERROR_VARIABLE _error GET "${row}" ${column})
    if(_error)
        message(FATAL_ERROR "${_bf_app_table}: row '${key}' has no ${column}")
    endif()
    set(${out} "${_text}" PARENT_SCOPE)
endfunction()

function(_bf_xml_escape text out)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The English text of `key` written by `first`, then each other language whose text differs,
# written by `each`; in both, @L@ stands for the locale and @T@ for the text.
function(_bf_app_lines key escape first each out)
    _bf_app_row(${key} _row)
    _bf_app_cell("${_row}" ${key} EN _en)
    if(escape)
        _bf_xml_escape("${_en}" _en)
    endif()
    string(REPLACE "@T@" "${_en}" _lines "${first}")
    set(_pairs ${_bf_app_locales})
    while(_pairs)
        list(POP_FRONT _pairs _column _locale)
        _bf_app_cell("${_row}" ${key} ${_column} _text)
        if(escape)
            _bf_xml_escape("${_text}" _text)
        endif()
        if(NOT _text STREQUAL _en)
            string(REPLACE "@L@" "${_locale}" _line "${each}")
            string(REPLACE "@T@" "${_text}" _line "${_line}")
            string(APPEND _lines "${_line}")
        endif()
    endwhile()
    set(${out} "${_lines}" PARENT_SCOPE)
endfunction()

# "Field=english" then "Field[locale]=text" lines.
function(bf_desktop_field field key out)
    _bf_app_lines(${key} OFF "${field}=@T@" "\n${field}[@L@]=@T@" _lines)
    set(${out} "${_lines}" PARENT_SCOPE)
endfunction()

# "<element>english</element>" then one element per other language, indented by `indent`.
function(bf_metainfo_element element key indent out)
    _bf_app_lines(${key} ON "<${element}>@T@</${element}>"
                  "\n${indent}<${element} xml:lang=\"@L@\">@T@</${element}>" _lines)
    set(${out} "${_lines}" PARENT_SCOPE)
endfunction()

function(bf_app_english key out)
    _bf_app_row(${key} _row)
    _bf_app_cell("${_row}" ${key} EN _en)
    set(${out} "${_en}" PARENT_SCOPE)
endfunction()
