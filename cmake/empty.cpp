// CMake wants a source file in every library, also in one that only holds a precompiled header.
