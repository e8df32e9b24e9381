# The help collection: qhelpgenerator builds Orvesta.qch and Orvesta.qhc from
# the pages in support/hilfe into <root>/hilfe, beside the page index
# "hilfe_index.txt"; the help viewer (assistant) opens the .qhc.
find_program(ORVESTA_QHELPGENERATOR qhelpgenerator
    HINTS /usr/lib/qt5/bin "${Qt5_DIR}/../../../bin" REQUIRED)

set(_hilfe_quelle "${CMAKE_SOURCE_DIR}/support/hilfe")
set(ORVESTA_HILFE_DIR "${CMAKE_BINARY_DIR}/share/orvesta/hilfe")
set(ORVESTA_HILFE_QCH "${ORVESTA_HILFE_DIR}/Orvesta.qch")
set(_hilfe_qhc "${ORVESTA_HILFE_DIR}/Orvesta.qhc")
set(_hilfe_qhcp "${CMAKE_BINARY_DIR}/hilfe/Orvesta.qhcp")
configure_file("${_hilfe_quelle}/Orvesta.qhcp.in" "${_hilfe_qhcp}" @ONLY)
file(GLOB _hilfe_seiten CONFIGURE_DEPENDS "${_hilfe_quelle}/*.html")

add_custom_command(
    OUTPUT "${ORVESTA_HILFE_QCH}" "${_hilfe_qhc}" "${ORVESTA_HILFE_DIR}/hilfe_index.txt"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${ORVESTA_HILFE_DIR}"
    COMMAND "${CMAKE_COMMAND}" -E remove -f "${ORVESTA_HILFE_QCH}" "${_hilfe_qhc}"
    COMMAND "${ORVESTA_QHELPGENERATOR}" "${_hilfe_quelle}/Orvesta.qhp" -o "${ORVESTA_HILFE_QCH}"
    COMMAND "${ORVESTA_QHELPGENERATOR}" "${_hilfe_qhcp}" -o "${_hilfe_qhc}"
    COMMAND "${CMAKE_COMMAND}" -E copy "${_hilfe_quelle}/hilfe_index.txt" "${ORVESTA_HILFE_DIR}/hilfe_index.txt"
    DEPENDS "${_hilfe_quelle}/Orvesta.qhp" "${_hilfe_qhcp}" "${_hilfe_quelle}/hilfe_index.txt" ${_hilfe_seiten}
    COMMENT "Help collection"
    VERBATIM)
add_custom_target(orvesta_hilfe ALL
    DEPENDS "${ORVESTA_HILFE_QCH}" "${_hilfe_qhc}" "${ORVESTA_HILFE_DIR}/hilfe_index.txt")
install(FILES "${ORVESTA_HILFE_QCH}" "${_hilfe_qhc}" "${ORVESTA_HILFE_DIR}/hilfe_index.txt"
        DESTINATION share/orvesta/hilfe)
