// The home buttons that open a reward screen: each says whether it exists,
// when its red dot shows and which events refresh the dot.
#pragma once

#include "home/RedHomeButtonBase.h"
#include "ui/UINameCode.h"

namespace Velkgame::Core {

class RedScreenEntryButton : public RedHomeButtonBase {
protected:
    virtual UINameCode TargetUI() const = 0;
    void OnClick() override;
};

class RedCashLotteryButton final : public RedScreenEntryButton {
public:
    bool IsEnable() const override { return true; }
    bool IsRedPointDisplay() const override;

protected:
    UINameCode TargetUI() const override { return UINameCode::CashLotteryUI; }
    void OnButtonAwake() override;
};

class RedCashTaskButton final : public RedScreenEntryButton {
public:
    bool IsEnable() const override { return true; }
    bool IsRedPointDisplay() const override;

protected:
    UINameCode TargetUI() const override { return UINameCode::CashTaskUI; }
    void OnButtonAwake() override;
};

class RedDepositButton final : public RedScreenEntryButton {
public:
    bool IsEnable() const override { return true; }
    bool IsRedPointDisplay() const override;

protected:
    UINameCode TargetUI() const override { return UINameCode::DepositUI; }
    void OnButtonAwake() override;
};

class RedDividendButton final : public RedScreenEntryButton {
public:
    bool IsEnable() const override { return false; }

protected:
    UINameCode TargetUI() const override { return UINameCode::DividendUI; }
};

class RedGameTaskButton final : public RedScreenEntryButton {
public:
    bool IsEnable() const override { return true; }
    bool IsRedPointDisplay() const override;

protected:
    UINameCode TargetUI() const override { return UINameCode::GameTaskUI; }
    void OnButtonAwake() override;
};

class RedLuckyWheelButton final : public RedScreenEntryButton {
public:
    bool IsEnable() const override { return true; }
    bool IsRedPointDisplay() const override;

protected:
    UINameCode TargetUI() const override { return UINameCode::LuckyWheelUI; }
    void OnButtonAwake() override;
};

class RedRankButton final : public RedScreenEntryButton {
public:
    bool IsEnable() const override { return false; }

protected:
    UINameCode TargetUI() const override { return UINameCode::RankUI; }
};

class RedSignButton final : public RedScreenEntryButton {
public:
    bool IsEnable() const override { return true; }
    bool IsRedPointDisplay() const override;

protected:
    UINameCode TargetUI() const override { return UINameCode::SignUI; }
    void OnButtonAwake() override;
};

class RedTimeLimitBonusButton final : public RedScreenEntryButton {
public:
    bool IsEnable() const override { return true; }
    bool IsRedPointDisplay() const override;

protected:
    UINameCode TargetUI() const override { return UINameCode::TimeLimitBonusUI; }
    void OnButtonAwake() override;
};

}  // namespace Velkgame::Core
