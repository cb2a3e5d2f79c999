# Installs BUILD into a fresh PREFIX and checks that each of PROGRAMS (comma-separated) is in
# bin with its manual page in MANDIR/man1.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()
string(REPLACE "," ";" programs "${PROGRAMS}")
foreach(program IN LISTS programs)
  foreach(file bin/${program} ${MANDIR}/man1/${program}.1)
    if(NOT EXISTS ${PREFIX}/${file})
      message(FATAL_ERROR "cmake --install did not put ${file} in place")
    endif()
  endforeach()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
