/*
 * Keeps the module client's settings, modules and network state in one Local object, which the
 * static accessors share. The first access constructs it: the asset is loaded, the server address
 * settled, the log configured and then both modules initialized.
 */
#include "online/modules/NetworkService.h"

#include <nlohmann/json.hpp>

#include "engine/core/Device.h"
#include "engine/core/Local.h"
#include "engine/scene/Assets.h"
#include "online/OnlineSettings.h"
#include "online/modules/CompensationModule.h"
#include "online/modules/GameEventModule.h"
#include "online/modules/NetworkLogger.h"

namespace yumbo {
namespace {

struct ModuleClient {
    ModuleClient() {
        const auto asset = Assets::Load<NetworkServiceConfig>(Assets::kResources, "NetworkConfig");
        if (!asset) {
            NetworkLogger::LogWarning("NetworkService Initialize Failed. Network-SDK config Missed!");
            // Leaves config empty, so Config() gives null, and skips Init on both modules.
            return;
        }
        config = *asset;
        const OnlineSettings online = OnlineSettings::Load();
        // A server address given by the device outranks the asset's own. _testServer is not
        // touched, so it still applies when _useTestServer is set.
        if (config->_server.empty() || !Device::ServerAddress().empty()) config->_server = online.ModuleAddress();

        // Comes before the modules, so that what they log during Init already obeys the switches.
        NetworkLogger::SetConfig(config->_log);
        gameEventModule.Init(*config, online.trustedCertificate);
        compensationMoudle.Init(*config, online.trustedCertificate);
    }

    std::optional<NetworkServiceConfig> config;
    GameEventModule gameEventModule;
    CompensationModule compensationMoudle;
    NetwordState networdState = NetwordState::NotReachable;
    Signal<NetwordState> onNetwordStateChanged;
};

ModuleClient& Client() { return Local<ModuleClient>(); }

}  // namespace

IGameEventModule& NetworkService::GameEvent() { return Client().gameEventModule; }

ICompensationModule& NetworkService::Compensation() { return Client().compensationMoudle; }

NetworkServiceConfig* NetworkService::Config() { return Client().config ? &*Client().config : nullptr; }

NetwordState NetworkService::GetNetwordState() { return Client().networdState; }

void NetworkService::SetNetwordState(NetwordState state) {
    // The new state is stored before the signal, so a listener that asks for the state gets the
    // new one. Setting the current state again raises no signal.
    if (std::exchange(Client().networdState, state) != state) Client().onNetwordStateChanged(state);
}

Signal<NetwordState>& NetworkService::OnNetwordStateChanged() { return Client().onNetwordStateChanged; }

}  // namespace yumbo
