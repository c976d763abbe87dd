# The `content` target bakes the assets into <build>/content. The bakers find out for themselves what has changed.
add_custom_target(content ALL)

pkg_check_modules(ART_LIBRARIES REQUIRED IMPORTED_TARGET librsvg-2.0 libpng fmt)
file(GLOB sources CONFIGURE_DEPENDS tools/bake_art/*.cpp)
add_executable(bake_art ${sources})
target_link_libraries(bake_art PRIVATE PkgConfig::ART_LIBRARIES)
target_compile_options(bake_art PRIVATE -fno-sanitize=all)
target_link_options(bake_art PRIVATE -fno-sanitize=all)
set_source_files_properties(tools/bake_art/Raster.cpp tools/bake_art/Atlases.cpp PROPERTIES COMPILE_OPTIONS -O2)

if(DEFINED ENV{XDG_CACHE_HOME})
    set(cache_home $ENV{XDG_CACHE_HOME})
else()
    set(cache_home $ENV{HOME}/.cache)
endif()
set(YUMBO_ART_CACHE ${cache_home}/yumbo/art CACHE PATH "Baked atlases, shared by all presets and work trees")

add_custom_target(art
    COMMAND bake_art --art ${CMAKE_SOURCE_DIR}/assets/art --out ${CMAKE_BINARY_DIR}/content/art --cache ${YUMBO_ART_CACHE}
    COMMENT "Baking art")

file(GLOB sources CONFIGURE_DEPENDS tools/bake_sound/*.cpp)
add_executable(bake_sound ${sources})
target_compile_options(bake_sound PRIVATE -O2 -fno-sanitize=all)
target_link_options(bake_sound PRIVATE -fno-sanitize=all)

file(GLOB recipes CONFIGURE_DEPENDS assets/sounds/*)
add_custom_command(OUTPUT sounds.stamp
    COMMAND bake_sound ${CMAKE_SOURCE_DIR}/assets/sounds ${CMAKE_BINARY_DIR}/content/sounds
    COMMAND ${CMAKE_COMMAND} -E touch sounds.stamp
    DEPENDS bake_sound ${recipes}
    COMMENT "Baking sounds")
add_custom_target(sounds DEPENDS sounds.stamp)
add_dependencies(content art sounds)

foreach(target yumbo drive levels bench soak fuzz test_support)
    if(TARGET ${target})
        add_dependencies(${target} content)
    endif()
endforeach()
