#include "soak/LogWatch.h"

#include "engine/core/Device.h"
#include "framework/locator/CServiceLocator.h"
#include "player/api/IPlayerProfile.h"
#include "soak/RandomPlayer.h"

namespace yumbo::soak {
namespace {

// A shorter text might turn up by chance.
constexpr size_t kShortestSecret = 16;

}  // namespace

LogWatch::LogWatch(Network network) : _network(network), _secrets{RandomPlayer::kPassword} {
    _subscription = Log::AddListener([this](LogLevel level, std::string_view entry) {
        const std::scoped_lock lock(_mutex);
        _entries.emplace(entry);
        if (level == LogLevel::Error && !_firstError && !IsExplained(entry)) _firstError = entry;
    });
}

// The game reports a failed request as an error. Only nonsense from the server excuses an exception.
bool LogWatch::IsExplained(std::string_view error) const {
    return _network == Network::Lying || (_network != Network::Up && !error.starts_with("Exception"));
}

std::optional<std::string> LogWatch::FirstError() const {
    const std::scoped_lock lock(_mutex);
    return _firstError;
}

void LogWatch::NoteSecrets() {
    const auto& profile = Service<IPlayerProfile>();
    for (const std::string& secret : {Device::Id(), profile.SessionToken(), profile.Password()}) {
        // A lying server hands out a date for a token now and then.
        if (secret.size() >= kShortestSecret && !DateTime::Parse(secret)) _secrets.insert(secret);
    }
}

std::optional<std::string> LogWatch::FindLeak() const {
    const std::scoped_lock lock(_mutex);
    for (const std::string& entry : _entries) {
        for (const std::string& secret : _secrets) {
            if (entry.find(secret) != std::string::npos) return entry;
        }
    }
    return std::nullopt;
}

}  // namespace yumbo::soak
