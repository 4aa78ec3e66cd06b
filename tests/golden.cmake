# Runs SOLVER (under EMULATOR, if not empty) on CASE.in and checks its output
# and exit status.
separate_arguments(EMULATOR UNIX_COMMAND "${EMULATOR}")
execute_process(COMMAND ${EMULATOR} ${SOLVER} INPUT_FILE ${CASE}.in
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
file(READ ${CASE}.out want_out)
set(want_err "")
if(EXISTS ${CASE}.err)
  file(READ ${CASE}.err want_err)
endif()
if(NOT out STREQUAL want_out OR NOT err STREQUAL want_err
   OR NOT status STREQUAL STATUS)
  message(FATAL_ERROR "${CASE}.in:\n"
    "stdout [${out}] want [${want_out}]\n"
    "stderr [${err}] want [${want_err}]\n"
    "status ${status} want ${STATUS}")
endif()
