#include "engine/core/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/core/Device.h"
#include "engine/core/Files.h"
#include "engine/core/Local.h"
#include "engine/core/Log.h"
#include "engine/core/Record.h"
#include "engine/core/Workers.h"

namespace yumbo {
namespace {

class Store {
public:
    Store() {
        if (const auto text = files::Read(_file)) _values = Json::parse(*text, nullptr, false);
        if (!_values.is_object()) {
            files::SetAside(_file);
            _values = Json::object();
        }
    }

    const Json* Find(const std::string& key) const { return json::Find(_values, key); }

    Json& Edit() {
        _changed = true;
        return _values;
    }

    // A worker writes the file, so that no frame waits for the disk; one that fails is written again at the next save.
    void Save() {
        if (!std::exchange(_changed, false) && !_failed->exchange(false)) return;
        Workers::InTurn([file = _file, text = json::Print(_values, 2), failed = _failed] {
            if (!Guarded([&] { files::WriteAtomically(file, text); })) *failed = true;
        });
    }

private:
    const std::filesystem::path _file = Device::DataFolder() / "preferences.json";
    Json _values = Json::object();
    bool _changed = false;
    std::shared_ptr<std::atomic<bool>> _failed = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace

bool Preferences::HasKey(const std::string& key) { return Local<Store>().Find(key) != nullptr; }

int Preferences::GetInt(const std::string& key, int fallback) {
    const Json* value = Local<Store>().Find(key);
    return value && value->is_number_integer() ? value->get<int>() : fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) {
    const Json* value = Local<Store>().Find(key);
    return value && value->is_number_float() ? value->get<float>() : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    const Json* value = Local<Store>().Find(key);
    return value && value->is_string() ? value->get<std::string>() : fallback;
}

void Preferences::SetInt(const std::string& key, int value) { Local<Store>().Edit()[key] = value; }
void Preferences::SetFloat(const std::string& key, float value) { Local<Store>().Edit()[key] = value; }
void Preferences::SetString(const std::string& key, const std::string& value) { Local<Store>().Edit()[key] = value; }
void Preferences::DeleteKey(const std::string& key) { Local<Store>().Edit().erase(key); }
void Preferences::DeleteAll() { Local<Store>().Edit().clear(); }
void Preferences::Save() { Local<Store>().Save(); }

}  // namespace yumbo
