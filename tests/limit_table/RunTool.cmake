# Runs the limit table on INPUT and compares what it prints with EXPECTED.
execute_process(COMMAND ${TOOL} INPUT_FILE ${INPUT} OUTPUT_VARIABLE printed RESULT_VARIABLE status)
file(READ ${EXPECTED} expected)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "limit_table ended with ${status}")
endif()
if(NOT printed STREQUAL expected)
  message(FATAL_ERROR "limit_table printed:\n${printed}\nexpected:\n${expected}")
endif()
