// What both team info screens say about a team: badge, name, description and figures.
#pragma once

#include "engine/ui/Image.h"
#include "look/Element.h"
#include "look/Text.h"
#include "online/api/TeamRecords.h"

namespace yumbo {

class TeamCard {
public:
    look::Element Lay();
    void Show(const TeamPrimaryData& team);
    void Clear();

private:
    Ref<ui::Image> _badge;
    Ref<look::Text> _name;
    Ref<look::Text> _description;
    Ref<look::Text> _members;
    Ref<look::Text> _teamScore;
    Ref<look::Text> _weeklyHelps;
    Ref<look::Text> _RequireLevel;  // NOLINT(bugprone-reserved-identifier): a given member name, kept
    Ref<look::Text> _teamType;
};

}  // namespace yumbo
