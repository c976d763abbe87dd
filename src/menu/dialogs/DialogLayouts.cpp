/*
 * Builds the node trees of the dialogs and the two waiting screens, and registers each under its
 * screen name. Into stores the built parts in the screen's private fields, which is why the
 * dialogs declare their LayOut a friend. The Init and Setup methods later write texts into those
 * fields, and the handlers bound here lead back into the screen. A field the screen uses must
 * therefore be filled by its layout.
 */
#include "engine/anim/Animation.h"
#include "framework/screens/ScreenRegistry.h"
#include "gameflow/loading/HoppingCubes.h"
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
constexpr float kCubeSize = 120;

// Gives the four popups pictures of one height. The element can still be chained, as the
// connection popup does with Into and Hidden.
Element Illustration(std::string sprite) { return Picture(std::move(sprite)).Height(280).With<Breathe>(0.02f); }

}  // namespace

// The button starts without words because Init supplies them. It is stored twice, once as the
// button to switch on and off and once as its text.
void LayOut(DialogScreen& screen) {
    Popup(screen, {.titleLabel = &screen._title},
          Column(Illustration("dialogs/announcer"), Paragraph().Into(screen._message)),
          Button(Primary, Words(), Bind(screen, &DialogScreen::OnCancelButtonClick))
              .Named("Continue")
              .Into(screen._continueButton)
              .Into(screen._textButtonContinue));
}

void LayOut(MessageYesNoScreen& screen) {
    // Shared by the No button and the close button, so both give the same answer. OnNo plays its
    // own sound, so both are declared silent.
    const auto onNo = Bind(screen, &MessageYesNoScreen::OnNo);
    const auto answer = [&](const Tone& tone, Callback<> action, Ref<Text>& label) {
        return Button(tone, Words(), action).Grow().Into(screen._buttons).Into(label);
    };
    Ref<Node> close;
    Popup(screen, {.onClose = onNo, .silentClose = true, .titleLabel = &screen._title, .closeButton = &close},
          Column(Illustration("dialogs/wonderer"), Paragraph().Into(screen._message)),
          Row(answer(Danger, onNo, screen._textButtonNo).Named("No").Silent(),
              answer(Primary, Bind(screen, &MessageYesNoScreen::OnYes), screen._textButtonYes).Named("Yes")));
    // The popup makes the close button itself, so it can be added only after Popup has filled the
    // reference. Without it, Answer would leave that button active while it switches off Yes and
    // No.
    screen._buttons.push_back(close->Require<ui::Button>());
}

// The text field and the button submit through the same OnSubmit, which reads the field itself;
// the string handed over by the field is dropped. The button is silent because OnSubmit plays the
// click, and only once the text has passed the check.
void LayOut(InputPopupScreen& screen) {
    Popup(screen,
          {.onClose = Bind(screen, &InputPopupScreen::OnCancelButtonClick),
           .silentClose = true,
           .titleLabel = &screen._title},
          Column(Illustration("dialogs/writer"), Paragraph().Into(screen._message),
                 TextField({.placeholder = "TypeHere",
                            .limit = kLongestInput,
                            .first = true,
                            .onSubmit = Bind(screen, [&screen](std::string) { screen.OnSubmit(); })})
                     .Named("Input")
                     .Into(screen._inputField)),
          Button(Primary, "Ok", Bind(screen, &InputPopupScreen::OnSubmit))
              .Named("Submit")
              .Silent()
              .Into(screen._submitButton));
}

// Both pictures are built here and Init shows one of them. Until then the layout stands for the
// failed case, with the success picture hidden.
void LayOut(InternetConnectionScreen& screen) {
    Ref<Node> close;
    Popup(screen,
          {.title = "NoConnection",
           .onClose = Bind(screen, &InternetConnectionScreen::OnBack),
           .silentClose = true,
           .titleLabel = &screen._title,
           .closeButton = &close},
          Column(Illustration("dialogs/online").Into(screen._successPicture).Hidden(),
                 Illustration("ui/offline").Into(screen._failedPicture),
                 Paragraph("CheckYourConnection").Into(screen._message)),
          Button(Primary, "Continue", Bind(screen, &InternetConnectionScreen::OnContinue)).Into(screen._buttons));
    // Leave and OnEnter switch everything in this list, so the popup's own close button has to
    // join it.
    screen._buttons.push_back(close->Require<ui::Button>());
}

// It eases in late, so that a quick answer causes no flash.
void LayOut(WaitScreen& screen) {
    Screen(screen, Element("Shield").Cover().BlocksTaps(),
           Column(HoppingCubes(kCubeSize), Label("PleaseWait"))
               .Hug()
               .Background("ui/pill")
               .Pad({70, 24, 70, 44})
               .With<Appear>(0.15f));
}

// Keeps no references and has no button, so nothing on it changes after it is built.
void LayOut(RefreshScreen& screen) {
    Screen(screen, Veil(kPageColor), Scenery("ui/page"),
           Column(Stack(Rays(800), Picture("dialogs/online").Height(420).With<Breathe>()),
                  Paragraph("LetgetRefreshAndgetback").FontSize(kHeadingSize), HoppingCubes(kCubeSize))
               .Gap(60)
               .Pad(90, 0));
}

// LayOut stands for six overloads; the screen type given to RegisterScreen decides which one is
// taken.
void RegisterDialogs() {
    RegisterScreen<DialogScreen>(DialogScreen::ScreenName, LayOut);
    RegisterScreen<MessageYesNoScreen>(MessageYesNoScreen::ScreenName, LayOut);
    RegisterScreen<InputPopupScreen>(InputPopupScreen::ScreenName, LayOut);
    RegisterScreen<InternetConnectionScreen>(InternetConnectionScreen::ScreenName, LayOut);
    RegisterScreen<WaitScreen>(WaitScreen::ScreenName, LayOut);
    RegisterScreen<RefreshScreen>(RefreshScreen::ScreenName, LayOut);
}

}  // namespace yumbo
