# Installs BUILD into a fresh PREFIX and checks that each of FILES (comma-separated, relative
# to PREFIX) is in place.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()
string(REPLACE "," ";" files "${FILES}")
foreach(file IN LISTS files)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "cmake --install did not put ${file} in place")
  endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
