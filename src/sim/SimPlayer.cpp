#include "SimPlayer.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>

#include "Application.h"
#include "AwardUtils.h"
#include "BoardPlay.h"
#include "CatManager.h"
#include "ChanceGames.h"
#include "ClientDataManager.h"
#include "Clock.h"
#include "Connection.h"
#include "FishManager.h"
#include "GameLoop.h"
#include "GameWiring.h"
#include "GlobalParamManager.h"
#include "LoadSequence.h"
#include "LocalWithdrawHistory.h"
#include "LuckyCatSchedule.h"
#include "MouseCatch.h"
#include "PanelRewards.h"
#include "Random.h"
#include "RedCurrencyUtils.h"
#include "RedPacketClaims.h"
#include "SdkManager.h"
#include "StaticState.h"
#include "StatisticUtils.h"
#include "TaskManager.h"
#include "TlbTrackOf.h"
#include "WithdrawCheck.h"
#include "events/CoreEvents.h"
#include "events/EventManager.h"
#include "events/FishEvents.h"
#include "storage/StorageManager.h"
#include "ui/UIManager.h"

namespace Velkgame::Sim {
namespace {

using Cat::CatManager;
using Cat::FishManager;
using Location = Host::StatisticUtils::VideoLocation;
using VideoKind = void (*)(std::string_view, Host::SdkManager::Action, Host::SdkManager::Action);
using Gear = std::shared_ptr<const Records::WithdrawTableDataItem>;

// The simulation's time step. The game's timers compare with ">" once per
// 1/60 s frame, so a timer of n seconds fires every n + 1/60 seconds.
constexpr double kStep = 1.0;
constexpr double kFrame = 1.0 / 60.0;
// The board controller's automatic-merge interval (its default).
constexpr double kAutoMergeInterval = 1.0;
constexpr Engine::Ticks kHour = Engine::TicksPerSecond * 3600;

// Day 1 starts at local midnight of a fixed date, so runs repeat.
Engine::Ticks StartTicks() { return Engine::ToTicks({2027, 1, 4, 0, 0, 0}); }

// A timer of `interval` seconds advanced by one step: true when it fires.
bool Fires(double& timer, double interval)
{
    timer += kStep;
    if (timer <= interval) return false;
    timer -= interval + kFrame;
    return true;
}

class Life {
public:
    Life(const SimConfig& config, const SimTables& tables, const SimProfile& profile, int playerIndex)
        : _config(config),
          _tables(tables),
          _profile(profile),
          _playerIndex(playerIndex),
          _clock(std::make_shared<Engine::FakeClock>(StartTicks()))
    {
    }

    PlayerResult Run(const SimPlayer::DayDone& dayDone)
    {
        Core::StorageManager::UseMemoryStore(true);
        _nextHour = StartTicks() + kHour;
        _result.trackDoneDay.assign(TrackCount, -1);
        int session = 0;
        for (int day = 0; day < _config.days; ++day) {
            const Engine::Ticks midnight = StartTicks() + day * Engine::TicksPerDay;
            for (int i = 0; i < _profile.sessionsPerDay; ++i) {
                AdvanceTo(midnight + SessionStartSeconds(i) * Engine::TicksPerSecond);
                PlaySession(session++);
            }
            AdvanceTo(midnight + Engine::TicksPerDay);
            if (dayDone) dayDone(day + 1);
        }
        Engine::GameLoop::Instance().Reset();
        Engine::StaticState::ResetAll();
        Engine::Clock::Set(nullptr);
        Core::StorageManager::UseMemoryStore(false);
        return std::move(_result);
    }

private:
    Engine::Ticks SessionStartSeconds(int i) const
    {
        const double length = _profile.sessionMinutes * 60;
        const double window = (_profile.lastHour - _profile.firstHour) * 3600.0;
        const double spacing = _profile.sessionsPerDay > 1 ? (window - length) / (_profile.sessionsPerDay - 1) : 0;
        return static_cast<Engine::Ticks>(_profile.firstHour * 3600.0 + i * spacing);
    }

