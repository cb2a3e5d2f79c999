# Folders that installing makes get the usual rights, whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# kestrel_library(NAME SOURCES... [DEPENDS targets...])
function(kestrel_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
endfunction()

# The programs carry the C++ run-time in themselves: the dynamic loader then has one library
# fewer to map and relocate at every start, about a millisecond of a batch run. Not with the
# sanitizers, whose run-time must see the C++ library's allocations, nor with compilers other
# than GCC.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT KESTREL_SANITIZE AND NOT KESTREL_FUZZ)
  set(KESTREL_STATIC_RUNTIME_DEFAULT ON)
else()
  set(KESTREL_STATIC_RUNTIME_DEFAULT OFF)
endif()
option(KESTREL_STATIC_RUNTIME "Link the C++ run-time into the programs"
       ${KESTREL_STATIC_RUNTIME_DEFAULT})

# kestrel_program(NAME SOURCES... [DEPENDS targets...]): an executable in build/bin.
function(kestrel_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  # Every program answers --help and --version through cli.
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} cli)
  if(KESTREL_STATIC_RUNTIME)
    target_link_options(${name} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
  install(TARGETS ${name} RUNTIME DESTINATION bin)
  set_property(GLOBAL APPEND PROPERTY KESTREL_PROGRAMS ${name})
endfunction()

# kestrel_tests(NAME SOURCES... [DEPENDS targets...]): one GoogleTest executable
# registered with CTest. Test binaries live in build/tests, apart from the programs.
function(kestrel_tests name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} GTest::gtest_main GTest::gmock)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    KESTREL_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    KESTREL_BIN_DIR="${PROJECT_BINARY_DIR}/bin")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "KESTREL_BIN_DIR=${PROJECT_BINARY_DIR}/bin")
endfunction()

# kestrel_completion(PROGRAM [OPTIONS words...] [EXTENSION ext] [NOFILES]): the program's bash
# completion (--help and --version first, its option words, folders and the files with the
# extension in any letter case, all files without one, none with NOFILES), installed where
# bash-completion looks for it.
function(kestrel_completion program)
  cmake_parse_arguments(ARG "NOFILES" "EXTENSION" "OPTIONS;COMMANDS;LONG" ${ARGN})
  set(PROGRAM ${program})
  set(FILES 1)
  list(JOIN ARG_OPTIONS " " OPTIONS)
  list(JOIN ARG_COMMANDS " " COMMANDS)
  list(JOIN ARG_LONG " " LONG)
  set(PATTERN "")
  set(WHAT "--help, --version")
  if(ARG_COMMANDS)
    string(APPEND WHAT ", the first words ${COMMANDS}")
  endif()
  if(ARG_OPTIONS)
    string(APPEND WHAT ", the option words ${OPTIONS}")
  endif()
  if(ARG_LONG)
    string(APPEND WHAT ", the options ${LONG}")
  endif()
  if(ARG_EXTENSION)
    set(PATTERN "*.")
    string(LENGTH "${ARG_EXTENSION}" length)
    math(EXPR last "${length} - 1")
    foreach(index RANGE ${last})
      string(SUBSTRING "${ARG_EXTENSION}" ${index} 1 letter)
      string(TOLOWER "${letter}" lower)
      string(TOUPPER "${letter}" upper)
      string(APPEND PATTERN "[${lower}${upper}]")
    endforeach()
    string(APPEND WHAT ", folders and .${ARG_EXTENSION} files in any letter case")
  elseif(ARG_NOFILES)
    set(FILES 0)
  else()
    string(APPEND WHAT " and file names")
  endif()
  set(file ${PROJECT_BINARY_DIR}/completion/${program})
  configure_file(${PROJECT_SOURCE_DIR}/completion/completion.bash.in ${file} @ONLY)
  install(FILES ${file} DESTINATION share/bash-completion/completions)
endfunction()

# kestrel_gzip(SOURCE OUTPUT): OUTPUT is SOURCE compressed as Debian wants it (best compression,
# no name or time stamp inside), made with the build.
function(kestrel_gzip source output)
  find_program(KESTREL_GZIP gzip REQUIRED)
  add_custom_command(OUTPUT ${output}
    COMMAND ${KESTREL_GZIP} -9 -n -c ${source} > ${output}
    DEPENDS ${source} VERBATIM)
  get_filename_component(name ${output} NAME)
  string(MAKE_C_IDENTIFIER "gzip_${name}" target)
  add_custom_target(${target} ALL DEPENDS ${output})
endfunction()
