# Runs GENERATOR (through INTERPRETER when one is given) into a scratch folder and compares each of FILES with the committed sample.
# Each generator gets its own scratch folder, so that the checks can run side by side.
get_filename_component(generator_name ${GENERATOR} NAME_WE)
set(scratch ${CMAKE_CURRENT_BINARY_DIR}/samples-check-${generator_name})
file(REMOVE_RECURSE ${scratch})
file(MAKE_DIRECTORY ${scratch})
execute_process(COMMAND ${INTERPRETER} ${GENERATOR} ${scratch} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} failed: ${status}")
endif()
string(REPLACE "," ";" files "${FILES}")
foreach(name IN LISTS files)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${scratch}/${name} ${SAMPLES}/${name}
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "examples/${name} is not what the generator makes; regenerate it")
  endif()
endforeach()