    // Offline time: nothing plays, the hours pass.
    void AdvanceTo(Engine::Ticks ticks)
    {
        if (ticks <= _clock->NowTicks()) return;
        SampleUntil(ticks);
        _clock->Set(ticks);
    }

    // A start of the game, as the login flow makes it, without screens.
    void StartGame(int session)
    {
        Engine::GameLoop::Instance().Reset();
        Engine::StaticState::ResetAll();
        Engine::Clock::Set(_clock);
        Engine::Random::Seed(_config.seed * 1'000'003ULL + static_cast<std::uint64_t>(_playerIndex) * 7919ULL +
                             static_cast<std::uint64_t>(session));
        Engine::Application::persistentDataPath = "simulation";
        Core::UIManager::SetOpeningEnabled(false);
        // The reset took the wiring with it; this start wires the layers again.
        Flow::GameWiring::Install();
        _tables.Install();
        Flow::LoadSequence::LoadBeforeTables();
        Flow::LoadSequence::LoadModelsAfterTables();
        // The cattery unit's check on every fish change, for this session.
        _fishChange =
            Core::EventManager::Connect<Core::FishDataChangeEvent>(Core::EventHandler::Bind<&Life::OnFishChange>(this));
        _taskChange =
            Core::EventManager::Connect<Core::GameTaskUpdateEvent>(Core::EventHandler::Bind<&Life::OnTaskChange>(this));
        _tasksMayWait = true;
        _started = true;
        _lucky.Start();
        _outputTimers.clear();
        _idleTimers.clear();
        _autoMergeTimer = 0;
        _actionTimer = 0;
        _declinedBooster = {false, false};
        _declinedWild = false;
        _declinedLuckyRpNum = -1;
        _declinedTasks.clear();
        _declinedWheel = false;
        _trackVideosLeft.fill(_profile.trackVideosPerSession);
    }

    void OnFishChange(Core::EventBase&) { CatPlay::BoardPlay::CheckCatteryLevelUp(); }
    void OnTaskChange(Core::EventBase&) { _tasksMayWait = true; }

    void PlaySession(int session)
    {
        StartGame(session);
        CatManager& cats = CatManager::Instance();
        // The home screen's first entry: the newcomer packet, then the
        // offline award when it is due and the board produces.
        auto& newbee = Economy::ClientDataManager::NewbeeRPManager();
        if (newbee.IsNewbee()) newbee.Claim();
        if (cats.IsOfflineAwardAvailable() && cats.AutoFishOutputSumNumPerSec() > 0) {
            if (!Watch(VideosOffline, Location::NormalOffline, [] { CatPlay::PanelRewards::ReceiveOfflineAward(2); })) {
                CatPlay::PanelRewards::ReceiveOfflineAward(1);
            }
        }
        const auto steps = static_cast<long>(_profile.sessionMinutes * 60 / kStep);
        for (long i = 0; i < steps; ++i) Step();
        // Quitting writes what must not be lost.
        Engine::GameLoop::Instance().NotifySuspend();
        _fishChange.Release();
        _taskChange.Release();
    }

    void Step()
    {
        const Engine::Ticks next = _clock->NowTicks() + static_cast<Engine::Ticks>(kStep * Engine::TicksPerSecond);
        SampleUntil(next);
        _clock->Set(next);
        Engine::GameLoop::Instance().Step(kStep);
        CatManager& cats = CatManager::Instance();
        // The booster buttons advance the tickers once a frame.
        AdvanceBooster(0, cats.AutoMergeTicker());
        AdvanceBooster(1, cats.MultipleOutputTicker());
        Produce();
        if (Fires(_autoMergeTimer, kAutoMergeInterval) && cats.AutoMergeTicker().IsOn()) MergeOnePair();
        if (_lucky.Update(static_cast<float>(kStep)) == Cat::LuckyCatSchedule::Change::WalkIn && _profile.luckyCat) {
            if (Watch(VideosLuckyCat, Location::NormalVideoLuckyCat,
                      [] { CatPlay::PanelRewards::GrantLuckyCatReward(); })) {
                _lucky.Reset();
            }
        }
        // The player's hand acts, and looks at what the screen offers, once
        // every actionSeconds.
        _actionTimer += kStep;
        if (_actionTimer >= _profile.actionSeconds) {
            _actionTimer -= _profile.actionSeconds;
            const double rewardsBefore = _rewards;
            const bool acted = Act();
            TakeOffers();
            // Nothing merged, bought or sold and no reward taken: the hand waits.
            if (!acted && _rewards == rewardsBefore) {
                _idleSeconds += _profile.actionSeconds;
                _hourIdle += _profile.actionSeconds;
            }
        }
        _playSeconds += kStep;
        _hourPlay += kStep;
        NoteMilestones();
    }

