// The rows of the team chat in their order, oldest first, and the pool from which they come.
#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"
#include "social/chat/ChatNotification.h"
#include "social/chat/ItemChatMessage.h"

namespace yumbo {

// Lives on the node of the chat's scroll view.
class ChatList final : public Component {
public:
    // These give a row to fill, which grows into view at the end of the list or at its top.
    ItemChatMessage& AddRow(TypeChatTeam kind, bool addLastList);
    ChatNotification& AddNotice(bool addLastList);

    // Copies, so that rows may be removed along the way.
    std::vector<Ref<IChatElement>> Rows() const { return _listChatMessages; }
    std::vector<Ref<ItemChatMessage>> RowsOf(TypeChatTeam kind) const;
    std::vector<Ref<ItemChatMessage>> RowsOf(TypeChatTeam kind, int64_t senderId) const;
    bool IsEmpty() const { return _listChatMessages.empty(); }

    void DeleteItem(IChatElement& row);
    // The row leaves the list at once, and the screen when it has shrunk.
    void RemoveItemEffect(IChatElement& row);
    void ClearList();
    // Scrolls to the newest row once this frame's rows have been filled.
    void RefreshScorll() { _wantsBottom = true; }

private:
    void OnEnable() override { RefreshScorll(); }
    void LateUpdate() override;

    IChatElement& GetItemObject(TypeChatTeam kind);
    IChatElement& AddItemEffect(IChatElement& row, bool addLastList);
    void Forget(const IChatElement& row);

    std::vector<Ref<IChatElement>> _listChatMessages;
    std::vector<Ref<IChatElement>> _chatItems;  // every row ever made
    bool _wantsBottom = false;
};

}  // namespace yumbo
