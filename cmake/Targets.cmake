# Targets follow the folders, so adding a file edits no list:
#   src/<layer>/     a static library, which may use the layers before it
#   tools/<name>/    a program; its files other than Main.cpp are also the library <name>_lib
#   tests/<name>/    the test program <name>_tests; so is each tests/play/<name>/, as play_<name>_tests
set(YUMBO_LAYERS engine look framework board items presentation player gameflow online market menu social events
    services standins app)

yumbo_precompile(common ${CMAKE_SOURCE_DIR}/cmake/Precompiled.h)

function(yumbo_sources variable folder)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER found EXCLUDE REGEX "/Main\\.cpp$")
    set(${variable} ${found} PARENT_SCOPE)
endfunction()

function(yumbo_configure target precompiled)
    target_include_directories(${target} PRIVATE src tools)
    target_link_libraries(${target} PRIVATE libraries)
    yumbo_use_precompiled(${target} ${precompiled})
endfunction()

# `game` links all layers. Some know each other, hence the group.
set(below "")
foreach(layer IN LISTS YUMBO_LAYERS)
    yumbo_sources(sources src/${layer})
    add_library(${layer} STATIC ${sources})
    yumbo_configure(${layer} common)
    list(PREPEND below ${layer})
endforeach()
add_library(game INTERFACE)
target_link_libraries(game INTERFACE "$<LINK_GROUP:RESCAN,${below}>")

# Unoptimised, the loops over pixels take seconds for each picture.
if(TARGET common_pch)
    set_source_files_properties(src/engine/gfx/SoftwarePainter.cpp src/engine/gfx/Bitmap.cpp
        PROPERTIES COMPILE_OPTIONS "-O2;-Xclang;-fno-validate-pch")
endif()
# Optimising the listener's coroutines under the address sanitizer takes minutes for this one file. It carries bytes,
# not the game's work, so it is built unoptimised there.
if(TARGET common_pch AND YUMBO_SANITIZE MATCHES address)
    set_source_files_properties(src/standins/server/net/Listener.cpp
        PROPERTIES COMPILE_OPTIONS "-O0;-Xclang;-fno-validate-pch")
endif()

function(yumbo_program name main)
    if(EXISTS ${CMAKE_SOURCE_DIR}/${main})
        add_executable(${name} ${main})
        yumbo_configure(${name} common)
        target_link_libraries(${name} PRIVATE ${ARGN})
    endif()
endfunction()

yumbo_program(yumbo src/app/Main.cpp game)
yumbo_program(yumbo-server src/standins/server/Main.cpp game)

