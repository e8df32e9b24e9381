# Helpers that keep every area's CMakeLists.txt short.
#
#   orvesta_library(<name> [DIRS dir...] [SOURCES file...] [LIBS lib...]
#                   [PCH CORE|WIDGETS])
#   orvesta_program(<name> ...same arguments...)
#   orvesta_test(<name> [DIRS dir...] [SOURCES file...] [LIBS lib...]
#                [GUI] [MARIADB] [PCH CORE|WIDGETS])
#
# DIRS are folders (relative to the calling CMakeLists.txt) whose *.cpp, *.h,
# *.ui and *.qrc files are taken, not recursively; without DIRS and SOURCES the
# calling folder is taken. The repository root is the include root, so
# headers are included as "foundation/core/cstring.h".

set(ORVESTA_AUSSCHLUSS "" CACHE STRING "Regex of source files left out of this build tree")
set(ORVESTA_TEST_STATE "${CMAKE_BINARY_DIR}/test-state")

set(ORVESTA_PCH_CORE "${CMAKE_SOURCE_DIR}/cmake/orvesta_pch_core.h")
set(ORVESTA_PCH_WIDGETS "${CMAKE_SOURCE_DIR}/cmake/orvesta_pch_widgets.h")

function(_orvesta_collect out)
    cmake_parse_arguments(A "" "" "DIRS;SOURCES" ${ARGN})
    set(files ${A_SOURCES})
    if(NOT A_DIRS AND NOT A_SOURCES)
        set(A_DIRS .)
    endif()
    foreach(dir IN LISTS A_DIRS)
        file(GLOB found CONFIGURE_DEPENDS
            "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp"
            "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h"
            "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.ui"
            "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.qrc")
        list(APPEND files ${found})
    endforeach()
    # Work in progress can be kept out of a build tree: -DORVESTA_AUSSCHLUSS=<regex>.
    if(ORVESTA_AUSSCHLUSS AND files)
        list(FILTER files EXCLUDE REGEX "${ORVESTA_AUSSCHLUSS}")
    endif()
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# One precompiled header of each kind per build tree: two small object
# libraries build them, every other target reuses theirs. Reuse needs equal
# compile flags, so executables are compiled position-independent like the
# libraries (-fPIC is valid in a PIE).
set(CMAKE_CXX_COMPILE_OPTIONS_PIE "${CMAKE_CXX_COMPILE_OPTIONS_PIC}")
set(CMAKE_C_COMPILE_OPTIONS_PIE "${CMAKE_C_COMPILE_OPTIONS_PIC}")
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/pch/pch_traeger.cpp"
     CONTENT "// Carries the shared precompiled header.\n")
foreach(_art IN ITEMS core widgets)
    add_library(orvesta_pch_${_art} OBJECT "${CMAKE_BINARY_DIR}/pch/pch_traeger.cpp")
    target_include_directories(orvesta_pch_${_art} PRIVATE
        "${CMAKE_SOURCE_DIR}" "${CMAKE_BINARY_DIR}")
    set_target_properties(orvesta_pch_${_art} PROPERTIES
        AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
endforeach()
target_link_libraries(orvesta_pch_core PRIVATE Qt5::Core)
target_precompile_headers(orvesta_pch_core PRIVATE "${ORVESTA_PCH_CORE}")
target_link_libraries(orvesta_pch_widgets PRIVATE Qt5::Widgets)
target_precompile_headers(orvesta_pch_widgets PRIVATE "${ORVESTA_PCH_WIDGETS}")

function(_orvesta_common target pch)
    target_include_directories(${target} PUBLIC
        "${CMAKE_SOURCE_DIR}" "${CMAKE_BINARY_DIR}")
    if(pch STREQUAL "CORE")
        target_precompile_headers(${target} REUSE_FROM orvesta_pch_core)
    elseif(pch STREQUAL "WIDGETS")
        target_precompile_headers(${target} REUSE_FROM orvesta_pch_widgets)
    elseif(pch)
        message(FATAL_ERROR "${target}: PCH takes CORE or WIDGETS, not ${pch}")
    endif()
endfunction()

function(orvesta_library name)
    cmake_parse_arguments(A "" "PCH" "DIRS;SOURCES;LIBS" ${ARGN})
    _orvesta_collect(files DIRS ${A_DIRS} SOURCES ${A_SOURCES})
    add_library(${name} ${files})
    target_link_libraries(${name} PUBLIC ${A_LIBS})
    _orvesta_common(${name} "${A_PCH}")
endfunction()

function(orvesta_program name)
    cmake_parse_arguments(A "" "PCH" "DIRS;SOURCES;LIBS" ${ARGN})
    _orvesta_collect(files DIRS ${A_DIRS} SOURCES ${A_SOURCES})
    add_executable(${name} ${files})
    target_link_libraries(${name} PRIVATE ${A_LIBS})
    _orvesta_common(${name} "${A_PCH}")
    set_property(GLOBAL APPEND PROPERTY ORVESTA_PROGRAMS ${name})
endfunction()

function(orvesta_test name)
    cmake_parse_arguments(A "GUI;MARIADB" "PCH" "DIRS;SOURCES;LIBS" ${ARGN})
    _orvesta_collect(files DIRS ${A_DIRS} SOURCES ${A_SOURCES})
    add_executable(${name} ${files})
    if(A_GUI)
        set(main orvesta_test_main_gui orvesta_test_formen)
    else()
        set(main orvesta_test_main_core)
    endif()
    target_link_libraries(${name} PRIVATE ${A_LIBS} orvesta_test_support ${main}
                          GTest::gtest GTest::gmock)
    _orvesta_common(${name} "${A_PCH}")
    set_target_properties(${name} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests/bin")

    set(props)
    if(A_MARIADB)
        list(APPEND props FIXTURES_REQUIRED mariadb)
    endif()
    if(props)
        set(props PROPERTIES ${props})
    endif()
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        ${props})
endfunction()
