#include "social/chat/ChatNotification.h"

#include "look/Kit.h"
#include "player/api/Localized.h"
#include "social/common/Prompts.h"

namespace yumbo {

void LayOut(ChatNotification& row) {
    using namespace look;
    const Element line = Paragraph().FontSize(kCaptionSize).Tint(kPaleInk).Into(row._name);
    BuildOn(row.GetNode(), Column(Well(line).Pad(kMargin, 16).Hug()));
}

void ChatNotification::SetDataMessage(const std::string& playerName, TypeChatTeam subType) {
    _playerName = playerName;
    _subType = subType;
    OnLocalize();
}

void ChatNotification::OnLocalize() {
    const char* key = _subType == TypeChatTeam::Leave    ? "LeaveTeam"
                      : _subType == TypeChatTeam::Delete ? "OutOfTeam"
                                                         : "JoinToTeam";
    // The name is drawn as the player wrote it, so the line is plain, and the fact's marks are dropped.
    _name->Set(look::Plain(social::NameAndFact(Shaped(_playerName), PlainTerm(key))));
}

}  // namespace yumbo
