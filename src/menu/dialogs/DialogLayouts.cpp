#include "engine/anim/Animation.h"
#include "framework/screens/ScreenRegistry.h"
#include "look/Kit.h"
#include "look/Motions.h"
#include "look/PressFeedback.h"
#include "menu/dialogs/DialogScreen.h"
#include "menu/dialogs/InputPopupScreen.h"
#include "menu/dialogs/InternetConnectionScreen.h"
#include "menu/dialogs/MessageYesNoScreen.h"
#include "menu/dialogs/Overlays.h"

namespace yumbo {

using namespace look;

namespace {

constexpr int kLongestInput = 40;

Element Illustration(std::string sprite) { return Picture(std::move(sprite)).Height(280).With<Breathe>(0.02f); }

// Silences a popup's close button, whose action chooses the sound.
ui::Button& Silenced(Node& closeButton) {
    closeButton.Require<PressFeedback>().SetSilent(true);
    return closeButton.Require<ui::Button>();
}

// Three cubes that hop in turn.
Element HoppingCubes() {
    static constexpr const char* kCubes[] = {"board/cube_red", "board/cube_yellow", "board/cube_green"};
    std::vector<Element> cubes;
    for (const char* sprite : kCubes) cubes.push_back(Picture(sprite).Size(120));
    return Row(cubes).Hug().Pad({0, 80, 0, 0}).Do([](Node& row) {
        Clip hop = Clip("Hop").Loop().Lasts(1);
        for (int i = 0; i < row.ChildCount(); ++i) hop.Hop(row.Child(i), 70, 0.16f * static_cast<float>(i), 0.45f);
        row.Add<Animation>().Autoplay(std::move(hop));
    });
}

}  // namespace

void LayOut(DialogScreen& screen) {
    Popup(screen, {.titleLabel = &screen._title},
          Column(Illustration("dialogs/announcer"), Paragraph().Into(screen._message)),
          Button(Primary, Words(), Bind(screen, &DialogScreen::OnCancelButtonClick))
              .Named("Continue")
              .Into(screen._continueButton)
              .Into(screen._textButtonContinue));
}

void LayOut(MessageYesNoScreen& screen) {
    const auto onNo = Bind(screen, &MessageYesNoScreen::OnNo);
    const auto answer = [&](const Tone& tone, Callback<> action, Ref<Text>& label) {
        return Button(tone, Words(), action).Grow().Into(screen._buttons).Into(label);
    };
    Ref<Node> close;
    Popup(screen, {.onClose = onNo, .titleLabel = &screen._title, .closeButton = &close},
          Column(Illustration("dialogs/wonderer"), Paragraph().Into(screen._message)),
          Row(answer(Danger, onNo, screen._textButtonNo).Named("No").Silent(),
              answer(Primary, Bind(screen, &MessageYesNoScreen::OnYes), screen._textButtonYes).Named("Yes")));
    screen._buttons.push_back(Silenced(*close));
}

void LayOut(InputPopupScreen& screen) {
    Ref<Node> close;
    Popup(screen,
          {.onClose = Bind(screen, &InputPopupScreen::OnCancelButtonClick),
           .titleLabel = &screen._title,
           .closeButton = &close},
          Column(Illustration("dialogs/writer"), Paragraph().Into(screen._message),
                 TextField({.placeholder = "TypeHere",
                            .limit = kLongestInput,
                            .onSubmit = Bind(screen, [&screen](std::string) { screen.OnSubmit(); })})
                     .Named("Input")
                     .Into(screen._inputField)),
          Button(Primary, "Ok", Bind(screen, &InputPopupScreen::OnSubmit))
              .Named("Submit")
              .Silent()
              .Into(screen._submitButton));
    Silenced(*close);
}

void LayOut(InternetConnectionScreen& screen) {
    Ref<Node> close;
    Popup(screen,
          {.title = "NoConnection",
           .onClose = Bind(screen, &InternetConnectionScreen::OnBack),
           .titleLabel = &screen._title,
           .closeButton = &close},
          Column(Illustration("dialogs/online").Into(screen._successPicture).Hidden(),
                 Illustration("ui/offline").Into(screen._failedPicture),
                 Paragraph("CheckYourConnection").Into(screen._message)),
          Button(Primary, "Continue", Bind(screen, &InternetConnectionScreen::OnContinue)).Into(screen._buttons));
    screen._buttons.push_back(Silenced(*close));
}

// It eases in late, so that a quick answer causes no flash.
void LayOut(WaitScreen& screen) {
    Screen(screen, Element("Shield").Cover().BlocksTaps(),
           Column(HoppingCubes(), Label("PleaseWait"))
               .Hug()
               .Background("ui/pill")
               .Pad({70, 24, 70, 44})
               .With<Appear>(0.15f));
}

void LayOut(RefreshScreen& screen) {
    Screen(screen, Veil(kPageColor), Scenery("ui/page"),
           Column(Stack(Rays(800), Picture("dialogs/online").Height(420).With<Breathe>()),
                  Paragraph("LetgetRefreshAndgetback").FontSize(kHeadingSize), HoppingCubes())
               .Gap(60)
               .Pad(90, 0));
}

void RegisterDialogs() {
    RegisterScreen<DialogScreen>(DialogScreen::ScreenName, LayOut);
    RegisterScreen<MessageYesNoScreen>(MessageYesNoScreen::ScreenName, LayOut);
    RegisterScreen<InputPopupScreen>(InputPopupScreen::ScreenName, LayOut);
    RegisterScreen<InternetConnectionScreen>(InternetConnectionScreen::ScreenName, LayOut);
    RegisterScreen<WaitScreen>(WaitScreen::ScreenName, LayOut);
    RegisterScreen<RefreshScreen>(RefreshScreen::ScreenName, LayOut);
}

}  // namespace yumbo
