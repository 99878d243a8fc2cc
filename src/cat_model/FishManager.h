// The fish account: the fish the player has and the fish ever credited,
// stored per user as "Gold". A process-wide singleton; the user id is taken
// once, at creation. Every change publishes FishDataChangeEvent.
//
// Spending writes the record at once. Gains are written by a frame check at
// most every SaveIntervalSeconds of play while they keep coming, and when
// the game goes to the background or quits, so a session's earnings reach
// storage without a write per fish unit.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "FishStoData.h"
#include "GameLoop.h"
#include "events/FishEvents.h"
#include "storage/SavePolicy.h"

namespace Engine {
class FrameSystem;
}

namespace Velkgame::Cat {

class FishManager {
public:
    using FishStoData = Cat::FishStoData;
    using FishDataChangeEvent = Core::FishDataChangeEvent;

    static constexpr std::string_view TAG = "[FishManager]";
    static constexpr double SaveIntervalSeconds = Core::SavePolicy::IdleSaveSeconds;

    static FishManager& Instance();
    ~FishManager();
    FishManager(const FishManager&) = delete;
    FishManager& operator=(const FishManager&) = delete;

    // The record. Before LoadData it loads on demand only for a board
    // scene opened without the start-up object; otherwise reaching it first
    // is a programming error (std::logic_error).
    FishStoData& Data();

    // Loads the record, or starts a new one with Fish_Init_Num in both
    // fields (written with the next save, at the latest when the game goes
    // to the background or quits). Gains not yet written are saved first,
    // so a reload never drops them.
    // Writes pending gains under the id they belong to, then loads the
    // current user's balance.
    void LoadData();
    bool IsLoaded() const { return _data.has_value(); }
    void SaveData();
    void NotifyEvent() const;

    // Integer amounts convert exactly; one overload serves them all.
    void IncreaseNum(double val);
    // No lower bound: the balance may go below 0. Writes the record.
    void DecreaseNum(double val);
    bool HasNum(double val) { return Data().Num >= val; }
    bool HasAccNum(double val) { return Data().Acc >= val; }
    double FishNum() { return Data().Num; }
    double FishAccNum() { return Data().Acc; }
    std::string FishText();

    // True while a gain has not been written yet.
    bool HasUnsavedChanges() const { return _unsaved; }

private:
    class SaveTimer;

    FishManager();
    // The suspend hook: writes the loaded record, if a manager exists.
    static void SaveOnSuspend();

    std::string _userId;
    std::optional<FishStoData> _data;
    bool _unsaved = false;
    double _secondsSinceSave = 0;
    std::unique_ptr<SaveTimer> _saveTimer;
    Engine::GameLoop::SuspendHandlerId _suspendHandler = 0;
};

}  // namespace Velkgame::Cat
