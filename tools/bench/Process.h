// Another program of this build, with one of its output streams piped here. It is ended when this object goes.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace yumbo::bench {

class Process {
public:
    enum class Stream { Output = 1, Log = 2 };

    // The first word is the program's name.
    Process(std::vector<std::string> words, Stream piped);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // Reads on to the first line that starts so. Throws if the program ends first.
    std::string WaitForLine(std::string_view start);
    pid_t Id() const { return _id; }

private:
    std::optional<std::string> ReadLine();

    std::string _name;
    pid_t _id = 0;
    std::FILE* _pipe = nullptr;
};

// Of any process, in megabytes.
double ResidentMemory(pid_t process);
double PeakResidentMemory(pid_t process);

// The program that the game is compared with, and the line it logs after its first frame.
inline constexpr const char* kBareWindow = "bare_window";
inline constexpr const char* kBareReadyMessage = "First frame";

}  // namespace yumbo::bench
