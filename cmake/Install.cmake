# The program as a person installs it: `cmake --install build/default --prefix PREFIX` puts
#   PREFIX/bin/ferrolyt, PREFIX/bin/ferrolyt-batch,
#   PREFIX/lib/libtessalib.so*, PREFIX/lib/libtessalib-widgets.so (the library's message box,
#   which it loads from its own folder),
#   PREFIX/share/applications/ferrolyt.desktop,
#   PREFIX/share/icons/hicolor/scalable/apps/ferrolyt.svg.
# The programs find their library through the RUNPATH $ORIGIN/../lib, so the installed tree can be
# moved as a whole. Their settings go per user: an installed program's folder is not writable by
# its users, and then the settings file goes to the user's configuration folder.

set(FERROLYT_INSTALL_LIBDIR lib)
set_target_properties(ferrolyt ferrolyt-batch PROPERTIES
  INSTALL_RPATH "$ORIGIN/../${FERROLYT_INSTALL_LIBDIR}")
# RUNPATH rather than RPATH for the batch runner too, so LD_LIBRARY_PATH can still point it at
# another copy of the library.
target_link_options(ferrolyt-batch PRIVATE "LINKER:--enable-new-dtags")

install(TARGETS ferrolyt ferrolyt-batch RUNTIME DESTINATION bin)
# The library with its versioned names; the bare libtessalib.so link only serves builds against it,
# but it is cheap and keeps `ldconfig -n` and plug-in loaders content.
install(TARGETS tessalib LIBRARY DESTINATION ${FERROLYT_INSTALL_LIBDIR})
# The module of the message box sits beside the library, where the library looks for it.
install(TARGETS tessalib_widgets LIBRARY DESTINATION ${FERROLYT_INSTALL_LIBDIR})
install(FILES "${PROJECT_SOURCE_DIR}/packaging/ferrolyt.svg"
        DESTINATION share/icons/hicolor/scalable/apps)

# The desktop entry names the program and icon by their installed paths, which are known only when
# the tree is installed (`--prefix` may differ from the configured prefix), so it is written then:
# into the build tree first, then installed like every other file.
install(CODE "set(ferrolyt_desktop_template \"${PROJECT_SOURCE_DIR}/packaging/ferrolyt.desktop.in\")
  set(ferrolyt_desktop_staged \"${PROJECT_BINARY_DIR}/packaging/ferrolyt.desktop\")")
install(CODE [[
  set(prefix "${CMAKE_INSTALL_PREFIX}")
  # Exec quotes its argument; inside the quotes ", `, $ and \ are escaped with a backslash, % is
  # doubled, and the file's own string escaping doubles every backslash again.
  set(program "${prefix}/bin/ferrolyt")
  string(REPLACE "\\" "\\\\\\\\" program "${program}")
  foreach(special "\"" "`" "$")
    string(REPLACE "${special}" "\\\\${special}" program "${program}")
  endforeach()
  string(REPLACE "%" "%%" program "${program}")
  set(FERROLYT_DESKTOP_EXEC "\"${program}\"")
  set(FERROLYT_DESKTOP_ICON "${prefix}/share/icons/hicolor/scalable/apps/ferrolyt.svg")
  string(REPLACE "\\" "\\\\" FERROLYT_DESKTOP_ICON "${FERROLYT_DESKTOP_ICON}")
  configure_file("${ferrolyt_desktop_template}" "${ferrolyt_desktop_staged}" @ONLY)
  file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE
       FILES "${ferrolyt_desktop_staged}")
]])
