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

function(tritonia_carry_fonts target)
    set(font_files)
    foreach(entry IN LISTS CARRIED_FONTS ARGN)
        string(REPLACE "|" ";" entry "${entry}")
        list(GET entry 0 family)
        list(GET entry 1 file)
        if(NOT EXISTS ${file})
            message(FATAL_ERROR "${file} is missing (scripts/install-deps.sh installs the fonts)")
        endif()
        get_filename_component(name ${file} NAME)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS "${family}/${name}")
        list(APPEND font_files ${file})
    endforeach()
    qt_add_resources(${target} carried_fonts PREFIX /fonts FILES ${font_files})
endfunction()
