# Runs cinema-tools once and passes only on the expected exit code and a matching output.
#   cmake -DTOOL=<exe> -DARGS="a,b,c" -DEXPECT=<code> -DPATTERN=<regex> -P ToolsRun.cmake
string(REPLACE "," ";" args "${ARGS}")
execute_process(COMMAND ${TOOL} ${args} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL EXPECT)
  message(FATAL_ERROR "cinema-tools ${args} exited with '${rc}', not ${EXPECT}\n${out}\n${err}")
endif()
if(NOT "${out}${err}" MATCHES "${PATTERN}")
  message(FATAL_ERROR "output of cinema-tools ${args} does not match '${PATTERN}':\n${out}\n${err}")
endif()
