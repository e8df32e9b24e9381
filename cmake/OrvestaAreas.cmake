# orvesta_area_library(<dir> <name> LIBS ...): a folder's library, once the
# folder holds a source.
function(orvesta_area_library dir name)
    file(GLOB quellen CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
    if(quellen)
        orvesta_library(${name} DIRS ${dir} ${ARGN})
    endif()
endfunction()

# orvesta_area_tests(<dir> <name> ...): a folder's test program, once it holds
# a test source.
function(orvesta_area_tests dir name)
    file(GLOB quellen CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
    if(quellen)
        orvesta_test(${name} DIRS ${dir} ${ARGN})
    endif()
endfunction()
