#include "cat/BoardBridge.h"

#include "CatController.h"
#include "CatUtils.h"
#include "FishBar.h"
#include "UnitLuckyCat.h"
#include "render/Camera.h"

namespace Velkgame::Cat {
namespace {

constexpr int RainIconNum = 10;

}  // namespace

void BoardBridge::BuyWaitingCat() { CatController::BuyWaitingCat(); }

void BoardBridge::SellCat(int catIndex, int rate) { CatController::SellCatByIndex(catIndex, rate); }

void BoardBridge::ForgetCat(int catIndex) { CatController::ForgetCat(catIndex); }

void BoardBridge::ShowCat(CatSlot slot) { CatController::ShowNewCat(slot); }

void BoardBridge::SendLuckyCatHome()
{
    if (UnitLuckyCat* luckyCat = UnitLuckyCat::Instance()) luckyCat->Disappear();
}

void BoardBridge::FishRain(Engine::Vec2 fromScreen, double fish)
{
    // The rain starts from a screen point kept when the video was asked for,
    // as the panel it came from may be gone when the video ends.
    if (FishBar* bar = FishBar::Instance()) {
        bar->PlayFishRainAnimation(Engine::Camera::Main().ScreenToWorld(fromScreen), RainIconNum, fish);
    }
}

std::string BoardBridge::CatBodyPicture(const Core::CatTableDataItem& row) { return CatUtils::GetCatBodyIcon(&row); }
std::string BoardBridge::CatHeadPicture(const Core::CatTableDataItem& row) { return CatUtils::GetCatHeadIcon(&row); }

}  // namespace Velkgame::Cat