    void AdvanceBooster(int which, Cat::Ticker& ticker)
    {
        const bool wasOn = ticker.IsOn();
        ticker.Update(static_cast<float>(kStep));
        // A boost that ran out is offered again.
        if (wasOn && !ticker.IsOn()) _declinedBooster[static_cast<std::size_t>(which)] = false;
    }

    // Every cat's output, each on its own timer, credited as it is made.
    void Produce()
    {
        CatManager& cats = CatManager::Instance();
        const auto cattery = cats.GetCatteryTableDataItem();
        const double interval = Tables::GlobalParamManager::Instance().Cat_Output_Interval_Sec();
        const auto& pool = cats.CatPool().Items();
        // The board's units come from a pool: a cat that leaves gives its
        // unit back with its output timer where it stood, and the next cat
        // shown takes the unit released last, timer and all. Only a unit
        // made new starts its timer at 0 to 2 s.
        for (auto it = _outputTimers.begin(); it != _outputTimers.end();) {
            if (pool.contains(it->first)) {
                ++it;
                continue;
            }
            _idleTimers.push_back(it->second);
            it = _outputTimers.erase(it);
        }
        // Copied: crediting fish can raise the cattery level, which saves
        // the board record but never changes the slots.
        for (const auto& [slot, catId] : std::map<int, int>(pool)) {
            auto [timer, added] = _outputTimers.try_emplace(slot, 0.0);
            if (added && _idleTimers.empty()) {
                timer->second = Engine::Random::Range(0.0f, 2.0f);
            } else if (added) {
                timer->second = _idleTimers.back();
                _idleTimers.pop_back();
            }
            if (!Fires(timer->second, interval)) continue;
            const auto row = CatManager::GetCatTableDataItem(catId);
            if (!row || !cattery || !CatManager::ProducesOutput(*row)) continue;
            FishManager::Instance().IncreaseNum(cats.GetAutoFishOutputNumPerProduce(*row, *cattery));
            // Caught mice land at once: the simulator has no flights.
            const int mice = CatPlay::MouseCatch::CatchAtOutput(*row, *cattery);
            for (int i = 0; i < mice; ++i) CatPlay::MouseCatch::Land(CatPlay::MouseCatch::MouseRedPoint);
            _mouseRedPoints += static_cast<double>(mice) * CatPlay::MouseCatch::MouseRedPoint;
        }
    }

    bool MergeOnePair()
    {
        const auto [s1, s2] = CatManager::Instance().FindSameCatIndexPair();
        if (s1 < 0 || s2 < 0) return false;
        return CatPlay::BoardPlay::MergeSlots(s1, s2).has_value();
    }

    // One action of the player's hand: a merge if one is there, else a
    // purchase, else (board full) a sale of the least productive cat.
    // True when the hand did one of these.
    bool Act()
    {
        if (_profile.merges && MergeOnePair()) return true;
        if (!_profile.buys) return false;
        const CatPlay::BoardPlay::BuyResult bought = CatPlay::BoardPlay::BuyWaitingCat();
        if (bought.outcome == CatPlay::BoardPlay::BuyOutcome::Bought) return true;
        if (bought.outcome != CatPlay::BoardPlay::BuyOutcome::BoardFull || !_profile.sellsWhenFull) return false;
        const std::optional<int> slot = LeastProductiveCat();
        return slot && CatPlay::BoardPlay::SellCat(*slot, 1).has_value();
    }

