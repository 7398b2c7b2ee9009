# The benchmark: the game as it is released, without sanitizers, playing itself by the playthroughs' steps.
pkg_check_modules(BENCH_LIBRARIES REQUIRED IMPORTED_TARGET gmock gtest cpp-httplib)

scoop_flavour(bench -O2 <gmock/gmock.h> <gtest/gtest.h>)
target_include_directories(scoop_options_bench INTERFACE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(scoop_options_bench INTERFACE PkgConfig::BENCH_LIBRARIES)

include(cmake/early_libraries.cmake)

file(GLOB_RECURSE sources CONFIGURE_DEPENDS tests/support/*.cpp tests/play/steps/*.cpp tests/bench/*.cpp)
scoop_objects(bench_cases bench ${sources})
scoop_executable(scoop_bench app bench_cases PkgConfig::BENCH_LIBRARIES)
