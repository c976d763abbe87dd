// Breaks at any hit and blows a bubble onto its own cell and each of the eight around it.
#pragma once

#include "board/api/EItemType.h"
#include "items/spreaders/Spreader.h"

namespace yumbo {

class Soap : public Spreader {
public:
    static constexpr std::string_view PARTICLE_SOAP_NAME = "SoapParticle";

    EItemType Type() const override { return EItemType::Soap; }
    bool CouldFreeze() const override { return true; }
    EExcuteResult Execute(ICellController*) override { return EExcuteResult::Invalid; }
    void DestroyItem(bool isEmit, bool isCountAsObjective) override;

private:
    void SpreadFrom(ICellController& cell) override;
};

}  // namespace yumbo
