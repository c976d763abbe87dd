// The settings screen and the small screens that belong with it.
#include "engine/text/Markup.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/ScreenRegistry.h"
#include "look/Kit.h"
#include "menu/settings/PrivacySettingsScreen.h"
#include "menu/settings/QuitMainMenuScreen.h"
#include "menu/settings/SelectLanguageScreen.h"
#include "menu/settings/SettingMainMenuScreen.h"
#include "player/api/ILocalizeDetect.h"

namespace yumbo {
namespace {

using namespace look;

// The height of one row plus the gap below it. The list shows 6.5 of these, 1131 units, so a row
// is cut at the lower edge and the player can see that there is more.
constexpr float kLanguageRowPitch = 174;
// One width for all the row buttons, so that they line up whatever their captions say.
constexpr float kRowButtonWidth = 270;

// Growing shares the width evenly among neighbours, and the limit keeps a long translation from
// widening its column.
Element Captioned(const Element& control, Words caption) {
    return Column(control, Caption(caption).MaxWidth(220)).Gap(4).Grow();
}

// A title over a line of detail, with a button at the end.
Element SettingRow(Words title, const Element& detail, const Element& button) {
    // The texts grow into whatever the fixed-width button leaves over.
    return Slot(Row(Column(Label(title).Align(Start), detail.Align(Start)).Align(Start).Gap(0).Grow(),
                    button.Width(kRowButtonWidth)))
        .Pad({kGap, 16, 16, 10})
        .FillWidth();
}

Element IconAndLabel(const char* icon, Words words) { return Row(Picture(icon).Size(60), Label(words)).Gap(kSmallGap); }

}  // namespace

// Builds the settings popup and, through Into, fills the private fields that OnEnter and the
// handlers use. It therefore has to run before the screen is first entered.
void LayOut(SettingMainMenuScreen& screen) {
    using Self = SettingMainMenuScreen;
    const auto on = [&screen](auto method) { return Bind(screen, method); };
    // What is collected here is what SetInteractable switches on and off together. The social
    // button is left out, since its own handler and PaintSocialButton control it.
    auto& controls = screen._controls;

    // The two mute switches are silent because their handlers play the click themselves, and the
    // one for sound effects must not click when it mutes.
    const Element switches = Row(
        Captioned(MuteToggle("ui/music", on(&Self::OnMusicToggle))
                      .Named("Music")
                      .Silent()
                      .Into(screen._musicToggle)
                      .Into(controls),
                  "SettingsMusic"),
        Captioned(MuteToggle("ui/sound", on(&Self::OnSoundFxToggle))
                      .Named("Sound")
                      .Silent()
                      .Into(screen._soundFxToggle)
                      .Into(controls),
                  "SettingsSound"),
        Captioned(IconButton(Secondary, "ui/globe", on(&Self::OnLanguageChangeClick)).Named("Language").Into(controls),
                  "SettingsLanguage"));
    // The caption starts empty; OnEnter fills in the player's name.
    const Element name =
        SettingRow("SettingsName", Caption().Into(screen._playerName),
                   SmallButton(Secondary, "Change", on(&Self::OnChangeNameClick)).Named("ChangeName").Into(controls));
    // The caption is only a starting value. OnEnter changes it to "Logout" for a player who has
    // login info, through the text kept here.
    const Element account = SettingRow("SettingsAccount", Caption("SettingsAccountHint"),
                                       SmallButton(Primary, Self::LOGIN_TEXT, on(&Self::OnLogButtonClick))
                                           .Named("Account")
                                           .Into(screen._connectButtonText)
                                           .Into(controls));
    // Keeps both the button and its text, because PaintSocialButton enables the one and rewrites
    // the other.
    const Element social = SettingRow("SettingsSocial", Caption("SettingsSocialHint"),
                                      SmallButton(Special, Self::LOGIN_TEXT, on(&Self::OnSocialButtonClick))
                                          .Named("Social")
                                          .Into(screen._socialButton)
                                          .Into(screen._socialButtonText));
    const Element footer =
        Row(SmallButton(Warm, IconAndLabel("ui/mail", "SupportTitle"), on(&Self::OnSupport))
                .Named("Support")
                .Grow()
                .Into(controls),
            SmallButton(Teal, IconAndLabel("ui/lock", "PrivacyTitle"), on(&Self::OnPrivacySettingsClick))
                .Named("Privacy")
                .Grow()
                .Into(controls));

    // Popup makes the close button itself and hands it back through this pointer, so it can be
    // read only after that call.
    Ref<Node> close;
    // The close is silent because OnClose plays its own sound. The name row is kept so that
    // OnEnter can hide it for a player without a name.
    Popup(screen, {.title = "SettingsTitle", .onClose = on(&Self::OnClose), .silentClose = true, .closeButton = &close},
          Column(Picture("vignettes/settings"), switches, name.Into(screen._nameRow), account, social), footer);
    controls.emplace_back(close->Require<ui::Control>());
}

void LayOut(PrivacySettingsScreen& screen) {
    using Self = PrivacySettingsScreen;
    // OnClose plays no sound here, so silentClose is not set, unlike on the other screens in this
    // file.
    Popup(screen, {.title = "PrivacyTitle", .onClose = Bind(screen, &Self::OnClose), .silentBackKey = true},
          Column(Picture("vignettes/privacy"), Paragraph("PrivacyMessage"),
                 SmallButton(Teal, "PrivacyPolicy", Bind(screen, &Self::OnPrivacyClick)).FillWidth(),
                 SmallButton(Secondary, "TermsOfService", Bind(screen, &Self::OnPolicyClick)).FillWidth()));
}

void LayOut(QuitMainMenuScreen& screen) {
    // The close button and the stay button share this handler. It plays the closing sound, as
    // OnQuit does for the other button, which is why all three are silent.
    const auto stay = Bind(screen, &QuitMainMenuScreen::OnCloseScreen);
    Popup(screen, {.title = "QuitAppTitle", .onClose = stay, .silentClose = true},
          Column(Picture("vignettes/goodbye"), Paragraph("QuitAppMessage")),
          Row(Button(Danger, "Quit", Bind(screen, &QuitMainMenuScreen::OnQuit)).Silent().Grow(),
              Button(Primary, "QuitAppStay", stay).Silent().Grow()));
}

void LayOut(SelectLanguageScreen& screen) {
    std::vector<Element> rows;
    for (const LanguageType language : kAllLanguages) {
        // The enum value is the index, just as in MarkCurrentLanguage, so each value must be below
        // kLanguageCount. The array has a fixed size and belongs to the screen, so the fields
        // filled here stay in place.
        LanguageItem& row = screen._rows[static_cast<size_t>(language)];
        // Plain words are shaped by their own script, whichever language is current; a name's marks are dropped.
        const Words name = Plain(WithoutMarkup(Service<ILocalizeDetect>().GetTermTranslation("LanguageID", language)));
        // The language is captured by value, because the loop variable is gone by the time of a
        // tap. The card's background and the tick are what MarkCurrentLanguage repaints.
        rows.push_back(Card(Heading(name), Picture("ui/tick").Size(84).At(Right, {-kMargin, 8}).Into(row.tick))
                           .Named(std::string(EnumName(language)))
                           .Height(kLanguageRowPitch - kSmallGap)
                           .OnTap(Bind(screen, [&screen, language] { screen.OnSelectLanguage(language); }))
                           .Into(row.background));
    }

    Ref<Node> close;
    Popup(screen,
          {.title = "SettingsLanguage",
           .onClose = Bind(screen, &SelectLanguageScreen::OnClose),
           .silentClose = true,
           .card = false,
           .closeButton = &close},
          Column(Picture("vignettes/languages"), Well(ScrollList(rows).Height(6.5f * kLanguageRowPitch))));
    // Kept as a button, since OnClose disables it and OnEnter enables it.
    screen._closeButton = close->Require<ui::Button>();
}

void RegisterSettingsScreens() {
    // LayOut is overloaded, and the screen type given in each call selects the version that fits.
    RegisterScreen<SettingMainMenuScreen>(SettingMainMenuScreen::SCREEN_NAME, LayOut);
    RegisterScreen<PrivacySettingsScreen>(PrivacySettingsScreen::SCREEN_NAME, LayOut);
    RegisterScreen<QuitMainMenuScreen>(QuitMainMenuScreen::NAME_SCREEN, LayOut);
    RegisterScreen<SelectLanguageScreen>(SelectLanguageScreen::NAME_SCREEN, LayOut);
}

}  // namespace yumbo
