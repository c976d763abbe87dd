/*
 * Forks a child for each job and collects the results through files in a temporary folder. The
 * parent keeps up to `processes` children running, waits for one to end and reads its file. A
 * missing file, not the exit status, marks a failure; the other jobs still run, and the error
 * names the failed numbers at the end.
 */
#include "levels/Processes.h"

#include <cstdio>
#include <map>
#include <system_error>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/TemporaryFolder.h"

namespace yumbo::levels {
namespace {

pid_t Spawn(const std::function<void()>& work) {
    // Text left in stdio's buffers would be copied into the child and could be written twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "Cannot start a process");
    // The child must not unwind: its copies of the parent's objects would remove the parent's files.
    if (child == 0) _exit(Guarded(work) ? EXIT_SUCCESS : EXIT_FAILURE);
    return child;
}

void ShowProgress(const std::string& title, size_t done, size_t total) {
    constexpr size_t kJobsPerLogLine = 20;
    const bool isTerminal = isatty(STDERR_FILENO);
    // In a log, 45 jobs give lines at 20, 40 and 45; a terminal rewrites one line instead.
    if (!isTerminal && done % kJobsPerLogLine != 0 && done != total) return;
    fmt::print(stderr, "{}: {} of {}{}", title, done, total, isTerminal && done < total ? '\r' : '\n');
}

}  // namespace

std::vector<std::string> RunInProcesses(const std::string& title, std::span<const int> numbers, int processes,
                                        const std::function<std::string(int)>& job) {
    const TemporaryFolder folder;
    // Named by index, not by number, so that a number listed twice gets two files.
    const auto resultFile = [&](size_t index) { return folder.Path() / std::to_string(index); };
    std::vector<std::string> results(numbers.size());
    std::map<pid_t, size_t> running;
    std::vector<int> failed;
    for (size_t next = 0, done = 0; done < numbers.size();) {
        // `processes` must be at least 1, or no job would start. The child has its own copy of
        // `next`, so the parent's increment does not reach it.
        for (; next < numbers.size() && std::ssize(running) < processes; ++next)
            running[Spawn([&] { files::WriteAtomically(resultFile(next), job(numbers[next])); })] = next;

        const auto ended = running.extract(wait(nullptr));
        if (!ended) continue;
        if (const auto result = files::Read(resultFile(ended.mapped()))) {
            results[ended.mapped()] = *result;
        } else {
            failed.push_back(numbers[ended.mapped()]);
        }
        ShowProgress(title, ++done, numbers.size());
    }
    if (!failed.empty()) throw std::runtime_error(fmt::format("{} failed for {}", title, fmt::join(failed, ", ")));
    return results;
}

}  // namespace yumbo::levels
