/*
 * Loads the server settings, lets the device's address override them, and fills in what is still
 * empty.
 */
#include "online/OnlineSettings.h"

#include "engine/core/Device.h"
#include "engine/scene/Assets.h"

namespace yumbo {
namespace {

void EndWithSlash(std::string& address) {
    if (!address.empty() && !address.ends_with('/')) address += '/';
}

void DeriveMissingAddresses(OnlineSettings& settings) {
    constexpr std::string_view kHttp = "http";
    const std::string& base = settings.serverAddress;
    if (!base.starts_with(kHttp)) return;
    // Cutting "http" off keeps the "s" of a secure base: "https" becomes "wss", and "http" becomes
    // "ws".
    if (settings.serverUri.empty()) settings.serverUri = "ws" + base.substr(kHttp.size()) + "ws";
    if (settings.probeAddress.empty()) settings.probeAddress = base + "probe";
    if (settings.zoneAddress.empty()) settings.zoneAddress = base;
}

}  // namespace

OnlineSettings OnlineSettings::Load() {
    const auto asset = Assets::Load<OnlineSettings>(Assets::kResources, "OnlineSettings");
    OnlineSettings settings = asset ? *asset : OnlineSettings{};
    if (!Device::ServerAddress().empty()) {
        settings.serverAddress = Device::ServerAddress();
        // Emptied so that they are derived from the new server and do not keep pointing at the old
        // one.
        settings.serverUri = settings.probeAddress = settings.zoneAddress = "";
    }
    // Must come before the derivation, which appends names directly to the base.
    EndWithSlash(settings.serverAddress);
    EndWithSlash(settings.zoneAddress);
    DeriveMissingAddresses(settings);
    return settings;
}

// Stays empty without a server, instead of becoming a bare "api".
std::string OnlineSettings::ModuleAddress() const { return serverAddress.empty() ? "" : serverAddress + "api"; }

HttpOptions OnlineSettings::Options() const {
    return {.timeout = std::chrono::milliseconds(timeoutMilliseconds),
            .trustedCertificate = trustedCertificate,
            .closePatience = std::chrono::milliseconds(closePatienceMilliseconds)};
}

}  // namespace yumbo
