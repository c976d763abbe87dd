// libFuzzer's way into the targets: `fuzz --level CORPUS...`. It leaves options with two dashes to us.
#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "fuzz/FuzzTarget.h"

namespace {

// libFuzzer's callbacks carry no context.
yumbo::fuzz::FuzzTarget* chosen = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    using namespace yumbo;
    Log::SetPrintLevel(LogLevel::Error);
    std::string names;
    for (const fuzz::NamedTarget& target : fuzz::AllTargets()) {
        const std::string option = std::string("--") + target.name;
        names += ' ' + option;
        if (*argc < 2 || (*argv)[1] != option) continue;
        // libFuzzer leaves through exit, which destroys this before the engine's own statics.
        thread_local const auto owner = target.make();
        chosen = owner.get();
        return 0;
    }
    std::fprintf(stderr, "fuzz: the first argument must be one of%s\n", names.c_str());
    std::exit(2);
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    chosen->Feed({data, size});
    return 0;
}
