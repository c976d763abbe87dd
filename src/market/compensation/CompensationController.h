// Hands out the products that the server owes the player: one dialog each, and each granted only once the server has
// accepted the answer. It asks after every authentication, as soon as the main menu is free.
#pragma once

#include <string>
#include <vector>

#include "market/api/ICompensationController.h"
#include "online/api/ICompensationModule.h"

namespace yumbo {

struct PlayerServerData;
struct Product;

class CompensationController final : public Object, public ICompensationController {
public:
    CompensationController();

    void Initialize() override;
    Task<> GetCompensations() override;

private:
    void OnPlayerAuthenticate(const PlayerServerData& player, int testGroup);
    Task<> FetchOnMainMenu();
    Task<> CheckCompensation();
    Task<> SendAnswer(CompensationData compensation, const Product* product);

    std::vector<CompensationData> _pending;  // the first is in work
    AnyTask _fetch;
};

}  // namespace yumbo
