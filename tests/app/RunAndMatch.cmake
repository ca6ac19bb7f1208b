# Runs one command and passes only when it exits 0 and its output matches a pattern (ctest's own
# pass pattern alone would ignore the exit code).
#   cmake -DCOMMAND="<exe>;<arg>;..." -DPATTERN=<regex> -P RunAndMatch.cmake
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "'${COMMAND}' exited with '${rc}'\n${out}\n${err}")
endif()
if(NOT out MATCHES "${PATTERN}")
  message(FATAL_ERROR "output of '${COMMAND}' does not match '${PATTERN}':\n${out}")
endif()
