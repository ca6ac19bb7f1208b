# Runs `cinema --headless --bot` and checks what a developer relies on: exit code 0 and exactly one
# summary line per game minute, in order, in the documented form.
#   cmake -DCINEMA=<exe> -DSAVE_DIR=<dir> -DSECONDS=<n> -P BotRun.cmake
file(REMOVE_RECURSE "${SAVE_DIR}")
execute_process(COMMAND "${CINEMA}" --headless --bot --seconds "${SECONDS}" --save-dir "${SAVE_DIR}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cinema --bot exited with '${rc}'\n${err}")
endif()
string(REGEX MATCHALL "(^|\n)t=[0-9]+ cash=-?[0-9]+ stars=[0-9]+ tasks=[0-9]+ zones=[0-9]+ served=[0-9]+\n" lines "${out}")
list(LENGTH lines count)
math(EXPR minutes "${SECONDS} / 60")
if(NOT count EQUAL minutes)
  message(FATAL_ERROR "expected ${minutes} summary lines, found ${count}:\n${out}")
endif()
set(minute 0)
foreach(line IN LISTS lines)
  math(EXPR minute "${minute} + 60")
  if(NOT line MATCHES "t=${minute} ")
    message(FATAL_ERROR "summary line out of order, wanted t=${minute}: ${line}")
  endif()
endforeach()
# The bot finishes the first cinema's opening task within two minutes.
list(GET lines -1 last)
if(last MATCHES "tasks=0 ")
  message(FATAL_ERROR "the bot finished no task: ${last}")
endif()
string(REPLACE "\n" "" shown "${lines}")
message(STATUS "bot summary: ${shown}")
