if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 16)
    message(FATAL_ERROR "Scoop Stream needs clang 16 or newer: g++ 12 frees a lambda's captures twice when the lambda "
                        "stands in a co_await expression. Configure with `cmake --preset release`, or use ./run.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_compile_options(-Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers -gline-tables-only)
add_link_options(-fuse-ld=mold ${SCOOP_EXTRA_LINK_OPTIONS})

# A separate build can try another set, for example "thread" for the workers.
set(SCOOP_SANITIZERS "address,undefined" CACHE STRING "The sanitizers of the test build")
if(SCOOP_TESTS)
    set(sanitizers -fsanitize=${SCOOP_SANITIZERS} -fno-sanitize-recover=undefined)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_link_options(${sanitizers})
endif()

# ccache can only share a precompiled header that holds no time stamps.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
