# The font files come from the system's font packages and are embedded at build time, under ":/fonts".

function(fennick_embed_fonts target)
    set(names
        DejaVuSans DejaVuSerifCondensed-Bold MaterialIcons-Regular Roboto-Black Roboto-BlackItalic Roboto-Bold
        Roboto-Light Roboto-Medium Roboto-Regular RobotoCondensed-Bold RobotoCondensed-Light)
    set(folders dejavu material-design-icons-iconfont roboto/unhinted roboto/unhinted/RobotoTTF)
    list(TRANSFORM folders PREPEND share/fonts/truetype/)

    foreach(name IN LISTS names)
        find_file(FENNICK_FONT_${name} ${name}.ttf PATHS ${CMAKE_SYSTEM_PREFIX_PATH} PATH_SUFFIXES ${folders} REQUIRED)
        set_source_files_properties(${FENNICK_FONT_${name}} PROPERTIES QT_RESOURCE_ALIAS ${name}.ttf)
        list(APPEND files ${FENNICK_FONT_${name}})
    endforeach()
    qt_add_resources(${target} fonts PREFIX /fonts FILES ${files} OPTIONS --no-compress)
endfunction()
