# The library `resources`: the pictures and fonts that are compiled into the program.
# A picture is known by its path under assets/, a font by its file name.

file(GLOB names CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/assets"
    assets/board/*.bmp assets/title/*.bmp assets/title/*.gif)
list(TRANSFORM names PREPEND "${PROJECT_SOURCE_DIR}/assets/" OUTPUT_VARIABLE files)

foreach(font LiberationSerif-Bold LiberationSans-Bold LiberationSans-Regular)
    find_file(${font}_FILE ${font}.ttf REQUIRED
        PATHS /usr/share/fonts /usr/share/fonts/truetype /usr/local/share/fonts
        PATH_SUFFIXES liberation2 liberation liberation-serif liberation-sans)
    list(APPEND names ${font}.ttf)
    list(APPEND files "${${font}_FILE}")
endforeach()

add_custom_command(OUTPUT resources.cpp
    COMMAND "${CMAKE_COMMAND}" "-DNAMES=${names}" "-DFILES=${files}" -DOUTPUT=resources.cpp
            -P "${CMAKE_CURRENT_LIST_DIR}/embed.cmake"
    DEPENDS ${files} "${CMAKE_CURRENT_LIST_DIR}/embed.cmake"
    COMMENT "Embedding the pictures and fonts"
    VERBATIM)
add_library(resources STATIC resources.cpp)
