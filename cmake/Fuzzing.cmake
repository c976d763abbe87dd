# The `fuzz` program gets its main from libFuzzer, so only the fuzz preset builds it. Only the code that reads outside
# data reports its coverage; all the rest is the asan preset's, and comes out of the compiler cache.
set_target_properties(fuzz PROPERTIES EXCLUDE_FROM_ALL TRUE)
if(YUMBO_FUZZ)
    target_link_options(fuzz PRIVATE -fsanitize=fuzzer)
    set(readers board/data/* engine/core/DateTime engine/core/Record engine/text/* events/core/* framework/files/*
        framework/json/* framework/validation/NameCharacters online/api/* online/hub/* player/localization/*
        player/profile/* player/storage/* player/sync/* social/chat/* standins/server/api/* standins/server/net/Target
        standins/server/rules/*)
    list(TRANSFORM readers REPLACE ".+" "src/\\0.cpp")
    file(GLOB readers ${readers} tools/fuzz/*.cpp)
    set_property(SOURCE ${readers} APPEND PROPERTY
        COMPILE_OPTIONS -fsanitize-coverage=inline-8bit-counters,pc-table,trace-cmp)
endif()
