pkg_check_modules(TEST_LIBRARIES REQUIRED IMPORTED_TARGET gmock gtest cpp-httplib)

scoop_flavour(tests -O0 <gmock/gmock.h> <gtest/gtest.h>)
target_include_directories(scoop_options_tests INTERFACE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(scoop_options_tests INTERFACE PkgConfig::TEST_LIBRARIES)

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

# tests/support/*.cpp goes into every test program, tests/support/<folder>/ into those that link that folder of src/.
file(GLOB sources CONFIGURE_DEPENDS tests/support/*.cpp)
scoop_objects(support tests ${sources})
foreach(folder ${SCOOP_LAYERS})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS tests/support/${folder}/*.cpp)
    if(sources)
        scoop_objects(support_${folder} tests ${sources})
    endif()
endforeach()

# One program for each folder of tests/. A folder that mirrors none of src/ gets the whole game.
file(GLOB_RECURSE test_files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests tests/*.cpp)
list(TRANSFORM test_files REPLACE "/.*" "" OUTPUT_VARIABLE test_folders)
list(REMOVE_DUPLICATES test_folders)
list(REMOVE_ITEM test_folders support bench)  # The benchmark has a build of its own.

foreach(folder ${test_folders})
    set(top app)
    if(folder IN_LIST SCOOP_LAYERS)
        set(top ${folder})
    endif()
    set(supports support)
    foreach(layer ${SCOOP_LINKS_${top}})
        if(TARGET support_${layer})
            list(APPEND supports support_${layer})
        endif()
    endforeach()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS tests/${folder}/*.cpp)
    scoop_objects(${folder}_cases tests ${sources})
    scoop_executable(${folder}_tests ${top} ${folder}_cases ${supports} PkgConfig::TEST_LIBRARIES)
endforeach()

# These start the game itself.
if(TARGET app_tests)
    add_dependencies(app_tests scoopstream)
endif()
