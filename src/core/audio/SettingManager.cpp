#include "audio/SettingManager.h"

#include <optional>

#include "StaticState.h"
#include "audio/AudioManager.h"
#include "audio/SettingStoData.h"
#include "log/ZLog.h"
#include "storage/CurrentUser.h"
#include "storage/LocalStorageKeys.h"
#include "storage/StorageManager.h"

namespace Velkgame::Core {
namespace {

struct SettingState {
    std::optional<SettingStoData> s_data;
    bool s_cacheIsSoundOn = false;
    bool s_cacheIsMusicOn = false;
    // While shelved the sources are silent for an advert, but the stored
    // record keeps the player's own switches: a process killed during the
    // advert must not come back with the player's music and sound off.
    bool s_shelved = false;
};

SettingState& State()
{
    static SettingState state;
    static const bool registered = [] {
        Engine::StaticState::Register([] { state = SettingState{}; });
        return true;
    }();
    (void)registered;
    return state;
}

constexpr std::string_view s_stoKey = LocalStorageKeys::SettingStoKey;

// The record as it is to be stored: the player's switches, not a shelving's.
SettingStoData StoredForm(const SettingStoData& data)
{
    SettingStoData stored = data;
    if (State().s_shelved) {
        stored.IsMusicOn = State().s_cacheIsMusicOn;
        stored.IsSoundOn = State().s_cacheIsSoundOn;
    }
    return stored;
}

}  // namespace

void SettingManager::Init()
{
    SettingState& state = State();
    std::optional<SettingStoData> loaded =
        StorageManager::LoadLocalDefault<SettingStoData>(CurrentUser::Id(), s_stoKey);
    const bool created = !loaded;
    state.s_data = loaded.value_or(SettingStoData{true, true, true});
    // A splash advert shelves the audio before the login loads the record;
    // what it must give back at its end are these switches.
    if (state.s_shelved) {
        state.s_cacheIsMusicOn = state.s_data->IsMusicOn;
        state.s_cacheIsSoundOn = state.s_data->IsSoundOn;
    }
    if (created) SaveData();
    ZLog::D(TAG, "LoadData = " + nlohmann::json(*state.s_data).dump());
    SetIsSoundOn(state.s_shelved ? false : state.s_data->IsSoundOn);
    SetIsMusicOn(state.s_shelved ? false : state.s_data->IsMusicOn);
}

bool SettingManager::IsLoaded() { return State().s_data.has_value(); }

bool SettingManager::IsMusicOn() { return !State().s_data || State().s_data->IsMusicOn; }

void SettingManager::SetIsMusicOn(bool value)
{
    if (!State().s_data) return;
    State().s_data->IsMusicOn = value;
    AudioManager::MusicSource2D()->SetMute(!value);
    SaveData();
}

bool SettingManager::IsSoundOn() { return !State().s_data || State().s_data->IsSoundOn; }

void SettingManager::SetIsSoundOn(bool value)
{
    if (!State().s_data) return;
    State().s_data->IsSoundOn = value;
    AudioManager::SoundSouce2D()->SetMute(!value);
    SaveData();
}

bool SettingManager::IsVibrateOn() { return !State().s_data || State().s_data->IsVibrateOn; }

void SettingManager::SetIsVibrateOn(bool value)
{
    if (!State().s_data) return;
    State().s_data->IsVibrateOn = value;
    SaveData();
}

bool SettingManager::IsAllAudioMute()
{
    const auto& data = State().s_data;
    return data && !data->IsMusicOn && !data->IsSoundOn;
}

void SettingManager::SetIsAllAudioMute(bool value)
{
    SetIsSoundOn(!value);
    SetIsMusicOn(!value);
}

void SettingManager::SaveData()
{
    ZLog::D(TAG, "SaveData");
    if (!State().s_data) return;
    StorageManager::SaveLocalDefault(CurrentUser::Id(), s_stoKey, StoredForm(*State().s_data));
}

void SettingManager::ShelveAudioSettingsAndMute()
{
    SettingState& state = State();
    // A second shelving keeps what the first remembered: the player's switches.
    if (!state.s_shelved) {
        state.s_cacheIsMusicOn = IsMusicOn();
        state.s_cacheIsSoundOn = IsSoundOn();
        state.s_shelved = true;
    }
    SetIsSoundOn(false);
    SetIsMusicOn(false);
}

void SettingManager::UnShelveAudioSettings()
{
    State().s_shelved = false;
    SetIsMusicOn(State().s_cacheIsMusicOn);
    SetIsSoundOn(State().s_cacheIsSoundOn);
}

}  // namespace Velkgame::Core
