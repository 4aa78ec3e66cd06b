# Runs SOLVER (under EMULATOR, if not empty) with --verbose on the file
# INPUT: it must answer, and say on standard error that its fill takes LANES
# lanes.
separate_arguments(EMULATOR UNIX_COMMAND "${EMULATOR}")
execute_process(COMMAND ${EMULATOR} ${SOLVER} --verbose INPUT_FILE ${INPUT}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status STREQUAL 0 OR NOT err MATCHES "(^|\n)a: width: ${LANES} lanes\n")
  message(FATAL_ERROR "want 'a: width: ${LANES} lanes' on standard error, with status 0;"
    " got status ${status}, standard error:\n${err}")
endif()
