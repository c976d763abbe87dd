/*
 * Starts a sibling program, reads one of its streams line by line and reads memory figures from
 * /proc. The constructor leaves this side with only the reading end of the pipe, so the end of the
 * stream shows that the program has closed its own.
 */
#include "bench/Process.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace yumbo::bench {
namespace {

double StatusInMegabytes(pid_t process, std::string_view field) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        // The field includes its colon, and stod skips the blanks and stops before the unit:
        // "VmRSS:  204800 kB" gives 200.
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    throw std::runtime_error("Cannot read how much memory a process uses");
}

}  // namespace

Process::Process(std::vector<std::string> words, Stream piped) : _name(fmt::format("{}", fmt::join(words, " "))) {
    // Looks in the folder of the running program, whatever the working directory.
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename(words.at(0));
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    // Close-on-exec keeps these ends out of other children, which would otherwise hold the pipe
    // open. The copy made by adddup2 does not inherit the flag.
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("Cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], static_cast<int>(piped));
    const int error = posix_spawn(&_id, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    // The destructor does not run when the constructor throws, so the reading end is closed here.
    if (error != 0) {
        close(ends[0]);
        throw std::runtime_error("Cannot start " + program.string());
    }
    _pipe = fdopen(ends[0], "r");
}

Process::~Process() {
    kill(_id, SIGTERM);
    // Drains the pipe, so that a program blocked on writing to a full one can still finish.
    // Waiting afterwards leaves no zombie.
    while (ReadLine()) {
    }
    std::fclose(_pipe);
    waitpid(_id, nullptr, 0);
}

std::string Process::WaitForLine(std::string_view start) {
    std::string last;
    while (const auto line = ReadLine()) {
        if (line->starts_with(start)) return *line;
        last = *line;
    }
    throw std::runtime_error(fmt::format("`{}` ended too soon. {}", _name, last));
}

std::optional<std::string> Process::ReadLine() {
    std::string line;
    for (int next; (next = std::fgetc(_pipe)) != '\n'; line += static_cast<char>(next)) {
        // A last line without a line break is dropped.
        if (next == EOF) return std::nullopt;
    }
    return line;
}

double ResidentMemory(pid_t process) { return StatusInMegabytes(process, "VmRSS:"); }
double PeakResidentMemory(pid_t process) { return StatusInMegabytes(process, "VmHWM:"); }

}  // namespace yumbo::bench
