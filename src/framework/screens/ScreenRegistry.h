#pragma once

// Each feature declares its screens from its registration function, so there is no shared list:
//
//     RegisterScreen<QuitScreen>("QuitGameUIScreen", LayOut);

#include <functional>
#include <string>
#include <type_traits>

#include "engine/scene/Node.h"
#include "framework/screens/FSUIManagementConfig.h"
#include "framework/screens/FUIElement.h"

namespace yumbo {

// A plain function, so that the right overload of `LayOut` is chosen by the screen's class.
template <class TScreen>
using ScreenLayout = std::type_identity_t<void (*)(TScreen&)>;

template <class TScreen>
FSUIManagementConfig::Template ScreenTemplate(ScreenLayout<TScreen> layOut, float scaleFactor) {
    return [=](Node& node) -> FUIElement& {
        auto& screen = node.template Add<TScreen>();
        screen.SetScaleFactor(scaleFactor);
        layOut(screen);
        return screen;
    };
}

template <class TScreen>
void RegisterScreen(std::string name, ScreenLayout<TScreen> layOut,
                    float scaleFactor = FUIElement::kDefaultScaleFactor) {
    FSUIManagementConfig::Current().Add(std::move(name), ScreenTemplate<TScreen>(layOut, scaleFactor));
}

// The overlay on the main canvas's foreground layer. The back key does nothing until it exists.
template <class TScreen>
void RegisterTutorialScreen(ScreenLayout<TScreen> layOut) {
    FSUIManagementConfig::Current().tutorial = ScreenTemplate<TScreen>(layOut, FUIElement::kDefaultScaleFactor);
}

}  // namespace yumbo
