// The notices and general dialogs as the social pages use them. Parameters called `key` are text keys.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Task.h"
#include "menu/api/IMainMenuManagement.h"
#include "menu/dialogs/Notify.h"
#include "menu/home/RequireServer.h"

namespace yumbo::social {

using yumbo::Notify;
using yumbo::Refuse;
Task<> ShowSuccess(std::string titleKey, std::string messageKey);
// `message` is translated already.
Task<> AskYesOrNo(std::string titleKey, std::string message, Callback<> onYes);

// A text as it is written in the table, for dialogs, which shape their message themselves.
std::string Unshaped(std::string_view key);
// Two shaped pieces side by side, the first where reading begins.
std::string InReadingOrder(std::string_view first, std::string_view second, std::string_view separator = " ");
// A player's shaped name and what they did. Japanese and Korean facts begin with the polite suffix that the name takes
// (さん, 님), which follows it without a blank.
std::string NameAndFact(std::string_view name, std::string_view fact);
// Another player's name, fit to go into a text that is read as markup.
std::string WithoutTags(std::string_view name);

// These say why the server refused.
void ExplainJoinFailure(HttpStatusCode code);
void ExplainNameFailure(HttpStatusCode code);

}  // namespace yumbo::social
