# Plays one race with the cross-built program under its emulator and with the native build,
# and fails unless both print the same result, byte for byte: the simulation must not depend
# on the processor. Run as: cmake -DNATIVE=<program> "-DEMULATED=<emulator ... program>"
#   "-DOPTIONS=<options>" -P SameRaceAsNative.cmake
cmake_policy(VERSION 3.25)
if(NOT EXISTS "${NATIVE}")
  message(FATAL_ERROR "no native program at ${NATIVE}: build the dev preset first")
endif()
separate_arguments(EMULATED UNIX_COMMAND "${EMULATED}")
separate_arguments(OPTIONS UNIX_COMMAND "${OPTIONS}")
execute_process(COMMAND ${NATIVE} ${OPTIONS} RESULT_VARIABLE native_status
                OUTPUT_VARIABLE native_output ERROR_VARIABLE native_errors)
execute_process(COMMAND ${EMULATED} ${OPTIONS} RESULT_VARIABLE emulated_status
                OUTPUT_VARIABLE emulated_output ERROR_VARIABLE emulated_errors)
if(NOT native_status EQUAL 0)
  message(FATAL_ERROR "the native race failed (${native_status}): ${native_errors}")
endif()
if(NOT emulated_status EQUAL 0)
  message(FATAL_ERROR "the emulated race failed (${emulated_status}): ${emulated_errors}")
endif()
if(native_output STREQUAL emulated_output)
  string(LENGTH "${native_output}" bytes)
  message(STATUS "the same ${bytes} bytes on both processors")
  return()
endif()
# Name the first line that differs (as a list of lines: no semicolons, no brackets, which
# would keep lines together).
foreach(output native_output emulated_output)
  string(REPLACE ";" "," ${output} "${${output}}")
  string(REPLACE "[" "(" ${output} "${${output}}")
  string(REPLACE "]" ")" ${output} "${${output}}")
endforeach()
string(REPLACE "\n" ";" native_lines "${native_output}")
string(REPLACE "\n" ";" emulated_lines "${emulated_output}")
list(LENGTH native_lines native_count)
list(LENGTH emulated_lines emulated_count)
set(line 0)
while(line LESS native_count AND line LESS emulated_count)
  list(GET native_lines ${line} native_line)
  list(GET emulated_lines ${line} emulated_line)
  if(NOT native_line STREQUAL emulated_line)
    math(EXPR shown "${line} + 1")
    message(FATAL_ERROR "the races differ from line ${shown}:\n"
                        "  native:   ${native_line}\n  emulated: ${emulated_line}")
  endif()
  math(EXPR line "${line} + 1")
endwhile()
message(FATAL_ERROR "one race printed more lines (native ${native_count}, emulated ${emulated_count})")
