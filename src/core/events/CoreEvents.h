// The game's top-level change events, none with a payload. Each is published
// with its NotifyEvent by the model that changed; screens refresh on them.
#pragma once

#include "events/SharedEvent.h"

namespace Velkgame::Core {

// Sound settings changed. Nothing in the game publishes or subscribes it.
class AudioChangeEvent final : public SharedEvent<AudioChangeEvent> {};

// The daily cash lottery's award was requested.
class CashLotteryUpdateEvent final : public SharedEvent<CashLotteryUpdateEvent> {};

// Deposit points were exchanged or increased.
class DepositPointUpdateEvent final : public SharedEvent<DepositPointUpdateEvent> {};

// Draw points changed, or a draw-point collect animation ended.
class DrawPointUpdateEvent final : public SharedEvent<DrawPointUpdateEvent> {};

// A game-task counter was updated or a task submitted.
class GameTaskUpdateEvent final : public SharedEvent<GameTaskUpdateEvent> {};

// The lucky wheel changed. Subscribed by its button; nothing publishes it.
class LuckyWheelUpdateEvent final : public SharedEvent<LuckyWheelUpdateEvent> {};

// Lucky red packets increased, decreased or were notified; only the shared
// instance exists.
class MissionRPEvent final : public SharedEvent<MissionRPEvent> {
    friend class SharedEvent<MissionRPEvent>;
    MissionRPEvent() = default;
};

// The language or the text size changed: what the code wrote into labels
// outside the screens (the board's bars) is written again.
class TextsChangedEvent final : public SharedEvent<TextsChangedEvent> {};

// Red points changed, or a red-point collect animation ended.
class RedPointUpdateEvent final : public SharedEvent<RedPointUpdateEvent> {};

// The sign-in track's video points or progress changed.
class SignVideoPointUpdateEvent final : public SharedEvent<SignVideoPointUpdateEvent> {};

// VIP experience was added.
class UserVipUpdateEvent final : public SharedEvent<UserVipUpdateEvent> {};

}  // namespace Velkgame::Core
