// The settings of a team as they are typed and chosen, both when it is founded and when it is edited.
#pragma once

#include <string>

#include "engine/ui/TextField.h"
#include "look/Element.h"
#include "look/Text.h"

namespace yumbo {

struct TeamSettings {
    std::string name;
    std::string description;
    bool typeOpen = true;
    int requireLevel = 0;

    // As the server names it.
    int Type() const;
};

class TeamForm final : public Component {
public:
    static constexpr int kLevelStep = 50;

    // Adds a form to `owner`'s node and gives its widgets, with `badge` beside the name.
    // `onSubmit` is what the enter key in the name does.
    static look::Element Lay(Component& owner, Ref<TeamForm>& form, const look::Element& badge,
                             Callback<std::string> onSubmit);

    TeamSettings Settings() const;
    void Fill(const TeamSettings& settings);

    // The validator says why it refuses.
    bool ValidateName();
    // A blank one is allowed.
    bool ValidateDescription() const;

    void SwitchType() { SetTypeOpen(!_typeOpen); }
    void LeftButtonTypeRequireLevel();
    void RightButtonRequireLevel();

private:
    void SetTypeOpen(bool typeOpen);
    void SetRequireLevel(int level);
    void ChangeValueInputNameTeam(const std::string& text);

    Ref<ui::TextField> _nameInputTeam;
    Ref<ui::TextField> _descriptionInput;
    Ref<look::Text> _textType;
    Ref<look::Text> _textNumberLevel;
    bool _typeOpen = true;
    int _requireLevel = 0;
};

}  // namespace yumbo