    static std::optional<int> LeastProductiveCat()
    {
        std::optional<int> best;
        double bestGold = 0;
        for (const auto& [slot, catId] : CatManager::Instance().CatPool().Items()) {
            const auto row = CatManager::GetCatTableDataItem(catId);
            if (!row || !CatManager::ProducesOutput(*row)) continue;
            if (!best || row->GoldPerSecend < bestGold) {
                best = slot;
                bestGold = row->GoldPerSecend;
            }
        }
        return best;
    }

    // The offers on the screen: each is weighed once when it appears; one
    // that was refused waits for its next appearance (or the next session).
    void TakeOffers()
    {
        CatManager& cats = CatManager::Instance();
        if (_profile.boosters) {
            OfferBooster(0, cats.AutoMergeTicker(), cats.IsAutoMergeNumLeft(), Location::NormalAutoMerge,
                         VideosAutoMerge, &CatPlay::PanelRewards::StartAutoMerge);
            OfferBooster(1, cats.MultipleOutputTicker(), cats.IsMultipleOutputNumLeft(), Location::NormalMultipleOutput,
                         VideosMultipleOutput, &CatPlay::PanelRewards::StartMultipleOutput);
        }
        if (_profile.wildCat && !_declinedWild) {
            if (const std::optional<int> slot = WildCatSlot()) {
                const int index = *slot;
                _declinedWild = !Watch(VideosWildCat, Location::NormalWildCat,
                                       [index] { CatPlay::PanelRewards::ReleaseWildCat(index); });
            }
        }
        if (_profile.redPackets) TakeLuckyRedPacket();
        if (_profile.claimsTasks) ClaimTasks();
        if (_profile.spins) SpinTheWheel();
        if (_profile.draws) DrawTheLottery();
        WatchTrackVideos();
        if (_profile.withdraws) WithdrawOpenGears();
    }

    // A track's current gear while it is not yet withdrawn; null otherwise.
    template <class Track>
    static Gear OpenGear(const Track& track)
    {
        Gear gear = track.WithdrawTd();
        return gear && !track.IsAwardReceived() ? gear : nullptr;
    }

    // Draw points are worth a video while they are what the open gear lacks
    // (not today's VIP allowance).
    template <class Track>
    static bool NeedsDrawPoints(const Track& track)
    {
        const Gear gear = OpenGear(track);
        if (!gear) return false;
        const Economy::WithdrawCheck check = Economy::CheckWithdraw(*gear);
        return check.drawPointShort && !check.vipAllowanceShort;
    }

    template <class Track>
    static bool NeedsTaskCoins(const Track& track)
    {
        const Gear gear = OpenGear(track);
        return gear && Economy::CheckWithdraw(*gear).taskCoinsShort;
    }

    // The tracks' buttons: one video of a kind per hand action while an
    // open gear needs its points, up to the session's number; a refusal
    // closes that kind for the session.
    void WatchTrackVideos()
    {
        // The game offers no draw-point video past the day's limit.
        const bool drawPointVideoLeft = Economy::ClientDataManager::CurrencyManager().IsDrawPointVideoLeft();
        if (drawPointVideoLeft && NeedsDrawPoints(Economy::ClientDataManager::TlbDailyDrawManager())) {
            OfferTrackVideo(0, VideosDrawPoint, Location::DPDailyTLB, &Host::SdkManager::PlayDrawPointVideoAd);
        } else if (drawPointVideoLeft && NeedsDrawPoints(Economy::ClientDataManager::TlbSpecialDrawManager())) {
            OfferTrackVideo(0, VideosDrawPoint, Location::DPSpecialTLB, &Host::SdkManager::PlayDrawPointVideoAd);
        }
        if (NeedsTaskCoins(Economy::ClientDataManager::TlbSignManager())) {
            OfferTrackVideo(1, VideosSign, Location::SignTLB, &Host::SdkManager::PlaySignVideoAd);
        }
        if (NeedsTaskCoins(Economy::ClientDataManager::TlbCashTaskManager())) {
            OfferTrackVideo(2, VideosCashTask, Location::CashTaskTLB, &Host::SdkManager::PlayCashTaskVideoAd);
        }
    }

