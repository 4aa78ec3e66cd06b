# Runs SOLVER (under EMULATOR, if not empty) with --verbose on the file
# INPUT: it must answer, and its line of stats must say that its fill takes
# LANES lanes.
separate_arguments(EMULATOR UNIX_COMMAND "${EMULATOR}")
execute_process(COMMAND ${EMULATOR} ${SOLVER} --verbose INPUT_FILE ${INPUT}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status STREQUAL 0)
  message(FATAL_ERROR "want status 0; got ${status}, standard error:\n${err}")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/stats.cmake)
stats_value("${err}" lanes lanes)
if(NOT lanes STREQUAL LANES)
  message(FATAL_ERROR "want lanes=${LANES} on the line of stats; got lanes=${lanes},"
    " standard error:\n${err}")
endif()
