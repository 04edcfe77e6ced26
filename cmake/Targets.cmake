# How libraries and programs are declared: each is a folder, and takes every source file in it.

# A set of precompiled headers that other targets reuse.
function(fennick_precompiled_headers name)
    cmake_parse_arguments(ARG "" "" "HEADERS;LINKS" ${ARGN})
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/Empty.cpp CONTENT "")
    add_library(pch_${name} OBJECT ${PROJECT_BINARY_DIR}/generated/Empty.cpp)
    target_link_libraries(pch_${name} PUBLIC ${ARG_LINKS})
    target_precompile_headers(pch_${name} PRIVATE ${ARG_HEADERS})
endfunction()

set(FENNICK_CORE_HEADERS
    <algorithm> <array> <chrono> <cmath> <functional> <map> <memory> <optional> <ranges> <span> <unordered_map>
    <variant> <vector> <QDateTime> <QHash> <QMap> <QString> <QStringList> <QUrl>)
set(FENNICK_GUI_HEADERS ${FENNICK_CORE_HEADERS}
    <QColor> <QEasingCurve> <QFont> <QImage> <QPainter> <QPainterPath> <QPixmap> <QTransform>)
set(FENNICK_CORE_LINKS Qt6::Core)
set(FENNICK_GUI_LINKS Qt6::Widgets Qt6::Svg)

fennick_precompiled_headers(core HEADERS ${FENNICK_CORE_HEADERS} LINKS ${FENNICK_CORE_LINKS})
fennick_precompiled_headers(gui HEADERS ${FENNICK_GUI_HEADERS} LINKS ${FENNICK_GUI_LINKS})

# Gives a target the sources of a folder. A main.cpp is left to the program that it starts.
function(fennick_add_folder target folder)
    cmake_parse_arguments(ARG "FLAT" "PCH" "LINKS" ${ARGN})
    if(ARG_FLAT)
        file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    else()
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    endif()
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(${target} PRIVATE ${sources})
    target_link_libraries(${target} PUBLIC ${ARG_LINKS})
    target_precompile_headers(${target} REUSE_FROM pch_${ARG_PCH})
endfunction()

# fennick_library(<name> <folder> PCH <core|gui|...> [FLAT] LINKS <target>...) declares the library fennick_<name>.
function(fennick_library name folder)
    add_library(fennick_${name} STATIC)
    fennick_add_folder(fennick_${name} ${folder} ${ARGN})
endfunction()

# fennick_program(<name> <folder> PCH <core|gui|...> LINKS <target>...) declares a program of a whole folder.
function(fennick_program name folder)
    add_executable(${name} ${folder}/main.cpp)
    fennick_add_folder(${name} ${folder} ${ARGN})
endfunction()
