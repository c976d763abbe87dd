// The way to the phone system: which apps it has, and starting one of them with an intent.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Record.h"

namespace yumbo {

struct Intent {
    static constexpr const char* ACTION_VIEW = "android.intent.action.VIEW";
    static constexpr const char* ACTION_SEND = "android.intent.action.SEND";
    static constexpr const char* EXTRA_TEXT = "android.intent.extra.TEXT";
    static constexpr const char* EXTRA_STREAM = "android.intent.extra.STREAM";
    static constexpr const char* EXTRA_SMS_BODY = "sms_body";

    std::string action;
    std::string type{};
    std::string data{};     // an address
    std::string package{};  // the one app that is to receive it
    std::map<std::string, std::string> extras{};
    bool grantReadUriPermission = false;
    std::string chooserTitle{};  // when given, the player picks the app
};
RECORD(Intent, action, type, data, package, extras, grantReadUriPermission, chooserTitle)

class IPhoneBridge {
public:
    using Argument = std::variant<std::int64_t, std::string>;

    virtual ~IPhoneBridge() = default;

    virtual int ApiLevel() const = 0;
    // The game's own.
    virtual std::string PackageName() const = 0;
    virtual std::vector<std::string> GetInstalledPackages() const = 0;
    // An address under which other apps may read the file.
    virtual std::string GetUriForFile(const std::string& authority, const std::filesystem::path& file) const = 0;
    // Throws when no app takes it.
    virtual void StartActivity(const Intent& intent) = 0;
    // Calls a static method of a plug-in's class.
    virtual void CallStatic(const std::string& className, const std::string& method,
                            const std::vector<Argument>& arguments) = 0;
};

}  // namespace yumbo
