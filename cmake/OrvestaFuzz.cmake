# The fuzz tree (scripts/fuzz): -DORVESTA_FUZZ=ON with clang builds every
# library with coverage, AddressSanitizer and UndefinedBehaviorSanitizer
# instrumentation, and tests/fuzz links its targets with libFuzzer. Static
# libraries, so that the sanitizer runtimes live in the fuzz programs only.

option(ORVESTA_FUZZ "Build the fuzz targets with libFuzzer (clang only)" OFF)

if(ORVESTA_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "ORVESTA_FUZZ needs clang (scripts/fuzz configures clang-14)")
    endif()
    set(BUILD_SHARED_LIBS OFF)
    set(ORVESTA_FUZZ_SANITIZER address,undefined)
    add_compile_options(-fsanitize=fuzzer-no-link,${ORVESTA_FUZZ_SANITIZER}
                        -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=${ORVESTA_FUZZ_SANITIZER})
    set(CMAKE_CXX_FLAGS_DEBUG "-O1 -g1")
    set(CMAKE_C_FLAGS_DEBUG "-O1 -g1")
endif()