    void OfferTrackVideo(std::size_t which, Column kind, std::string_view location, VideoKind play)
    {
        int& left = _trackVideosLeft[which];
        if (left <= 0) return;
        // The grant of a track video is the host's step for its kind.
        left = Watch(
                   kind, location, [] {}, play)
                   ? left - 1
                   : 0;
    }

    // Every track's open gear that the withdraw rule allows, through the
    // game's own local withdrawal.
    void WithdrawOpenGears()
    {
        auto& currency = Economy::ClientDataManager::CurrencyManager();
        for (const Records::ClientWithdrawType type : TrackTypes) {
            Economy::VisitTlbTrack(type, [this, &currency](const auto& track) {
                const Gear gear = OpenGear(track);
                if (!gear || !Economy::CheckWithdraw(*gear).Passes()) return;
                const float redBefore = currency.RedPoint();
                Host::SdkManager::RequestWithdraw(gear->Id);
                if (OpenGear(track) != gear) _result.gearsWithdrawn.push_back(gear->Id);
                ++_rewards;
                _redPointsSpent += redBefore - currency.RedPoint();
                // The history keeps hundredths of a yuan.
                _yuanWithdrawn = Host::LocalWithdrawHistory::Load().cashOutMoneySucc / 100.0;
            });
        }
        NoteFinishedTracks();
    }

    void NoteFinishedTracks()
    {
        // The day of play it finished on, counted from 1 (whole days).
        const Engine::Ticks wholeDays = (_clock->NowTicks() - StartTicks()) / Engine::TicksPerDay;
        const auto day = static_cast<double>(wholeDays + 1);
        for (std::size_t t = 0; t < TrackCount; ++t) {
            double& done = _result.trackDoneDay[t];
            if (done >= 0) continue;
            Economy::VisitTlbTrack(TrackTypes[t], [&done, day](const auto& track) {
                if (track.IsAllFinished() && track.IsAwardReceived()) done = day;
            });
        }
    }

    // The free spin at once; a video spin, weighed once a session.
    void SpinTheWheel()
    {
        auto& wheel = Economy::ClientDataManager::DailyLuckyWheelManager();
        const auto spin = [this, &wheel] {
            if (const auto row = wheel.Roll(); row && CatPlay::ChanceGames::PayWheelRow(*row)) ++_spins;
        };
        if (wheel.IsWheelFreeNumLeft()) {
            spin();
            ++_rewards;
        } else if (wheel.IsWheelVideoNumLeft() && !_declinedWheel) {
            _declinedWheel = !Watch(VideosWheel, Location::NormalLuckyWheel, spin);
        }
    }

    void DrawTheLottery()
    {
        auto& lottery = Economy::ClientDataManager::DailyCashLotteryManager();
        if (!lottery.IsLotteryAvaliable()) return;
        if (const auto row = lottery.Roll(); row && CatPlay::ChanceGames::PayLotteryRow(*row)) {
            ++_draws;
            ++_rewards;
        }
    }

    void OfferBooster(int which, const Cat::Ticker& ticker, bool numLeft, std::string_view location, Column kind,
                      void (*start)())
    {
        bool& declined = _declinedBooster[static_cast<std::size_t>(which)];
        if (ticker.IsOn() || !numLeft || declined) return;
        declined = !Watch(kind, location, start);
    }

    static std::optional<int> WildCatSlot()
    {
        CatManager& cats = CatManager::Instance();
        for (const auto& [slot, catId] : cats.CatPool().Items()) {
            if (catId == cats.WildCatId()) return slot;
        }
        return std::nullopt;
    }

