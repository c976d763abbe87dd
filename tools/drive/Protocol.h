// The line protocol of the `drive` program, described in docs/driver.md.
#pragma once

#include <string>

#include "drive/Driver.h"

namespace yumbo {

// Carries out one command and gives its answer: one line of JSON. It does not throw.
std::string Answer(Driver& driver, const std::string& line);

}  // namespace yumbo
