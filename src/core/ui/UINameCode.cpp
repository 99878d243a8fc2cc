/*
 * Translates between screen codes and their names in both directions by searching one constant
 * table from the front.
 */
#include "ui/UINameCode.h"

#include <array>
#include <utility>

namespace Velkgame::Core {
namespace {

using enum UINameCode;

// Holds one pair for each enumerator, 0 to 40, hence 41. A new code needs a pair here and a larger
// size: too many pairs do not compile, but a size with no matching pair leaves a None entry with
// an empty name, which a search for "" would then find.
constexpr std::array<std::pair<UINameCode, std::string_view>, 41> Names{{
    {None, "None"},
    {GlobalClickEffectUI, "GlobalClickEffectUI"},
    {LoadingMaskUI, "LoadingMaskUI"},
    {LoadingPageUI, "LoadingPageUI"},
    {LoginUI, "LoginUI"},
    {SimpleTipsUI, "SimpleTipsUI"},
    {SimpleHelpUI, "SimpleHelpUI"},
    {BezierRainUI, "BezierRainUI"},
    {HomeUI, "HomeUI"},
    {RankUI, "RankUI"},
    {SettingUI, "SettingUI"},
    {UserCenterUI, "UserCenterUI"},
    {AgreementUI, "AgreementUI"},
    {RedPointGetUI, "RedPointGetUI"},
    {DrawPointGetUI, "DrawPointGetUI"},
    {WithdrawPrepareUI, "WithdrawPrepareUI"},
    {SignUI, "SignUI"},
    {DepositUI, "DepositUI"},
    {CashLotteryUI, "CashLotteryUI"},
    {LuckyWheelUI, "LuckyWheelUI"},
    {GameTaskUI, "GameTaskUI"},
    {NewbeeRPUI, "NewbeeRPUI"},
    {TimeLimitBonusUI, "TimeLimitBonusUI"},
    {DividendUI, "DividendUI"},
    {CashTaskUI, "CashTaskUI"},
    {WithdrawInfoUI, "WithdrawInfoUI"},
    {WithdrawHistoryUI, "WithdrawHistoryUI"},
    {SellCatUI, "SellCatUI"},
    {AutoMergeUI, "AutoMergeUI"},
    {MultipleOutputUI, "MultipleOutputUI"},
    {LuckyCatUI, "LuckyCatUI"},
    {OfflineUI, "OfflineUI"},
    {CatLevelUpUI, "CatLevelUpUI"},
    {CatteryUI, "CatteryUI"},
    {CatGalleryUI, "CatGalleryUI"},
    {CatSpeicalGalleryUI, "CatSpeicalGalleryUI"},
    {CatHelpUI, "CatHelpUI"},
    {WildCatUI, "WildCatUI"},
    {RpAwardUI, "RpAwardUI"},
    {IconFlyUI, "IconFlyUI"},
    {QuitConfirmUI, "QuitConfirmUI"},
}};

}  // namespace

// The views point at string literals, so callers may keep them.
std::string_view UINameCodeName(UINameCode code)
{
    for (const auto& [c, name] : Names) {
        if (c == code) return name;
    }
    return {};
}

// Case and spelling count: "loginui" finds nothing, and "CatSpeicalGalleryUI" must be given just
// so. "None" yields the code None, which differs from no result.
std::optional<UINameCode> UINameCodeFromName(std::string_view name)
{
    for (const auto& [c, n] : Names) {
        if (n == name) return c;
    }
    return std::nullopt;
}

}  // namespace Velkgame::Core