# The bakers run during the build and have their own rules in Content.cmake.
file(GLOB tools CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/tools tools/*/Main.cpp)
list(TRANSFORM tools REPLACE "/Main.cpp" "")
list(FILTER tools EXCLUDE REGEX "^bake_")
add_library(tool_libraries INTERFACE)
foreach(tool IN LISTS tools)
    yumbo_sources(sources tools/${tool})
    if(sources)
        add_library(${tool}_lib STATIC ${sources})
        yumbo_configure(${tool}_lib common)
        target_link_libraries(${tool}_lib PRIVATE game)
        target_link_libraries(tool_libraries INTERFACE ${tool}_lib)
    endif()
    yumbo_program(${tool} tools/${tool}/Main.cpp $<TARGET_NAME_IF_EXISTS:${tool}_lib> $<TARGET_NAME_IF_EXISTS:drive_lib> game)
endforeach()

# What the bench compares the game with. It links SDL alone, so that the game pays for loading its other libraries.
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2)
add_executable(bare_window tools/bench/bare_window/Main.cpp)
target_link_libraries(bare_window PRIVATE PkgConfig::SDL)
add_dependencies(bench bare_window yumbo)

add_custom_target(game_check)
foreach(target IN LISTS below ITEMS drive)
    if(TARGET ${target})
        add_dependencies(game_check ${target})
    endif()
endforeach()

yumbo_sources(sources tests/support)
if(YUMBO_TESTS AND sources)
    enable_testing()
    file(READ cmake/Precompiled.h headers)
    file(CONFIGURE OUTPUT PrecompiledForTests.h CONTENT "#define YUMBO_WITH_TESTS\n#define GTEST_HAS_PTHREAD 1\n${headers}")
    yumbo_precompile(tests ${CMAKE_BINARY_DIR}/PrecompiledForTests.h)

    add_library(test_support STATIC ${sources})
    yumbo_configure(test_support tests)
    target_include_directories(test_support PUBLIC tests)

    # The thread sanitizer runs the network and save paths alone: these suites, and of the whole-game ones the
    # scenarios given after the colon. `threaded_tests` builds them.
    set(threaded online player market standins play_bad_network play_progress:SyncTest.*:SavedGameTest.*
        play_settings:AccountTest.* play_social:ChatTest.*:TwoGamesTest.* play_soak:RandomPlayTest.*)
    add_custom_target(threaded_tests)

    # Long suites run in parts side by side: the gallery in each language, the walks through every screen, every
    # tutorial at three shapes, the suites of many games each, and the server's. Google Test deals a suite's tests out
    # to its shards in turn, so a test that is walked in parts has as many parts as its suite has shards. The first
    # four have a longer limit than the one that `./test` gives the others.
    set(shards_play_languages 15)
    set(shards_play_menu 8)
    set(shards_play_tutorial 4)
    set(shards_play_live_events 3)
    set(shards_play_social 4)
    set(shards_play_shop 3)
    set(shards_play_soak 3)
    set(shards_play_level_flow 3)
    set(shards_play_settings 3)
    set(shards_play_board 2)
    set(shards_standins 3)
    set(long_suites play_languages play_menu play_tutorial play_live_events)

    file(GLOB suites CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/tests tests/* tests/play/*)
    list(REMOVE_ITEM suites support play)
    foreach(folder IN LISTS suites)
        string(REPLACE / _ suite ${folder})
        yumbo_sources(sources tests/${folder})
        if(NOT sources)
            continue()
        endif()
        add_executable(${suite}_tests ${sources})
        yumbo_configure(${suite}_tests tests)
        target_link_libraries(${suite}_tests PRIVATE test_support tool_libraries game GTest::gmock_main)
        set(threading ${threaded})
        list(FILTER threading INCLUDE REGEX "^${suite}(:|$)")
        if(threading)
            add_dependencies(threaded_tests ${suite}_tests)
        endif()
        if(YUMBO_SANITIZE MATCHES thread)
            if(threading)
                string(REGEX REPLACE "^${suite}:?" "" scenarios "${threading}")
                if(NOT scenarios)
                    set(scenarios *)
                endif()
                add_test(NAME ${suite} COMMAND ${suite}_tests --gtest_brief=1 --gtest_filter=${scenarios})
            endif()
        elseif(DEFINED shards_${suite})
            math(EXPR last "${shards_${suite}} - 1")
            foreach(shard RANGE ${last})
                add_test(NAME ${suite}_${shard} COMMAND ${suite}_tests --gtest_brief=1)
                set_tests_properties(${suite}_${shard} PROPERTIES
                    ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards_${suite}};GTEST_SHARD_INDEX=${shard}")
                if(suite IN_LIST long_suites)
                    set_tests_properties(${suite}_${shard} PROPERTIES TIMEOUT 1800)
                endif()
            endforeach()
        else()
            add_test(NAME ${suite} COMMAND ${suite}_tests --gtest_brief=1)
        endif()
    endforeach()

    # Some of their tests run these programs.
    add_dependencies(play_social_tests drive yumbo-server)
    add_dependencies(standins_tests yumbo-server)

    if(NOT YUMBO_SANITIZE MATCHES thread)
        add_test(NAME installed_game COMMAND ${CMAKE_SOURCE_DIR}/tests/programs/own-display 1280x1024
            ${CMAKE_SOURCE_DIR}/tests/programs/installed-game ${CMAKE_BINARY_DIR})
        add_test(NAME desktop_window COMMAND ${CMAKE_SOURCE_DIR}/tests/programs/own-display 1600x900
            ${CMAKE_SOURCE_DIR}/tests/programs/desktop-window ${CMAKE_BINARY_DIR})
        add_test(NAME keys_in_window COMMAND ${CMAKE_SOURCE_DIR}/tests/programs/own-display 1280x1024
            ${CMAKE_SOURCE_DIR}/tests/programs/keys-in-window ${CMAKE_BINARY_DIR})
        add_test(NAME quick_taps_in_window COMMAND ${CMAKE_SOURCE_DIR}/tests/programs/own-display 1280x1024
            ${CMAKE_SOURCE_DIR}/tests/programs/quick-taps-in-window ${CMAKE_BINARY_DIR})
        add_test(NAME window_search COMMAND ${CMAKE_SOURCE_DIR}/tests/programs/own-display 1280x1024
            ${CMAKE_SOURCE_DIR}/tests/programs/window-search ${CMAKE_BINARY_DIR})
    endif()
endif()

# Programs look for the assets beside their "bin" folder.
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets SYMBOLIC)
