// Small flags and time stamps, kept in "preferences.json" in the data folder. They are written on Save, on pause and on
// quit, by a worker in the order of the saves. A key holds one type; asking for another gives the fallback.
#pragma once

#include <string>

namespace yumbo {

class Preferences {
public:
    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = {});

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();
};

}  // namespace yumbo
