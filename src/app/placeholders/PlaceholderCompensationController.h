// Lets the game run until the real ICompensationController is built.
#pragma once

#include "framework/locator/CServiceLocator.h"
#include "market/api/ICompensationController.h"

namespace yumbo {

class PlaceholderCompensationController final : public Object, public ICompensationController {
public:
    PlaceholderCompensationController() { CServiceLocator::Register<ICompensationController>(this); }

    void Initialize() override {}
    Task<> GetCompensations() override { co_return; }
};

}  // namespace yumbo
