# Compiler set-up shared by every target.

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/lib")
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/lib")

# Shared libraries keep the many test programs small and quick to link.
set(BUILD_SHARED_LIBS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)

find_program(ORVESTA_CCACHE ccache)
if(ORVESTA_CCACHE)
    # Paths relative to the source root so that a fresh clone elsewhere hits
    # the cache; precompiled headers need the sloppiness below.
    set(_launcher env
        "CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}"
        CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        "${ORVESTA_CCACHE}")
    set(CMAKE_C_COMPILER_LAUNCHER ${_launcher})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${_launcher})
endif()

add_compile_options(-Wall -Wextra)
# Every target is threaded (gRPC, worker threads); one flag for all keeps the
# shared precompiled headers valid everywhere.
set(THREADS_PREFER_PTHREAD_FLAG ON)
add_compile_options(-pthread)
add_link_options(-pthread)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # ccache and precompiled headers
    add_compile_options(-fpch-preprocess)
endif()
set(CMAKE_CXX_FLAGS_DEBUG "-O0 -g1")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# Asan: AddressSanitizer and UndefinedBehaviorSanitizer; every report stops
# the program. The tests get the run-time options and suppressions from
# tests/sanitizer/.
set(_orvesta_sanitize "-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer")
set(CMAKE_C_FLAGS_ASAN "-O1 -g1 ${_orvesta_sanitize}")
set(CMAKE_CXX_FLAGS_ASAN "-O1 -g1 ${_orvesta_sanitize}")
set(CMAKE_EXE_LINKER_FLAGS_ASAN "${_orvesta_sanitize}")
set(CMAKE_SHARED_LINKER_FLAGS_ASAN "${_orvesta_sanitize}")
set(CMAKE_MODULE_LINKER_FLAGS_ASAN "${_orvesta_sanitize}")
if(CMAKE_BUILD_TYPE STREQUAL "Asan")
    # Read by ctest before the test programs are first run (and listed).
    set_property(DIRECTORY "${CMAKE_SOURCE_DIR}" APPEND PROPERTY TEST_INCLUDE_FILES
        "${CMAKE_SOURCE_DIR}/tests/sanitizer/environment.cmake")
endif()

# Catch undefined symbols when a library is linked, not first in a program.
string(APPEND CMAKE_SHARED_LINKER_FLAGS " -Wl,--no-undefined")

find_program(ORVESTA_LD_GOLD ld.gold)
if(ORVESTA_LD_GOLD)
    add_link_options(-fuse-ld=gold)
endif()
