/*
 * Builds, on the first call, the table that gives each listed screen its layer and template
 * folder, and returns the same table from then on. FullScreenWatch takes its list from the layer 2
 * rows, so a row's layer also decides whether the screen counts as a full screen there.
 */
#include "ui/UIConfigs.h"

#include <string>

namespace Velkgame::Core {
namespace {

std::pair<const UINameCode, UIConfigObject> Row(UINameCode code, int layer, const char* url)
{
    // The template's name is the text of its code, so the two must agree; the empty bundle name
    // marks a built-in resource. ResourcePath puts the slash between folder and name, so the
    // folder is given without one at its end.
    return {code, UIConfigObject{std::string(UINameCodeName(code)), "", layer, url}};
}

}  // namespace

const std::map<UINameCode, UIConfigObject>& UIConfigs()
{
    using enum UINameCode;
    // The map sorts by code, so the order of the rows has no effect on lookups. A code listed
    // twice would keep just one of its rows, without an error.
    static const std::map<UINameCode, UIConfigObject> configs{
        Row(GlobalClickEffectUI, 9, "UIs/Common"),
        Row(LoadingMaskUI, 9, "UIs/Common"),
        Row(LoadingPageUI, 7, "UIs/Common"),
        Row(LoginUI, 8, "UIs/Common"),
        Row(SimpleTipsUI, 9, "UIs/Common"),
        Row(SimpleHelpUI, 5, "UIs/Common"),
        Row(BezierRainUI, 6, "UIs/Common"),
        Row(HomeUI, 1, "UIs/Common"),
        Row(RankUI, 2, "UIs/Common"),
        Row(SettingUI, 5, "UIs/Common"),
        Row(UserCenterUI, 5, "UIs/Common"),
        // In front of the login screen, which opens it from its links (on
        // layer 7 it would open unseen behind the login screen).
        Row(AgreementUI, 8, "UIs/Common"),
        Row(RedPointGetUI, 4, "UIs/Red"),
        Row(DrawPointGetUI, 4, "UIs/Red"),
        Row(WithdrawPrepareUI, 4, "UIs/Red"),
        Row(SignUI, 2, "UIs/Red"),
        Row(DepositUI, 2, "UIs/Red"),
        Row(CashLotteryUI, 2, "UIs/Red"),
        Row(LuckyWheelUI, 2, "UIs/Red"),
        Row(GameTaskUI, 2, "UIs/Red"),
        Row(NewbeeRPUI, 2, "UIs/Red"),
        Row(TimeLimitBonusUI, 2, "UIs/Red"),
        Row(DividendUI, 2, "UIs/Red"),
        Row(CashTaskUI, 2, "UIs/Red"),
        Row(WithdrawInfoUI, 2, "UIs/Red"),
        Row(WithdrawHistoryUI, 3, "UIs/Red"),
        Row(SellCatUI, 2, "UIs/Cat"),
        Row(AutoMergeUI, 2, "UIs/Cat"),
        Row(MultipleOutputUI, 2, "UIs/Cat"),
        Row(LuckyCatUI, 2, "UIs/Cat"),
        Row(OfflineUI, 2, "UIs/Cat"),
        Row(CatLevelUpUI, 2, "UIs/Cat"),
        Row(CatteryUI, 2, "UIs/Cat"),
        Row(CatGalleryUI, 2, "UIs/Cat"),
        Row(CatSpeicalGalleryUI, 2, "UIs/Cat"),
        Row(CatHelpUI, 2, "UIs/Cat"),
        Row(WildCatUI, 2, "UIs/Cat"),
        Row(RpAwardUI, 4, "UIs/Cat"),
        Row(IconFlyUI, 1, "UIs/Cat"),
        Row(QuitConfirmUI, 5, "UIs/Common"),
    };
    return configs;
}

}  // namespace Velkgame::Core
