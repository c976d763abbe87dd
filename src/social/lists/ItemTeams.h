// One row of a list: a team, which opens its card, or a stored life on the lives page.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "look/Text.h"
#include "online/api/TeamRecords.h"
#include "social/api/ILifeRow.h"

namespace yumbo {

class ItemTeams final : public Component, public ILifeRow {
public:
    void TeamItem(const TeamPrimaryData& team);

    void LiveItem(int index, int64_t senderId, const std::string& senderName, ExtraHeartType heartType) override;
    ExtraHeartType HeartType() const override { return _heartType; }
    void SetIndex(int newIndex) override { _index = newIndex; }
    void SetInteractable() override { _button->SetInteractable(true); }

private:
    friend void LayOut(ItemTeams& row);

    void SetKind(bool isLiveItem);
    void OnClick();

    Ref<look::Text> _name;
    Ref<look::Text> _member;
    Ref<Node> _memberHelp;
    Ref<ui::Button> _button;
    Ref<look::Text> _textButtonItem;
    Ref<ui::Image> _spriteTeam;

    TeamPrimaryData _teamData;
    int _index = 0;
    bool _isLiveItem = false;
    ExtraHeartType _heartType = ExtraHeartType::TeammateHeart;
};

}  // namespace yumbo