    void TakeLuckyRedPacket()
    {
        auto& lucky = Economy::ClientDataManager::LuckyRpManager();
        // A refused packet stays; the button is weighed again when another comes.
        if (!lucky.HasNum(1) || lucky.Num() == _declinedLuckyRpNum) return;
        const int awardNum = CatPlay::RedPacketClaims::DrawAwardNum(Tables::AwardUtils::TableItem_lucky_rp().Id);
        const CatPlay::RedPacketClaims::Claim claim{CatPlay::RedPacketClaims::Type::Lucky, awardNum, 0, 0};
        if (!Watch(VideosLuckyRp, Location::NormalRpLucky, [claim] { CatPlay::RedPacketClaims::Receive(claim); })) {
            _declinedLuckyRpNum = lucky.Num();
        }
    }

    void ClaimTasks()
    {
        Economy::TaskManager& tasks = Economy::TaskManager::Instance();
        // The task lists look up every task's row and sort: most hand
        // actions have no finished task to submit, or only refused ones,
        // and the tasks change only with a task update.
        if (!_tasksMayWait) return;
        if (!tasks.HasTaskWaitForSubmit() || !HasUnrefusedWaitingTask()) {
            _tasksMayWait = false;
            return;
        }
        for (const auto type : {Economy::TaskMainTypeEnum::Game_Daily, Economy::TaskMainTypeEnum::Game_Achievement}) {
            for (const int id : tasks.GetTaskIdList(type)) {
                if (tasks.GetTaskState(id) != Economy::TaskStateEnum::Wait || _declinedTasks.contains(id)) continue;
                const CatPlay::RedPacketClaims::Claim claim{CatPlay::RedPacketClaims::Type::TaskSubmit,
                                                            CatPlay::RedPacketClaims::TaskAwardNum(id), 0, id};
                if (Watch(VideosTask, Location::NormalTaskSubmit,
                          [claim] { CatPlay::RedPacketClaims::Receive(claim); })) {
                    ++_tasksClaimed;
                } else {
                    _declinedTasks.insert(id);
                }
            }
        }
    }

    // A finished task of the daily or achievement list that the player has
    // not refused this session.
    bool HasUnrefusedWaitingTask() const
    {
        const Economy::TaskManager& tasks = Economy::TaskManager::Instance();
        return std::ranges::any_of(_tables.Set().tasks.rows, [this, &tasks](const Records::TaskTableDataItem& row) {
            const bool listed = row.TaskType == static_cast<int>(Economy::TaskMainTypeEnum::Game_Daily) ||
                                row.TaskType == static_cast<int>(Economy::TaskMainTypeEnum::Game_Achievement);
            return listed && !_declinedTasks.contains(row.Id) &&
                   tasks.GetTaskState(row.Id) == Economy::TaskStateEnum::Wait;
        });
    }

    // A reward video offered: watched with the profile's chance; the
    // reward is the panel's success callback. True when it was watched.
    template <class Reward>
    bool Watch(Column kind, std::string_view location, Reward reward,
               VideoKind play = &Host::SdkManager::PlayNormalVideoAd)
    {
        if (Engine::Random::Value() >= _profile.videoChance) return false;
        bool watched = false;
        play(location,
             [&watched, &reward] {
                 watched = true;
                 reward();
             },
             {});
        if (watched) {
            ++_videos[kind];
            ++_rewards;
        }
        return watched;
    }

    void NoteMilestones()
    {
        CatManager& cats = CatManager::Instance();
        const double hours = static_cast<double>(_clock->NowTicks() - StartTicks()) / static_cast<double>(kHour);
        Note(_result.catLevelHour, cats.CatLevel(), hours);
        Note(_result.catteryLevelHour, cats.CatteryLevel(), hours);
    }

    static void Note(std::vector<double>& list, int level, double hours)
    {
        if (level < 1) return;
        const auto at = static_cast<std::size_t>(level);
        if (list.size() <= at) list.resize(at + 1, -1);
        // Levels only grow; every level up to this one is held by now.
        for (std::size_t l = 1; l <= at; ++l) {
            if (list[l] < 0) list[l] = hours;
        }
    }

    // One row for every hour that ends by `ticks`, with the state as it is.
    void SampleUntil(Engine::Ticks ticks)
    {
        while (_nextHour <= ticks) {
            _result.hours.push_back(Row());
            _nextHour += kHour;
            _hourPlay = 0;
            _hourIdle = 0;
        }
    }

