// The one dialog through which stand-ins speak to the player, in place of the outside world's own.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/screens/FUIElement.h"
#include "look/Words.h"

namespace yumbo {

struct StandInQuestion {
    // Text keys.
    std::string title;
    std::string message;
    // A text of the game, or what is quoted as the world outside would show it (look::Plain).
    look::Words quotation{};
    std::vector<std::string> answers;  // the first is the way forward
    // Whether the way forward pays: it then takes no tap of a run that began before the dialog came in.
    bool pays = false;
};

// The index of the answer chosen; nothing when the dialog was closed.
Task<std::optional<int>> AskPlayer(StandInQuestion question);

class StandInDialog final : public FUIElement {
public:
    static constexpr const char* ScreenName = "StandInDialog";

    Task<std::optional<int>> Ask(const StandInQuestion& question);
    void OnCancelButtonClick() override { Answer(std::nullopt); }

private:
    void OnDisable() override;
    void Answer(std::optional<int> answer);

    Promise<std::optional<int>> _answer;
};

}  // namespace yumbo
