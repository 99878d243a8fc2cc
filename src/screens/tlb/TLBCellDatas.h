// The four bonus tracks' adapters: cash task, daily draw, sign and special
// draw, with their names, descriptions, jumps and refresh events.
#pragma once

#include "ClientTlbManagers.h"
#include "events/CashTaskVideoPointUpdateEvent.h"
#include "events/CoreEvents.h"
#include "tlb/TLBCellData.h"

namespace Velkgame::Screens {

class CashTaskTLBCellData final
    : public TLBTrackCellData<Economy::ClientTlbCashTaskManager, Core::CashTaskVideoPointUpdateEvent> {
public:
    std::string TaskName() const override { return "现金任务"; }
    std::string TaskDes() const override { return Describe("观看", "个现金视频"); }
    void JumpDoing() override;

protected:
    Economy::ClientTlbCashTaskManager& Track() const override;
};

class DailyDrawTLBCellData final
    : public TLBTrackCellData<Economy::ClientTlbDailyDrawManager, Core::DrawPointUpdateEvent> {
public:
    std::string TaskName() const override { return "每日提现"; }
    std::string TaskDes() const override { return Describe("获得", "个提现币"); }
    void JumpDoing() override;

protected:
    Economy::ClientTlbDailyDrawManager& Track() const override;
};

class SignTLBCellData final : public TLBTrackCellData<Economy::ClientTlbSignManager, Core::SignVideoPointUpdateEvent> {
public:
    std::string TaskName() const override { return "签到任务"; }
    std::string TaskDes() const override { return Describe("观看", "个签到视频"); }
    void JumpDoing() override;

protected:
    Economy::ClientTlbSignManager& Track() const override;
};

class SpecialDrawTLBCellData final
    : public TLBTrackCellData<Economy::ClientTlbSpecialDrawManager, Core::DrawPointUpdateEvent> {
public:
    std::string TaskName() const override { return "专属提现"; }
    std::string TaskDes() const override { return Describe("获得", "个提现币"); }
    // Also done when today's VIP allowance of special withdrawals is used up.
    Economy::TaskStateEnum GetCurrentTaskState() const override;
    void JumpDoing() override;

protected:
    Economy::ClientTlbSpecialDrawManager& Track() const override;
};

}  // namespace Velkgame::Screens
