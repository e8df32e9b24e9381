# One run of a benchmark program at its small size, for ./test:
#   cmake -DPROGRAMM=<program> -DAUSGABE=<json file> -P pruefe_benchlauf.cmake
# Every benchmark runs once (one repetition, shortest time); the run fails
# when the program fails, when no benchmark ran or when one reported an
# error (a set-up or a check that failed calls SkipWithError).
if(NOT PROGRAMM OR NOT AUSGABE)
    message(FATAL_ERROR "PROGRAMM and AUSGABE must be set")
endif()
get_filename_component(_ordner "${AUSGABE}" DIRECTORY)
file(MAKE_DIRECTORY "${_ordner}")
file(REMOVE "${AUSGABE}")

execute_process(
    COMMAND "${PROGRAMM}"
            --benchmark_min_time=0.001
            --benchmark_repetitions=1
            "--benchmark_out=${AUSGABE}"
            --benchmark_out_format=json
    RESULT_VARIABLE _ergebnis)
if(NOT _ergebnis EQUAL 0)
    message(FATAL_ERROR "${PROGRAMM} ended with ${_ergebnis}")
endif()
if(NOT EXISTS "${AUSGABE}")
    message(FATAL_ERROR "${PROGRAMM} wrote no ${AUSGABE}")
endif()

file(READ "${AUSGABE}" _json)
string(JSON _anzahl ERROR_VARIABLE _fehler LENGTH "${_json}" benchmarks)
if(_fehler)
    message(FATAL_ERROR "${AUSGABE}: ${_fehler}")
endif()
if(_anzahl EQUAL 0)
    message(FATAL_ERROR "${PROGRAMM}: no benchmark ran")
endif()
set(_fehlgeschlagen)
math(EXPR _letzter "${_anzahl} - 1")
foreach(_i RANGE ${_letzter})
    string(JSON _name GET "${_json}" benchmarks ${_i} name)
    string(JSON _fehlt ERROR_VARIABLE _ohne GET "${_json}" benchmarks ${_i} error_occurred)
    if(NOT _ohne AND _fehlt)
        string(JSON _text ERROR_VARIABLE _ohne_text GET "${_json}" benchmarks ${_i} error_message)
        list(APPEND _fehlgeschlagen "${_name}: ${_text}")
    endif()
endforeach()
if(_fehlgeschlagen)
    list(JOIN _fehlgeschlagen "\n  " _liste)
    message(FATAL_ERROR "${PROGRAMM}: benchmarks failed:\n  ${_liste}")
endif()
message(STATUS "${PROGRAMM}: ${_anzahl} benchmark(s) ran without error")
