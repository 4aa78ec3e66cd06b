# Runs SOLVER (after the words of WRAPPER, if any: an emulator, valgrind) on
# the file INPUT: it must give exactly the file OUTPUT on standard output,
# nothing on standard error, and status 0.
separate_arguments(WRAPPER UNIX_COMMAND "${WRAPPER}")
execute_process(COMMAND ${WRAPPER} ${SOLVER} INPUT_FILE ${INPUT}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
file(READ ${OUTPUT} want)
if(NOT out STREQUAL want OR NOT err STREQUAL "" OR NOT status STREQUAL 0)
  message(FATAL_ERROR "${INPUT}:\n"
    "stdout [${out}] want [${want}]\n"
    "stderr [${err}] want []\n"
    "status ${status} want 0")
endif()

# A case named for a route must take it: the line of stats of --verbose says
# which it took.
if(ROUTE)
  execute_process(COMMAND ${WRAPPER} ${SOLVER} --verbose INPUT_FILE ${INPUT}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  include(${CMAKE_CURRENT_LIST_DIR}/stats.cmake)
  stats_value("${err}" route took)
  if(NOT out STREQUAL want OR NOT took STREQUAL ROUTE)
    message(FATAL_ERROR "${INPUT}: with --verbose\nstdout [${out}]\nstderr [${err}]\n"
      "want the route ${ROUTE}")
  endif()
endif()
