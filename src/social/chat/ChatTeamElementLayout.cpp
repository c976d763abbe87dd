/*
 * Builds the chat's widgets and ties them to the members through which ChatTeamElement works.
 * Those members are used without a check, so this has to run before Initialization.
 */
#include "social/chat/ChatTeamElement.h"
#include "social/common/SocialKit.h"

namespace yumbo {

void LayOut(ChatTeamElement& chat) {
    using namespace look;
    using namespace social;

    const Element rows = Column(ScrollList().With<ChatList>().Into(chat._list),
                                EmptyState("social/friends", "ChatEmpty", "ChatEmptyHint").Into(chat._emptyHint),
                                EmptyState("social/muted", "ChatBanned", "ChatBannedHint").Into(chat._banScreen),
                                BusyCircle().Into(chat._refreshCircle));
    // The keyboard's submit and the send button end in the same SendingMessage. The button reads
    // the field when it is tapped, not when the layout is built.
    const Element input =
        Row(TextField({.placeholder = "ChatField",
                       .first = true,
                       .keepsKeyboard = true,
                       .onSubmit = Bind(chat, &ChatTeamElement::SendingMessage)})
                .Grow()
                .Into(chat._inputChat),
            IconButton(Secondary, "ui/send", Bind(chat, [&chat] { chat.SendingMessage(chat._inputChat->Text()); })));
    // The list area takes the height left over. The input is bound as a whole line, so that
    // SetBanScreen hides the field and its button together.
    BuildOn(chat.GetNode(),
            Column(TeamBanner(chat._spriteTeam, chat._nameTeam, "ui/chat", chat._countOnline, Part(chat._ask)),
                   rows.Grow(), input.Gap(kSmallGap).Into(chat._inputLine))
                .Gap(kSmallGap));
}

}  // namespace yumbo
