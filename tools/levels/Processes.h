// Work on all cores. A process holds one world at a time, so each job gets a process of its own.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace yumbo::levels {

// Runs `job` for each number, `processes` at once, and shows the progress under `title`. Returns what the jobs
// returned, in order; throws if any failed. The caller must have no world and no other thread.
std::vector<std::string> RunInProcesses(const std::string& title, std::span<const int> numbers, int processes,
                                        const std::function<std::string(int)>& job);

}  // namespace yumbo::levels
