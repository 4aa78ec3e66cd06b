# Runs DIFFER, the differential fuzz target (under EMULATOR, if not empty),
# on each file of the folder INPUTS; it aborts where the solver and the
# reference part.
separate_arguments(EMULATOR UNIX_COMMAND "${EMULATOR}")
file(GLOB inputs ${INPUTS}/*)
if(NOT inputs)
  message(FATAL_ERROR "no inputs in ${INPUTS}")
endif()
foreach(input IN LISTS inputs)
  execute_process(COMMAND ${EMULATOR} ${DIFFER} INPUT_FILE ${input}
                  ERROR_VARIABLE err RESULT_VARIABLE status)
  if(NOT status STREQUAL 0)
    message(SEND_ERROR "${input}: ${status}\n${err}")
  endif()
endforeach()
