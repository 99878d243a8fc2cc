/*
 * Carries one red packet from the request to its payment. Open checks that the packet is still
 * there and puts its type and ids into the extra parameters; OnUIOpen reads them back, settles the
 * amount and picks the buttons. A click bundles type, amount and ids into a Claim, and
 * ReceiveClaim hands that to RedPacketClaims and closes the panel, directly or from the video
 * callback. The rules on what may be claimed and how it is recorded stay in RedPacketClaims.
 */
#include "cat/RpAwardUI.h"

#include <array>
#include <cmath>
#include <string>

#include "AwardUtils.h"
#include "CatManager.h"
#include "ClientDataManager.h"
#include "GoldUtils.h"
#include "Random.h"
#include "SdkManager.h"
#include "StatisticUtils.h"
#include "TaskManager.h"
#include "audio/AudioManager.h"
#include "cat/PanelSupport.h"
#include "log/ZLog.h"
#include "ui/UIManager.h"
#include "widgets/Text.h"

namespace Velkgame::Screens {
namespace {

using Location = Host::StatisticUtils::VideoLocation;

// Indexed by the number of the type, so the order of the rows must follow the enum, with None
// first. A new type needs a row here, a larger array size and a wider range in TypeOf.
constexpr std::array<RpAwardUI::TypeInfo, 6> TypeInfos{{
    {"$rpaward.error", ""},
    {"$rpaward.level_up", Location::NormalRpLevelUp},
    {"$rpaward.lucky", Location::NormalRpLucky},
    {"$rpaward.gallery", Location::NormalRpGallery},
    {"$rpaward.special", Location::NormalRpSpecialCat},
    {"$rpaward.task", Location::NormalTaskSubmit},
}};

// Makes a raw number from the extra parameters fit for use as a type: 3 is kept, while -1, 0 and 6
// become None. InfoOf relies on this to index the table without a check of its own.
RpAwardUI::RpAwardUIType TypeOf(int value)
{
    return value >= 1 && value <= 5 ? static_cast<RpAwardUI::RpAwardUIType>(value) : RpAwardUI::RpAwardUIType::None;
}

}  // namespace

RpAwardUI::TypeInfo RpAwardUI::InfoOf(int uiType) { return TypeInfos[static_cast<std::size_t>(TypeOf(uiType))]; }

bool RpAwardUI::IsClaimable(RpAwardUIType uiType, int catId, int taskId)
{
    return CatPlay::RedPacketClaims::IsClaimable(uiType, catId, taskId);
}

void RpAwardUI::Open(RpAwardUIType uiType, int awardId, int catId)
{
    // The task id is 0 because this way in never concerns a task; those packets come through
    // OpenTaskSubmit.
    if (!IsClaimable(uiType, catId, 0)) {
        Core::ZLog::W(TAG, "Open; nothing to receive; type=" + std::to_string(static_cast<int>(uiType)) +
                               ",catId=" + std::to_string(catId));
        return;
    }
    Core::UIExtraParamPtr param = Core::UIExtraParam::GetInstance();
    param->PutExtra("type", static_cast<int>(uiType));
    param->PutExtra("awardId", awardId);
    param->PutExtra("catId", catId);
    // The parameters are moved into the manager, so param must not be used after this call.
    Core::UIManager::OpenUI(Core::UINameCode::RpAwardUI, std::move(param));
}

// Stores a task id but no award or cat id. OnUIOpen returns before it would read the award id, but
// CurrentClaim asks for both catId and taskId whichever way the panel was opened, so one of the
// two was never put.
void RpAwardUI::OpenTaskSubmit(int taskId)
{
    Core::UIExtraParamPtr param = Core::UIExtraParam::GetInstance();
    param->PutExtra("type", static_cast<int>(RpAwardUIType::TaskSubmit));
    param->PutExtra("taskId", taskId);
    Core::UIManager::OpenUI(Core::UINameCode::RpAwardUI, std::move(param));
}

void RpAwardUI::OnUIAwake()
{
    _titleTMP = ChildComponent<Engine::UI::Text>("panel/titleTMP");
    _numTMP = ChildComponent<Engine::UI::Text>("panel/numTMP");
    _videoBtn = Child("panel/videoBtn");
    _receiveBtn = Child("panel/receiveBtn");
    _refuseBtn = Child("panel/refuseBtn");
}

void RpAwardUI::OnUIOpen()
{
    Core::AudioManager::PlaySound(Core::AudioSoundCode::red_coming);
    const int type = ExtraParam().GetExtra<int>("type");
    _uiType = TypeOf(type);
    // Reset first, so that the early return for a missing award row leaves 0 and not the amount of
    // an earlier opening.
    _awardNum = 0;
    // The video and receive buttons exclude each other. Lucky and task packets show video and
    // refuse, a level-up shows receive alone, and the other types show receive and refuse.
    const bool withVideo = _uiType == RpAwardUIType::TaskSubmit || _uiType == RpAwardUIType::Lucky;
    Panels::SetShown(_videoBtn, withVideo);
    Panels::SetShown(_receiveBtn, !withVideo);
    Panels::SetShown(_refuseBtn, _uiType != RpAwardUIType::LevelUp);
    Panels::SetText(_titleTMP, std::string(InfoOf(type).title));

    if (_uiType == RpAwardUIType::TaskSubmit) {
        // A task's amount comes from the task itself, not from an award row, hence the return
        // before the lookup below.
        _awardNum = CatPlay::RedPacketClaims::TaskAwardNum(ExtraParam().GetExtra<int>("taskId"));
        Panels::SetText(_numTMP, "+" + Cat::GoldUtils::ConvertNumAbbreviation(_awardNum));
        return;
    }
    const int awardId = ExtraParam().GetExtra<int>("awardId");
    const auto award = Tables::AwardUtils::GetAwardTableDataItem(awardId);
    // By now the title and buttons are set; without a row the amount stays 0 and its label is left
    // untouched.
    if (!award) {
        Core::ZLog::E(TAG, "awardTd == null; id=" + std::to_string(awardId));
        return;
    }
    // Drawn now and shown as drawn: the amount on the panel is the amount paid.
    _awardNum = CatPlay::RedPacketClaims::DrawAwardNum(awardId);
    Panels::SetText(_numTMP, "+" + Cat::GoldUtils::ConvertNumAbbreviation(_awardNum));
}

RpAwardUI::Claim RpAwardUI::CurrentClaim()
{
    // Filled by position: type, amount, cat id, task id. The last two are both ints, so swapping
    // them would compile without an error.
    return {_uiType, _awardNum, ExtraParam().GetExtra<int>("catId"), ExtraParam().GetExtra<int>("taskId")};
}

void RpAwardUI::ReceiveClaim(const Claim& claim)
{
    // The panel was opened while the packet was there; a second panel, a
    // repeated video answer or a task submitted elsewhere may have taken it.
    CatPlay::RedPacketClaims::Receive(claim);
    // Runs whatever became of the claim, so a packet that was already taken closes the panel too.
    Core::UIManager::DestroyUI(Core::UINameCode::RpAwardUI);
}

void RpAwardUI::OnButtonClickEvent(int arg)
{
    UIBase::OnButtonClickEvent(arg);
    switch (arg) {
    case VideoReceive: {
        // Copied at the click, so the callback pays the amount that was on the panel and needs no
        // instance. The panel stays open until the video is answered.
        const Claim claim = CurrentClaim();
        Host::SdkManager::PlayNormalVideoAd(InfoOf(static_cast<int>(_uiType)).videoLocation,
                                            [claim] { ReceiveClaim(claim); });
        break;
    }
    case Receive: ReceiveClaim(CurrentClaim()); break;
    // Closes without touching the claim, so refusing does not mark the packet as taken.
    case Refuse: DestroySelf(); break;
    default: break;
    }
}

}  // namespace Velkgame::Screens
