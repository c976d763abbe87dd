/*
 * Gathers what is logged from the fixture's constructor on, and judges the errors in its
 * destructor, after the test body has run.
 */
#include "support/LogCheckedTest.h"

#include <cstdlib>
#include <set>

#include "engine/core/Log.h"

namespace yumbo {
namespace {

bool Holds(const std::string& text, const std::string& fragment) { return text.find(fragment) != std::string::npos; }

}  // namespace

LogCheckedTest::LogCheckedTest() {
    Log::SetPrintLevel(std::getenv("YUMBO_TEST_LOG") ? LogLevel::Info : LogLevel::Warning);
    _listener = Log::AddListener([this](LogLevel level, std::string_view message) {
        // Messages may come from other threads than the test's.
        const std::scoped_lock lock(_logMutex);
        _entries.emplace_back(message);
        if (level == LogLevel::Error) _errors.emplace_back(message);
    });
}

LogCheckedTest::~LogCheckedTest() {
    // The listener goes first, because the lists are read below without the lock.
    _listener.reset();
    // As a set, an error that was logged many times is reported once.
    std::set<std::string> unexpected(_errors.begin(), _errors.end());
    for (const std::string& fragment : _expected) {
        const auto matches = [&](const std::string& error) { return Holds(error, fragment); };
        EXPECT_TRUE(std::ranges::any_of(_errors, matches)) << "No error was logged that holds: " << fragment;
        // One fragment excuses all errors that hold it, and one error can satisfy several
        // fragments.
        std::erase_if(unexpected, matches);
    }
    for (const std::string& error : unexpected) ADD_FAILURE() << "Unexpected error in the log: " << error;
}

void LogCheckedTest::ExpectError(std::string fragment) { _expected.push_back(std::move(fragment)); }

int LogCheckedTest::TimesLogged(const std::string& fragment) const {
    const std::scoped_lock lock(_logMutex);
    return static_cast<int>(
        std::ranges::count_if(_entries, [&](const std::string& entry) { return Holds(entry, fragment); }));
}

}  // namespace yumbo
