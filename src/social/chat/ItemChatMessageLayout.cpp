/*
 * Builds the widgets of a chat row according to its kind, once, when ChatList makes the row. A
 * text gets two bubbles, of which SetDataMessage shows one; a request gets a title, its buttons
 * and, for lives, a progress bar. Members that belong to another kind stay unbound, so calling
 * that kind's methods on the row would reach for widgets that are not there.
 */
#include "look/Kit.h"
#include "social/chat/ItemChatMessage.h"

namespace yumbo {
namespace {

// A word that is too long for the bubble is broken, and does not shrink the whole message.
void KeepLettersAtSize(Node& node) {
    auto& text = node.Require<look::Text>();
    TextStyle style = text.Style();
    // The style is a copy, so the change takes effect only when it is set back.
    style.minSize = 0;
    text.SetStyle(style);
}

}  // namespace

void LayOut(ItemChatMessage& row) {
    using namespace look;
    // Left free on the side away from the sender: before the player's own bubble and after another
    // member's.
    constexpr float kBubbleIndent = 110;
    constexpr float kSmallPrint = 30;

    // The bubble's parts are taken by reference, because Into has to fill the row's own members
    // and not a copy.
    const auto bubble = [](ItemChatMessage::Bubble& parts, Color nameInk, const Element& mark) {
        const Element head = Row(Label().FontSize(kCaptionSize).Tint(nameInk).Align(Start).Grow().Into(parts.title),
                                 Caption().FontSize(kSmallPrint).Into(parts.timeSend), mark);
        return Card(head.Gap(kSmallGap),
                    Paragraph().FontSize(44).Align(Start).FillWidth().Do(KeepLettersAtSize).Into(parts.message))
            .Gap(4)
            .Grow();
    };
    const auto request = [&row](const char* title) {
        return Column(Label().Into(row._name), Caption(title)).Gap(0).Align(Start).Grow();
    };
    // Bound to the row's method rather than to an action: the action is looked up at the press, so
    // this one binding serves whatever request the reused row shows later.
    const Callback<> yes = Bind(row, &ItemChatMessage::OnClickYesButton);

    Element layout;
    if (row._type == TypeChatTeam::Message) {
        const Element own = bubble(row._own, kGoodInk, {}).Background("ui/row_green");
        // The tap belongs to the whole bubble, not just to the small picture. The player's own
        // bubble has no such tap, so he cannot report himself.
        const Element other = bubble(row._other, Secondary.outline, Picture("social/report").Size(40).Opacity(0.6f))
                                  .Named("Report")
                                  .OnTap(Bind(row, &ItemChatMessage::OnRepordAbuseClick));
        // The block is the outer line with its indent, so switching it off leaves no gap for the
        // side that is not shown.
        layout = Column(Row(Space(kBubbleIndent), own).Gap(0).Into(row._own.block),
                        Row(other, Space(kBubbleIndent)).Gap(0).Into(row._other.block));
    } else if (row._type == TypeChatTeam::RequestLife) {
        const Element progress = Row(Caption("LifeReceived").FontSize(34),
                                     ProgressBar(Danger, Label().Into(row._textSlider)).Grow().Into(row._slider));
        layout = Card(Row(Picture("ui/heart").Size(116), request("RequestHeart"),
                          SmallButton(Primary, "Help", yes).Into(row._yesButton)),
                      progress)
                     .Gap(kSmallGap)
                     .Background("ui/row_white");
    } else {
        // Made in this branch because a request to join is the one kind with a second answer.
        const Callback<> no = Bind(row, &ItemChatMessage::OnClickNoButton);
        // Answering a request takes other words than a question does in some languages: 同意 and 拒绝, not 是 and 否.
        layout = Card(Row(request("MembershipRequest"),
                          SmallButton(Danger, "DeclineJoin", no).Named("No").Into(row._noButton),
                          SmallButton(Primary, "AcceptJoin", yes).Named("Yes").Into(row._yesButton))
                          .Gap(kSmallGap))
                     .Background("ui/row_blue");
    }
    BuildOn(row.GetNode(), layout);
}

}  // namespace yumbo
