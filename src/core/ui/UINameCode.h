// The codes by which every screen and popup is opened, and their names
// (the app's --open flag takes a name).
#pragma once

#include <optional>
#include <string_view>

namespace Velkgame::Core {

enum class UINameCode {
    None = 0,
    GlobalClickEffectUI = 1,
    LoadingMaskUI = 2,
    LoadingPageUI = 3,
    LoginUI = 4,
    SimpleTipsUI = 5,
    SimpleHelpUI = 6,
    BezierRainUI = 7,
    HomeUI = 8,
    RankUI = 9,
    SettingUI = 10,
    UserCenterUI = 11,
    AgreementUI = 12,
    RedPointGetUI = 13,
    DrawPointGetUI = 14,
    WithdrawPrepareUI = 15,
    SignUI = 16,
    DepositUI = 17,
    CashLotteryUI = 18,
    LuckyWheelUI = 19,
    GameTaskUI = 20,
    NewbeeRPUI = 21,
    TimeLimitBonusUI = 22,
    DividendUI = 23,
    CashTaskUI = 24,
    WithdrawInfoUI = 25,
    WithdrawHistoryUI = 26,
    SellCatUI = 27,
    AutoMergeUI = 28,
    MultipleOutputUI = 29,
    LuckyCatUI = 30,
    OfflineUI = 31,
    CatLevelUpUI = 32,
    CatteryUI = 33,
    CatGalleryUI = 34,
    CatSpeicalGalleryUI = 35,
    CatHelpUI = 36,
    WildCatUI = 37,
    RpAwardUI = 38,
    IconFlyUI = 39,
    QuitConfirmUI = 40,
};

// The enumeration name ("LoginUI"); "" for a value outside the enumeration.
std::string_view UINameCodeName(UINameCode code);
// The code of an enumeration name, matched exactly; none for other text.
std::optional<UINameCode> UINameCodeFromName(std::string_view name);

}  // namespace Velkgame::Core
