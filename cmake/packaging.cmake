# A Debian package of what `cmake --install` puts in place: cpack -G DEB in the build folder.
set(CPACK_PACKAGE_NAME kestrel-tools)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kestrel tools")
set(CPACK_PACKAGE_CONTACT "Kestrel tools maintainers <kestrel-tools@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Tools for the data files of the Kestrel terminal program")
set(CPACK_PACKAGE_DESCRIPTION
    "Dialing directory editors and converters, a call log analyzer, a script formatter, a\n\
protocol menu and ZIP archive tools, rebuilt for Linux terminals.")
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
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libstdc++6, libgcc-s1, libncursesw6, libtinfo6")
endif()
include(CPack)
