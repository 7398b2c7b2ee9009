# Mesa's libraries are loaded with each test program and the game that it starts: tests/support/main.cpp says why.
find_file(SCOOP_GL_VENDOR libEGL_mesa.so.0 PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE} /usr/lib64 /usr/lib
          NO_DEFAULT_PATH)
find_file(SCOOP_GL_DRIVER swrast_dri.so PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri /usr/lib64/dri /usr/lib/dri
          NO_DEFAULT_PATH)
set(early_libraries ${SCOOP_GL_VENDOR} ${SCOOP_GL_DRIVER})
list(FILTER early_libraries EXCLUDE REGEX "NOTFOUND$")
list(JOIN early_libraries ":" early_libraries)
set_source_files_properties(tests/support/virtual_display.cpp PROPERTIES
                            COMPILE_DEFINITIONS "SCOOP_EARLY_LIBRARIES=\"${early_libraries}\"")
