// What the simulator records of one player: one row per simulated hour
// (the state at the end of the hour, counters cumulative), and the hour in
// which each cat level and cattery level was first reached, and the day on
// which each bonus track was finished. Flattened to
// numbers so worker processes can hand results to the parent.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "ClientWithdrawType.h"

namespace Velkgame::Sim {

enum Column : std::size_t {
    Fish,
    FishEarned,
    FishPerSec,
    BestCat,
    CatLevel,
    CatteryLevel,
    Merges,
    Purchases,
    VideosOffline,
    VideosAutoMerge,
    VideosMultipleOutput,
    VideosLuckyCat,
    VideosWildCat,
    VideosLuckyRp,
    VideosTask,
    VideosWheel,
    VideosDrawPoint,
    VideosSign,
    VideosCashTask,
    VideosTotal,
    RedPoints,
    Yuan,
    // Red points ever received, in yuan: the balance plus what withdrawals spent.
    YuanEarned,
    // From the local withdrawal history.
    YuanWithdrawn,
    DrawPoints,
    VipLevel,
    TasksClaimed,
    WheelSpins,
    LotteryDraws,
    // Red points the board's mice brought, cumulative.
    MouseRedPoints,
    // 1 while the day's mice are all caught, else 0.
    MouseCapReached,
    // Waiting and pacing: the share of this hour's play time in which the
    // hand had nothing to do (no merge, no purchase or sale, no reward to
    // take; 0 outside sessions), and, cumulative, the seconds of play, the
    // seconds of those with nothing to do, and the rewards taken (videos
    // watched, free spins, lottery draws, withdrawals).
    IdleShare,
    PlaySeconds,
    IdleSeconds,
    Rewards,
    ColumnCount
};

inline constexpr std::array<std::string_view, ColumnCount> ColumnNames{
    "fish",
    "fish_earned",
    "fish_per_sec",
    "best_cat",
    "cat_level",
    "cattery_level",
    "merges",
    "purchases",
    "videos_offline",
    "videos_auto_merge",
    "videos_multiple_output",
    "videos_lucky_cat",
    "videos_wild_cat",
    "videos_lucky_rp",
    "videos_task",
    "videos_wheel",
    "videos_draw_point",
    "videos_sign",
    "videos_cash_task",
    "videos_total",
    "red_points",
    "yuan",
    "yuan_earned",
    "yuan_withdrawn",
    "draw_points",
    "vip_level",
    "tasks_claimed",
    "wheel_spins",
    "lottery_draws",
    "mouse_red_points",
    "mouse_cap_reached",
    "idle_share",
    "play_seconds",
    "idle_seconds",
    "rewards",
};

using HourRow = std::array<double, ColumnCount>;

struct PlayerResult {
    std::vector<HourRow> hours;
    // Index L: hours from the start until the level L was first held; a
    // negative value for a level never reached. Index 0 is unused.
    std::vector<double> catLevelHour;
    std::vector<double> catteryLevelHour;
    // Index Track: the day (1 for the first) on which the track's last gear
    // was first withdrawn; a negative value for a track never finished.
    std::vector<double> trackDoneDay;
    // The Ids of the withdrawal gears withdrawn, in the order of withdrawal.
    std::vector<double> gearsWithdrawn;
};

// The bonus tracks, in the order of trackDoneDay.
enum Track : std::size_t { CashTask, DailyDraw, Sign, SpecialDraw, TrackCount };
inline constexpr std::array<std::string_view, TrackCount> TrackNames{"cash task", "daily draw", "sign", "special draw"};
inline constexpr std::array<Records::ClientWithdrawType, TrackCount> TrackTypes{Records::ClientWithdrawType::CashTask,
                                                                                Records::ClientWithdrawType::Normal,
                                                                                Records::ClientWithdrawType::Sign,
                                                                                Records::ClientWithdrawType::Speical};

// The result as numbers and back; Unflatten answers false for numbers that
// do not hold a result.
std::vector<double> Flatten(const PlayerResult& result);
bool Unflatten(const std::vector<double>& numbers, PlayerResult& result);

}  // namespace Velkgame::Sim
