pkg_check_modules(TEST_LIBRARIES REQUIRED IMPORTED_TARGET gmock gtest cpp-httplib)

scoop_flavour(tests -O0 <gmock/gmock.h> <gtest/gtest.h>)
target_include_directories(scoop_options_tests INTERFACE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(scoop_options_tests INTERFACE PkgConfig::TEST_LIBRARIES)

include(cmake/early_libraries.cmake)
set_source_files_properties(tests/support/main.cpp PROPERTIES COMPILE_DEFINITIONS
                            "SCOOP_THREAD_SUPPRESSIONS=\"${PROJECT_SOURCE_DIR}/tests/support/thread_suppressions.txt\"")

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