    HourRow Row() const
    {
        HourRow row{};
        // Before the first session the game was never started: zeros.
        if (!_started) return row;
        CatManager& cats = CatManager::Instance();
        FishManager& fish = FishManager::Instance();
        const auto& currency = Economy::ClientDataManager::CurrencyManager();
        row[Fish] = fish.FishNum();
        row[FishEarned] = fish.FishAccNum();
        row[FishPerSec] = cats.AutoFishOutputSumNumPerSec();
        row[BestCat] = cats.DisplayCatId();
        row[CatLevel] = cats.CatLevel();
        row[CatteryLevel] = cats.CatteryLevel();
        row[Merges] = cats.MergeNum();
        double purchases = 0;
        for (const auto& [id, num] : cats.Data().CatBuyNumDict.Items()) purchases += num;
        row[Purchases] = purchases;
        double total = 0;
        for (std::size_t k = VideosOffline; k < VideosTotal; ++k) {
            row[k] = _videos[k];
            total += _videos[k];
        }
        row[VideosTotal] = total;
        row[RedPoints] = currency.RedPoint();
        row[Yuan] = Economy::RedCurrencyUtils::GetExchangeRMB(currency.RedPoint());
        row[YuanEarned] = Economy::RedCurrencyUtils::GetExchangeRMB(currency.RedPoint() + _redPointsSpent);
        row[YuanWithdrawn] = _yuanWithdrawn;
        row[DrawPoints] = currency.DrawPoint();
        row[VipLevel] = currency.VipLevel();
        row[TasksClaimed] = _tasksClaimed;
        row[WheelSpins] = _spins;
        row[LotteryDraws] = _draws;
        row[MouseRedPoints] = _mouseRedPoints;
        row[MouseCapReached] = CatPlay::MouseCatch::IsDayCaught() ? 1 : 0;
        row[IdleShare] = _hourPlay > 0 ? _hourIdle / _hourPlay : 0;
        row[PlaySeconds] = _playSeconds;
        row[IdleSeconds] = _idleSeconds;
        row[Rewards] = _rewards;
        return row;
    }

    const SimConfig& _config;
    const SimTables& _tables;
    const SimProfile& _profile;
    int _playerIndex;
    std::shared_ptr<Engine::FakeClock> _clock;
    PlayerResult _result;
    Engine::Ticks _nextHour = 0;
    bool _started = false;
    Engine::Connection _fishChange;
    Engine::Connection _taskChange;
    // False once the tasks were looked at and nothing was left to claim,
    // until the next task update.
    bool _tasksMayWait = true;

    Cat::LuckyCatSchedule _lucky;
    std::map<int, double> _outputTimers;
    double _mouseRedPoints = 0;
    std::vector<double> _idleTimers;
    double _autoMergeTimer = 0;
    double _actionTimer = 0;
    std::array<bool, 2> _declinedBooster{};
    bool _declinedWild = false;
    int _declinedLuckyRpNum = -1;
    std::set<int> _declinedTasks;
    std::array<double, ColumnCount> _videos{};
    double _tasksClaimed = 0;
    bool _declinedWheel = false;
    // Draw-point, sign and cash-task videos.
    std::array<int, 3> _trackVideosLeft{};
    float _redPointsSpent = 0;
    double _yuanWithdrawn = 0;
    double _spins = 0;
    double _draws = 0;
    // Waiting and pacing, for the whole run and for the hour being played.
    double _rewards = 0;
    double _playSeconds = 0;
    double _idleSeconds = 0;
    double _hourPlay = 0;
    double _hourIdle = 0;
};

}  // namespace

SimPlayer::SimPlayer(const SimConfig& config, const SimTables& tables, const SimProfile& profile, int playerIndex)
    : _config(config), _tables(tables), _profile(profile), _playerIndex(playerIndex)
{
}

PlayerResult SimPlayer::Run(const DayDone& dayDone)
{
    return Life(_config, _tables, _profile, _playerIndex).Run(dayDone);
}

}  // namespace Velkgame::Sim
