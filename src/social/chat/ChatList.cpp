/*
 * Lists the chat's rows in reading order and draws them from a pool that keeps the rows it has
 * built. An added row is a switched-off one of the same kind, or a new one if none is free; it is
 * listed, moved to the matching place among its siblings and grown from nothing. Removal takes a
 * row off the list first, then switches its node off at once or after it has shrunk. An inactive
 * node is the mark of a free row, so a row that is still shrinking is not handed out.
 */
#include "social/chat/ChatList.h"

#include "engine/anim/Tween.h"

namespace yumbo {
namespace {

constexpr float kEffectSeconds = 0.3f;

// The tweens go first: a shrink left running could end after the row was handed out again, and
// switch it off under its new content.
void SwitchOff(Node& row) {
    Tween::KillAll(row);
    row.SetActive(false);
}

}  // namespace

ItemChatMessage& ChatList::AddRow(TypeChatTeam kind, bool addLastList) {
    // The kind must not be Join, for which GetItemObject builds a ChatNotification and this cast
    // would be wrong.
    return static_cast<ItemChatMessage&>(AddItemEffect(GetItemObject(kind), addLastList));
}

ChatNotification& ChatList::AddNotice(bool addLastList) {
    return static_cast<ChatNotification&>(AddItemEffect(GetItemObject(TypeChatTeam::Join), addLastList));
}

std::vector<Ref<ItemChatMessage>> ChatList::RowsOf(TypeChatTeam kind) const {
    std::vector<Ref<ItemChatMessage>> rows;
    for (const auto& row : _listChatMessages) {
        if (row->GetTypeChat() == kind) rows.emplace_back(dynamic_cast<ItemChatMessage&>(*row));
    }
    return rows;
}

std::vector<Ref<ItemChatMessage>> ChatList::RowsOf(TypeChatTeam kind, int64_t senderId) const {
    auto rows = RowsOf(kind);
    std::erase_if(rows, [senderId](const auto& row) { return row->SenderId() != senderId; });
    return rows;
}

void ChatList::DeleteItem(IChatElement& row) {
    Forget(row);
    SwitchOff(row.Transform());
}

void ChatList::RemoveItemEffect(IChatElement& row) {
    Forget(row);
    Node& node = row.Transform();
    Tween::KillAll(node);
    // A row removed while still growing is brought to full size, so that it shrinks from 1 like
    // the others.
    node.SetLocalScale(1);
    Tween::Scale(node, 0, kEffectSeconds).SetEase(Ease::Linear).OnComplete(Bind(node, [&node] {
        node.SetActive(false);
    }));
}

void ChatList::ClearList() {
    // Goes through the pool, not the list, because a shrinking row has already left the list but
    // is still on the screen.
    for (const auto& row : _chatItems) SwitchOff(row->Transform());
    _listChatMessages.clear();
    RefreshScorll();
}

void ChatList::LateUpdate() {
    // Reads and clears the flag in one step, so several requests within a frame scroll once.
    if (!std::exchange(_wantsBottom, false)) return;
    auto& scroll = GetNode().Require<ui::ScrollView>();
    scroll.StopMovement();
    scroll.SetVerticalNormalizedPosition(0);
}

IChatElement& ChatList::GetItemObject(TypeChatTeam kind) {
    for (const auto& row : _chatItems) {
        if (row->GetTypeChat() == kind && !row->Transform().ActiveSelf()) return *row;
    }
    const auto build = [kind](Node& node) {
        kind == TypeChatTeam::Join ? LayOut(node.Add<ChatNotification>()) : LayOut(node.Add<ItemChatMessage>(kind));
    };
    Node& content = GetNode().Require<ui::ScrollView>().Content().GetNode();
    return *_chatItems.emplace_back(Node::Instantiate("ChatRow", build, &content).Require<IChatElement>());
}

IChatElement& ChatList::AddItemEffect(IChatElement& row, bool addLastList) {
    _listChatMessages.emplace(addLastList ? _listChatMessages.end() : _listChatMessages.begin(), row);
    Node& node = row.Transform();
    addLastList ? node.SetAsLastSibling() : node.SetAsFirstSibling();
    node.SetActive(true);
    // A reused row may come back at scale 0 from its last removal, or at whatever scale a killed
    // tween left.
    node.SetLocalScale(0);
    Tween::Scale(node, 1, kEffectSeconds).SetEase(Ease::Linear);
    return row;
}

void ChatList::Forget(const IChatElement& row) {
    std::erase_if(_listChatMessages, [&row](const auto& listed) { return listed.Get() == &row; });
}

}  // namespace yumbo
