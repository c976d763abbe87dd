# Compiler flags, the compiler cache, the linker and the precompiled headers.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ before 13 frees the temporaries of a co_await expression wrongly. Use clang 19.")
endif()

set(YUMBO_FLAGS -std=c++20 -pthread -fPIE -Wall -Wextra -Wno-missing-field-initializers -Wno-unused-parameter)
# libstdc++ 12 trips over its own deprecation notices in std::stable_sort.
list(APPEND YUMBO_FLAGS -Wno-deprecated-declarations)
if(YUMBO_WERROR)
    list(APPEND YUMBO_FLAGS -Werror)
endif()
if(YUMBO_SANITIZE)
    list(APPEND YUMBO_FLAGS -fsanitize=${YUMBO_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${YUMBO_SANITIZE})
endif()
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    list(APPEND YUMBO_FLAGS -fdebug-compilation-dir=. -fcoverage-compilation-dir=.)
endif()
# A failing test, a failed check and the debug information name the tree's files relative to it. An object that the
# shared cache made in another tree then names the file of the tree being built, not of the one that filled the cache.
list(APPEND YUMBO_FLAGS -ffile-prefix-map=${CMAKE_SOURCE_DIR}/=)
add_compile_options(${YUMBO_FLAGS})
add_link_options(-pthread)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Thin archives only list their objects, so relinking after one change copies nothing.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcST <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qST <TARGET> <OBJECTS>")

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Paths are hashed relative to the tree, so that all work trees share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Precompiles the library headers listed in `source`. It is read from standard input at the root, which keeps the
# tree's path out of the result: CMake's own precompiled headers differ from tree to tree, which defeats the cache.
function(yumbo_precompile name source)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        return()
    endif()
    string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
    separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${type}}")
    set(output ${CMAKE_BINARY_DIR}/${name})
    add_custom_command(OUTPUT ${name}.pch
        COMMAND ${CMAKE_CXX_COMPILER} ${flags} ${YUMBO_FLAGS} -fpch-instantiate-templates -Xclang -fno-pch-timestamp
                -working-directory / -x c++-header - -o ${output}.pch -MD -MF ${output}.d < ${source}
        DEPENDS ${source}
        DEPFILE ${name}.d
        COMMENT "Precompiling ${name} headers")
    add_custom_target(${name}_pch DEPENDS ${name}.pch)
endfunction()

function(yumbo_use_precompiled target name)
    if(TARGET ${name}_pch)
        add_dependencies(${target} ${name}_pch)
        target_compile_options(${target} PRIVATE "SHELL:-include-pch ${name}.pch")
        get_target_property(sources ${target} SOURCES)
        set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${CMAKE_BINARY_DIR}/${name}.pch)
    endif()
endfunction()
