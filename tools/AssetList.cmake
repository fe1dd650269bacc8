# The game's generated resources, read from the game's resource table so that no second list exists:
# every sprite set, sound effect, music track and font the game registers.
set(QUORVANE_RESOURCE_TABLE ${CMAKE_CURRENT_LIST_DIR}/../game/assets/GameResources.h)
# Editing the table re-runs the configuration, so a new entry gets its build steps at once.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QUORVANE_RESOURCE_TABLE})

# Names of the entries whose identifiers start with prefix, in table order.
function(quorvane_resource_names prefix out)
    file(READ ${QUORVANE_RESOURCE_TABLE} table)
    string(REGEX MATCHALL "X\\(${prefix}[A-Za-z0-9_]*, *\"[^\"]+\"" entries "${table}")
    set(names)
    foreach(entry IN LISTS entries)
        string(REGEX MATCH "\"([^\"]+)\"" match "${entry}")
        list(APPEND names ${CMAKE_MATCH_1})
    endforeach()
    if(NOT names)
        message(FATAL_ERROR "No ${prefix} entries found in ${QUORVANE_RESOURCE_TABLE}")
    endif()
    set(${out} ${names} PARENT_SCOPE)
endfunction()

quorvane_resource_names(Sprite QUORVANE_SPRITE_SETS)
quorvane_resource_names(Sound QUORVANE_SOUNDS)
quorvane_resource_names(Music QUORVANE_MUSIC)
quorvane_resource_names(Font QUORVANE_FONTS)
list(GET QUORVANE_FONTS 0 QUORVANE_MENU_FONT)
set(QUORVANE_MENU_FONT_TTF /usr/share/fonts/truetype/play/Play-Regular.ttf)
set(QUORVANE_MENU_FONT_HEIGHT 48)
