# The free fonts a program carries inside where the system may lack them (Windows, the browser):
# the same files the Linux game draws with, regular and bold, one resource folder ":/fonts/<family>"
# a family. Extra "family|file" entries may be given after the target.
set(CARRIED_FONTS
    "Liberation Sans|/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"
    "Liberation Sans|/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"
    "Liberation Serif|/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf"
    "Liberation Serif|/usr/share/fonts/truetype/liberation/LiberationSerif-Bold.ttf"
    "Liberation Mono|/usr/share/fonts/truetype/liberation/LiberationMono-Regular.ttf"
    "Liberation Mono|/usr/share/fonts/truetype/liberation/LiberationMono-Bold.ttf"
    "URW Bookman|/usr/share/fonts/opentype/urw-base35/URWBookman-Light.otf"
    "URW Bookman|/usr/share/fonts/opentype/urw-base35/URWBookman-Demi.otf"
    "P052|/usr/share/fonts/opentype/urw-base35/P052-Roman.otf"
    "P052|/usr/share/fonts/opentype/urw-base35/P052-Bold.otf"
    "DejaVu Sans Mono|/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"
    "DejaVu Sans Mono|/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf"
    "DejaVu Serif|/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf"
    "DejaVu Serif|/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf")

# With SUBSET first, each font is cut down at build time to the characters the game can show
# (cmake/subset-fonts.py: Windows-1251, Latin-1, and every character of the game's texts and of
# Qt's Russian translation; the extra fonts, which draw messages and file dialogs, also the
# letters of a file name a player types), and only those glyphs are carried.
function(tritonia_carry_fonts target)
    set(extra ${ARGN})
    set(subset OFF)
    if("SUBSET" IN_LIST extra)
        list(REMOVE_ITEM extra SUBSET)
        set(subset ON)
    endif()
    set(entries ${CARRIED_FONTS} ${extra})
    list(LENGTH CARRIED_FONTS own_count)
    set(font_files)
    set(whole_files)
    set(typed_files)
    set(subset_dir ${PROJECT_BINARY_DIR}/subset-fonts)
    foreach(entry IN LISTS entries)
        string(REPLACE "|" ";" entry "${entry}")
        list(GET entry 0 family)
        list(GET entry 1 file)
        if(NOT EXISTS ${file})
            message(FATAL_ERROR "${file} is missing (scripts/install-deps.sh installs the fonts)")
        endif()
        get_filename_component(name ${file} NAME)
        if(subset)
            list(LENGTH whole_files count)
            if(count LESS own_count)
                list(APPEND whole_files ${file})
            else()
                list(APPEND typed_files ${file})
            endif()
            set(file ${subset_dir}/${name})
        endif()
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS "${family}/${name}")
        list(APPEND font_files ${file})
    endforeach()
    if(subset)
        set(texts)
        foreach(folder IN LISTS GAME_FOLDERS)
            file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp
                ${PROJECT_SOURCE_DIR}/${folder}/*.h ${PROJECT_SOURCE_DIR}/${folder}/*.ui)
            list(APPEND texts ${found})
        endforeach()
        file(GLOB translations CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/*.ts)
        list(APPEND texts ${translations} ${QT_RUSSIAN_QM})
        add_custom_command(OUTPUT ${font_files}
            COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/cmake/subset-fonts.py ${subset_dir}
                --texts ${texts} --fonts ${whole_files} --typed ${typed_files}
            DEPENDS ${PROJECT_SOURCE_DIR}/cmake/subset-fonts.py ${texts} ${whole_files}
                ${typed_files} VERBATIM)
    endif()
    qt_add_resources(${target} carried_fonts PREFIX /fonts FILES ${font_files})
endfunction()
