// The four bonus tracks' adapters: cash task, daily draw, sign and special
// draw, with their names, descriptions, jumps and refresh events.
#pragma once

#include "ClientTlbManagers.h"
#include "events/CashTaskVideoPointUpdateEvent.h"
#include "events/CoreEvents.h"
#include "tlb/TLBCellData.h"

namespace Velkgame::Screens {

// The two template arguments choose the manager the getters read and the event that refills the
// cell; the class itself adds only texts, jump and Track.
class CashTaskTLBCellData final
    : public TLBTrackCellData<Economy::ClientTlbCashTaskManager, Core::CashTaskVideoPointUpdateEvent> {
public:
    // The name is returned as a "$" key, whereas Describe takes the bare key because it formats
    // the count into the text itself.
    std::string TaskName() const override { return "$cashtask.title"; }
    std::string TaskDes() const override { return Describe("tlb.watch_cash"); }
    void JumpDoing() override;

protected:
    Economy::ClientTlbCashTaskManager& Track() const override;
};

// Shares DrawPointUpdateEvent with the special draw adapter, so one such event refills both cells,
// each from its own manager.
class DailyDrawTLBCellData final
    : public TLBTrackCellData<Economy::ClientTlbDailyDrawManager, Core::DrawPointUpdateEvent> {
public:
    std::string TaskName() const override { return "$tlb.daily_withdraw"; }
    std::string TaskDes() const override { return Describe("tlb.get_draw_points"); }
    void JumpDoing() override;

protected:
    Economy::ClientTlbDailyDrawManager& Track() const override;
};

// Listens to the same event and reads the same manager as SignUI, so this cell and the sign-in
// panel follow the same progress.
class SignTLBCellData final : public TLBTrackCellData<Economy::ClientTlbSignManager, Core::SignVideoPointUpdateEvent> {
public:
    std::string TaskName() const override { return "$tlb.sign"; }
    std::string TaskDes() const override { return Describe("tlb.watch_sign"); }
    void JumpDoing() override;

protected:
    Economy::ClientTlbSignManager& Track() const override;
};

// The one adapter here that overrides the state rule; counter, reward and submit stay those of the
// template.
class SpecialDrawTLBCellData final
    : public TLBTrackCellData<Economy::ClientTlbSpecialDrawManager, Core::DrawPointUpdateEvent> {
public:
    std::string TaskName() const override { return "$withdraw.exclusive"; }
    // Same text key as the daily draw; the lines differ only by the count that CondValue takes
    // from each track.
    std::string TaskDes() const override { return Describe("tlb.get_draw_points"); }
    // Also done when today's VIP allowance of special withdrawals is used up.
    Economy::TaskStateEnum GetCurrentTaskState() const override;
    void JumpDoing() override;

protected:
    Economy::ClientTlbSpecialDrawManager& Track() const override;
};

}  // namespace Velkgame::Screens
