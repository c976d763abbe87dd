// The base of all fixtures: an error in the log that the test did not expect fails it.
// Only warnings and errors are printed, unless YUMBO_TEST_LOG is set.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace yumbo {

class LogCheckedTest : public testing::Test {
protected:
    LogCheckedTest();
    ~LogCheckedTest() override;

    // At least one error holding this text must be logged during the test, before or after this call.
    void ExpectError(std::string fragment);
    // Whether any entry so far, of any level, holds this text.
    bool Logged(const std::string& fragment) const { return TimesLogged(fragment) > 0; }
    int TimesLogged(const std::string& fragment) const;

private:
    mutable std::mutex _logMutex;
    std::vector<std::string> _entries;
    std::vector<std::string> _errors;
    std::vector<std::string> _expected;
    std::shared_ptr<void> _listener;
};

}  // namespace yumbo
