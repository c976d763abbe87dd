// Stands in for the phone system. An intent is recorded in "phone/outbox.jsonl" in the data folder; a text that it
// shares goes to the clipboard, and a dialog says so.
#pragma once

#include "services/sdk/IPhoneBridge.h"
#include "standins/analytics/EventFile.h"

namespace yumbo {

class TestPhone final : public IPhoneBridge {
public:
    int ApiLevel() const override { return 33; }
    std::string PackageName() const override { return "com.Morvgames.Yumbo"; }
    // Every app that the game can share to.
    std::vector<std::string> GetInstalledPackages() const override;
    std::string GetUriForFile(const std::string& authority, const std::filesystem::path& file) const override;
    void StartActivity(const Intent& intent) override;
    void CallStatic(const std::string& className, const std::string& method,
                    const std::vector<Argument>& arguments) override;

private:
    EventFile _outbox{"phone/outbox.jsonl"};
};

}  // namespace yumbo
