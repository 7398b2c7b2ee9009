find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLiteCpp REQUIRED)
# The system's own Python is the one for which the packages install their modules.
set(Python3_EXECUTABLE /usr/bin/python3 CACHE FILEPATH "The Python that bakes the assets")
find_package(Python3 REQUIRED COMPONENTS Interpreter)
pkg_check_modules(LIBRARIES REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_image libpng vorbisfile glesv2 egl freetype2 glm fmt nlohmann_json sqlite3 libcurl openssl
                  muparser)
# The cultures' currencies, for the game's core only.
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-uc icu-i18n)

add_library(scoop_dependencies INTERFACE)
target_include_directories(scoop_dependencies INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(scoop_dependencies INTERFACE PkgConfig::LIBRARIES SQLiteCpp Threads::Threads ${CMAKE_DL_LIBS})
