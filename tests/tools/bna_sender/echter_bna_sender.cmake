# orvesta_mit_echtem_bna_sender(<test>): a caller's test program runs the
# real bna_sender (tests/tools/bna_sender/bna_sender_echt.h) on the loopback
# HTTPS test server.
function(orvesta_mit_echtem_bna_sender test)
    if(NOT TARGET ${test} OR NOT TARGET bna_sender)
        return()
    endif()
    # The plugin that trusts the test server is defined with the tool's tests.
    add_dependencies(${test} bna_sender orvestabnavertrauen)
    target_sources(${test} PRIVATE "${CMAKE_SOURCE_DIR}/tests/evaluations/transfer/https_testserver.cpp"
                                   "${CMAKE_SOURCE_DIR}/tests/evaluations/transfer/https_testserver.h")
    target_compile_definitions(${test} PRIVATE
        BNA_SENDER_PROGRAMM="$<TARGET_FILE:bna_sender>"
        ORVESTA_TEST_PLUGINS="${CMAKE_BINARY_DIR}/tests/plugins")
endfunction()
