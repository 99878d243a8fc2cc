#include "ui/UIBase.h"

#include "audio/AudioManager.h"
#include "log/ZLog.h"
#include "ui/UIManager.h"

namespace Velkgame::Core {

UIExtraParam& UIBase::ExtraParam()
{
    // Released sets are replaced on the next use rather than leaving a hole.
    if (!_extraParam) _extraParam = UIExtraParam::GetInstance();
    return *_extraParam;
}

void UIBase::DestroySelf()
{
    if (_uiCode == UINameCode::None) {
        ZLog::E(TAG, "did not set UINameCode");
        return;
    }
    UIManager::DestroyUI(_uiCode);
}

void UIBase::OnButtonClickEvent(int) { AudioManager::PlaySound(AudioSoundCode::click_1); }

void UIBase::OnDestroy()
{
    if (_extraParam) _extraParam->Reset();
    ReleaseExtraParam();
    OnUIDestroy();
}

}  // namespace Velkgame::Core
