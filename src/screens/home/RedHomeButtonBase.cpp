/*
 * Fixes the creation order for home buttons: activity first, then the red dot, then the subclass
 * hook. Awake and OnDestroy are final, so subclasses add their own steps through OnButtonAwake and
 * OnButtonDestroy.
 */
#include "home/RedHomeButtonBase.h"

#include "GameObject.h"
#include "audio/AudioManager.h"

namespace Velkgame::Screens {

void RedHomeButtonBase::CheckRedPoint()
{
    if (Engine::GameObject* dot = gameObject()->Find(RedPointChildName)) dot->SetActive(IsRedPointDisplay());
}

void RedHomeButtonBase::OnButtonClickEvent(int arg)
{
    Core::AudioManager::PlaySound(Core::AudioSoundCode::click_1);
    if (arg == 0) OnClick();
}

void RedHomeButtonBase::Awake()
{
    gameObject()->SetActive(IsEnable());
    CheckRedPoint();
    OnButtonAwake();
}

void RedHomeButtonBase::OnDestroy() { OnButtonDestroy(); }

}  // namespace Velkgame::Screens
