# Renders the text sources under assets/ into build/assets/, one command for each source.
find_program(PYTHON python3 HINTS /usr/bin REQUIRED)
set(rendered ${CMAKE_BINARY_DIR}/assets)
set(stamps "")

# render(<script in tools/assets> <source under assets/> <what else it reads>...)
function(render script source)
    cmake_path(GET source PARENT_PATH folder)
    set(stamp ${CMAKE_BINARY_DIR}/stamps/${source}.done)
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/stamps/${folder})
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${PYTHON} -B tools/assets/${script} assets/${source} ${rendered}/${folder}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS tools/assets/${script} assets/${source} ${ARGN}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Rendering ${source}" VERBATIM)
    set(stamps ${stamps} ${stamp} PARENT_SCOPE)
endfunction()

# The modules beside a picture generator, or in assets/art, that it imports.
function(imports_of source result)
    cmake_path(GET source PARENT_PATH folder)
    file(STRINGS assets/${source} lines REGEX "^(from|import) ")
    list(TRANSFORM lines REPLACE "^[a-z]+ ([A-Za-z0-9_]+).*" "\\1")
    set(modules assets/art/svgkit.py)
    foreach(name ${lines})
        file(GLOB found assets/${folder}/${name}.py assets/art/${name}.py)
        list(APPEND modules ${found})
    endforeach()
    set(${result} ${modules} PARENT_SCOPE)
endfunction()

file(GLOB sounds CONFIGURE_DEPENDS LIST_DIRECTORIES false RELATIVE ${PROJECT_SOURCE_DIR}/assets
    assets/music/* assets/sounds/*)
foreach(source ${sounds})
    file(STRINGS assets/${source} included REGEX "^%%abc-include ")
    list(TRANSFORM included REPLACE "^%%abc-include " "assets/music/")
    render(render_sound.py ${source} ${included})
endforeach()

file(GLOB art CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets assets/art/*/*.svg assets/art/*/*.py)
foreach(source ${art})
    imports_of(${source} modules)
    render(render_art.py ${source} ${modules})
endforeach()

foreach(font Quicksand-Light.ttf Quicksand-Regular.ttf wqy-microhei.ttc)
    find_file(path_of_${font} ${font} PATHS /usr/share/fonts PATH_SUFFIXES truetype/quicksand truetype/wqy REQUIRED)
    configure_file(${path_of_${font}} ${rendered}/fonts/${font} COPYONLY)
endforeach()

add_custom_target(assets ALL DEPENDS ${stamps})
