# Formats PAGE with GROFF and fails on any warning or error.
execute_process(COMMAND ${GROFF} -man -Tutf8 -ww -z ${PAGE}
                RESULT_VARIABLE status ERROR_VARIABLE complaints)
if(NOT status EQUAL 0 OR NOT complaints STREQUAL "")
  message(FATAL_ERROR "${PAGE} does not format cleanly:\n${complaints}")
endif()
