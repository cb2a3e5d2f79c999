# A Debian package of what `cmake --install` puts in place: cpack -G DEB in the build folder.
# scripts/package builds it with Debian's hardening flags and checks it with lintian.
set(CPACK_PACKAGE_NAME kestrel-tools)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kestrel tools")
set(CPACK_PACKAGE_CONTACT "Kestrel tools maintainers <kestrel-tools@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Tools for the data files of the Kestrel terminal program")
# Lines of the long description stay under 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "Dialing directory editors and converters, a call log analyzer, a script\n\
formatter, a protocol menu and ZIP archive tools, rebuilt for Linux terminals.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# zipnote sets archive comments with Info-ZIP's zip; printing goes through lp when set up.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS zip)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS cups-bsd)
find_program(KESTREL_SHLIBDEPS dpkg-shlibdeps)
if(KESTREL_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  if(KESTREL_STATIC_RUNTIME)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libncursesw6, libtinfo6")
  else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libstdc++6, libgcc-s1, libncursesw6, libtinfo6")
  endif()
endif()

# The copyright file and the changelog, where Debian keeps them. The changelog's newest entry
# must name this version.
set(docs ${PROJECT_BINARY_DIR}/packaging)
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in ${docs}/copyright @ONLY)
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog newest LIMIT_COUNT 1)
if(NOT newest MATCHES "^${CPACK_PACKAGE_NAME} \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog does not begin with version ${PROJECT_VERSION}")
endif()
kestrel_gzip(${PROJECT_SOURCE_DIR}/packaging/changelog ${docs}/changelog.gz)
install(FILES ${docs}/copyright ${docs}/changelog.gz DESTINATION share/doc/${CPACK_PACKAGE_NAME})
include(CPack)

# The package checked by lintian, in builds made with Debian's flags (scripts/package).
option(KESTREL_PACKAGE_CHECK "Test the Debian package with lintian" OFF)
if(KESTREL_PACKAGE_CHECK)
  add_test(NAME package.lintian
           COMMAND ${PROJECT_SOURCE_DIR}/packaging/check_package.sh ${PROJECT_BINARY_DIR})
  set_tests_properties(package.lintian PROPERTIES SKIP_RETURN_CODE 77 RUN_SERIAL ON)
endif()
