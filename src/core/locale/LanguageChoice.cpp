/*
 * Keeps the inputs recorded at start (system locales, host language, forced language and size) and
 * resolves them, together with the player's record, into what is shown. The setters only record;
 * nothing on screen changes until Apply runs. ChooseForPlayer and ChooseLargeText write to the
 * record first and then call Apply themselves.
 */
#include "locale/LanguageChoice.h"

#include "StaticState.h"
#include "Strings.h"
#include "feel/PlayFeel.h"
#include "log/ZLog.h"
#include "widgets/TextScale.h"

namespace Velkgame::Core {
namespace {

struct ChoiceState {
    std::vector<std::string> systemLocales;
    std::string hostLanguage;
    std::string forced;
    bool forcedLarge = false;
};

ChoiceState& State()
{
    static ChoiceState state;
    // Runs once, on the first use of the state; a reset puts every input back to its empty
    // default.
    [[maybe_unused]] static const bool registered =
        (Engine::StaticState::Register([] { state = ChoiceState{}; }), true);
    return state;
}

}  // namespace

void LanguageChoice::SetSystemLocales(std::vector<std::string> locales) { State().systemLocales = std::move(locales); }

void LanguageChoice::SetHostLanguage(std::string_view locale)
{
    // When Pick finds no match this stores an empty string, which also wipes an earlier host
    // language and lets Chosen go on to the system's locales.
    State().hostLanguage = Engine::Strings::Pick({std::string(locale)});
    if (State().hostLanguage.empty() && !locale.empty())
        ZLog::D(TAG, "the host's language " + std::string(locale) + " is not shipped");
}

void LanguageChoice::SetForced(std::string_view language, bool largeText)
{
    State().forced = std::string(language);
    State().forcedLarge = largeText;
}

std::string LanguageChoice::Chosen()
{
    const ChoiceState& s = State();
    // Returned without checking for a string file, unlike the player's language below; Apply logs
    // the error when SetLanguage refuses it.
    if (!s.forced.empty()) return s.forced;
    if (std::string own = PlayFeel::Language(); !own.empty() && Engine::Strings::Has(own)) return own;
    if (!s.hostLanguage.empty()) return s.hostLanguage;
    if (std::string system = Engine::Strings::Pick(s.systemLocales); !system.empty()) return system;
    return std::string(Engine::Strings::Source);
}

bool LanguageChoice::Apply()
{
    // Both readings must come before the changes below, since the result compares them with the
    // state afterwards.
    const auto version = Engine::Strings::Version();
    const float scale = Engine::UI::TextScale::Factor();
    const std::string language = Chosen();
    if (!Engine::Strings::SetLanguage(language))
        ZLog::E(TAG, "language " + language + " has no string file; showing " + std::string(Engine::Strings::Source));
    Engine::UI::TextScale::SetLarge(State().forcedLarge || PlayFeel::IsLargeText());
    return version != Engine::Strings::Version() || scale != Engine::UI::TextScale::Factor();
}

bool LanguageChoice::ChooseForPlayer(std::string_view language)
{
    PlayFeel::SetLanguage(language);
    // The player's choice outranks a language forced at start from now on.
    State().forced.clear();
    State().forcedLarge = false;
    return Apply();
}

bool LanguageChoice::ChooseLargeText(bool large)
{
    PlayFeel::SetIsLargeText(large);
    return Apply();
}

}  // namespace Velkgame::Core
