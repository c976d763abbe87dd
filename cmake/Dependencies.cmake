# The libraries, all from Debian packages (tools/packages.txt), gathered in one target.
find_package(PkgConfig REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
pkg_check_modules(LIBRARIES REQUIRED IMPORTED_TARGET
    sdl2 SDL2_mixer x11 libpng freetype2 fontconfig libcurl sqlite3 openssl libpcre2-8 fmt)

# Feature macros that SDL2_mixer's own dependencies leak would clash with the precompiled header.
set_property(TARGET PkgConfig::LIBRARIES PROPERTY INTERFACE_COMPILE_OPTIONS "")

add_library(libraries INTERFACE)
target_link_libraries(libraries INTERFACE PkgConfig::LIBRARIES Boost::headers)

if(YUMBO_TESTS)
    find_package(GTest REQUIRED)
endif()
