// The home buttons that open a reward screen: each says whether it exists,
// when its red dot shows and which events refresh the dot.
#pragma once

#include "home/RedHomeButtonBase.h"
#include "ui/UINameCode.h"

namespace Velkgame::Screens {

// Turns a click into opening one screen, with the subclass naming that screen instead of writing
// click code. A subclass that wants a red dot needs two parts: the condition in IsRedPointDisplay
// and the subscriptions in OnButtonAwake. With the condition alone, the dot keeps the state it got
// in Awake until something calls CheckRedPoint.
class RedScreenEntryButton : public RedHomeButtonBase {
protected:
    // Asked at each click, not cached. It is pure virtual, so even a button that is switched off
    // must name a screen.
    virtual Core::UINameCode TargetUI() const = 0;
    void OnClick() override;
};

class RedCashLotteryButton final : public RedScreenEntryButton {
public:
    bool IsEnable() const override { return true; }
    bool IsRedPointDisplay() const override;

protected:
    Core::UINameCode TargetUI() const override { return Core::UINameCode::CashLotteryUI; }
    // Subscribes to two events, since a draw can become available through a lottery update or
    // through a change in the cats.
    void OnButtonAwake() override;
};

class RedCashTaskButton final : public RedScreenEntryButton {
public:
    bool IsEnable() const override { return true; }
    bool IsRedPointDisplay() const override;

protected:
    Core::UINameCode TargetUI() const override { return Core::UINameCode::CashTaskUI; }
    void OnButtonAwake() override;
};

class RedDepositButton final : public RedScreenEntryButton {
public:
    bool IsEnable() const override { return true; }
    bool IsRedPointDisplay() const override;

protected:
    Core::UINameCode TargetUI() const override { return Core::UINameCode::DepositUI; }
    void OnButtonAwake() override;
};

class RedDividendButton final : public RedScreenEntryButton {
public:
    // False makes the base's Awake deactivate the button's object. There is no dot condition
    // either, so the base's default of no dot applies.
    bool IsEnable() const override { return false; }

protected:
    Core::UINameCode TargetUI() const override { return Core::UINameCode::DividendUI; }
};

class RedGameTaskButton final : public RedScreenEntryButton {
public:
    bool IsEnable() const override { return true; }
    bool IsRedPointDisplay() const override;

protected:
    Core::UINameCode TargetUI() const override { return Core::UINameCode::GameTaskUI; }
    void OnButtonAwake() override;
};

class RedLuckyWheelButton final : public RedScreenEntryButton {
public:
    bool IsEnable() const override { return true; }
    bool IsRedPointDisplay() const override;

protected:
    Core::UINameCode TargetUI() const override { return Core::UINameCode::LuckyWheelUI; }
    void OnButtonAwake() override;
};

class RedRankButton final : public RedScreenEntryButton {
public:
    // Switched off in the same way as the dividend button; returning true here would be enough to
    // keep its object active.
    bool IsEnable() const override { return false; }

protected:
    Core::UINameCode TargetUI() const override { return Core::UINameCode::RankUI; }
};

class RedSignButton final : public RedScreenEntryButton {
public:
    bool IsEnable() const override { return true; }
    bool IsRedPointDisplay() const override;

protected:
    Core::UINameCode TargetUI() const override { return Core::UINameCode::SignUI; }
    void OnButtonAwake() override;
};

class RedTimeLimitBonusButton final : public RedScreenEntryButton {
public:
    bool IsEnable() const override { return true; }
    // Combines several managers, unlike the other buttons here, which each ask a single one.
    bool IsRedPointDisplay() const override;

protected:
    Core::UINameCode TargetUI() const override { return Core::UINameCode::TimeLimitBonusUI; }
    void OnButtonAwake() override;
};

}  // namespace Velkgame::Screens
