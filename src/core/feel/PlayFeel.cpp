/*
 * Answers every getter from one cached record and writes it back when a setter really changes a
 * value. Both go through Data, which compares the cached user id with the current one and reloads
 * on a mismatch, so no caller has to announce a login. Setters then reach Save, which relies on
 * Data having filled the cache.
 */
#include "feel/PlayFeel.h"

#include <optional>
#include <string>

#include "StaticState.h"
#include "feel/PlayFeelStoData.h"
#include "storage/CurrentUser.h"
#include "storage/LocalStorageKeys.h"
#include "storage/StorageManager.h"

namespace Velkgame::Core {
namespace {

struct FeelState {
    // The id the record was loaded for, which is also the id Save writes under.
    std::string userId;
    std::optional<PlayFeelStoData> data;
};

FeelState& State()
{
    static FeelState state;
    [[maybe_unused]] static const bool registered = (Engine::StaticState::Register([] { state = FeelState{}; }), true);
    return state;
}

// The current user's record, loaded when first asked for that user.
PlayFeelStoData& Data()
{
    FeelState& state = State();
    const std::string userId = CurrentUser::Id();
    if (!state.data || state.userId != userId) {
        state.userId = userId;
        // With an empty id storage is not asked; the defaults below stand in, and changes to them
        // last until the user changes or the statics are reset.
        state.data = userId.empty()
                         ? std::nullopt
                         : StorageManager::LoadLocalDefault<PlayFeelStoData>(userId, LocalStorageKeys::PlayFeelStoKey);
        if (!state.data) state.data = PlayFeelStoData{};
    }
    return *state.data;
}

void Save()
{
    if (!State().userId.empty())
        StorageManager::SaveLocalDefault(State().userId, LocalStorageKeys::PlayFeelStoKey, *State().data);
}

template <bool PlayFeelStoData::*Flag>
void Set(bool value)
{
    PlayFeelStoData& data = Data();
    // An unchanged value skips the save, so repeating SetBuyGuideDone costs no write.
    if (data.*Flag == value) return;
    data.*Flag = value;
    Save();
}

}  // namespace

bool PlayFeel::IsReducedMotion() { return Data().IsReducedMotion; }
void PlayFeel::SetIsReducedMotion(bool value) { Set<&PlayFeelStoData::IsReducedMotion>(value); }
bool PlayFeel::IsBuyGuideDone() { return Data().IsBuyGuideDone; }
void PlayFeel::SetBuyGuideDone() { Set<&PlayFeelStoData::IsBuyGuideDone>(true); }
bool PlayFeel::IsMergeGuideDone() { return Data().IsMergeGuideDone; }
void PlayFeel::SetMergeGuideDone() { Set<&PlayFeelStoData::IsMergeGuideDone>(true); }
bool PlayFeel::IsLargeText() { return Data().IsLargeText; }
void PlayFeel::SetIsLargeText(bool value) { Set<&PlayFeelStoData::IsLargeText>(value); }
std::string PlayFeel::Language() { return Data().Language; }

void PlayFeel::SetLanguage(std::string_view language)
{
    PlayFeelStoData& data = Data();
    if (data.Language == language) return;
    data.Language = std::string(language);
    Save();
}

}  // namespace Velkgame::Core
