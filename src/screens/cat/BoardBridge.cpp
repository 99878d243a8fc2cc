#include "cat/BoardBridge.h"

#include "CatController.h"
#include "CatUtils.h"
#include "FishBar.h"
#include "UnitLuckyCat.h"
#include "render/Camera.h"

namespace Velkgame::Screens {
namespace {

constexpr int RainIconNum = 10;

}  // namespace

void BoardBridge::BuyWaitingCat() { Board::CatController::BuyWaitingCat(); }

void BoardBridge::SellCat(int catIndex, int rate) { Board::CatController::SellCatByIndex(catIndex, rate); }

void BoardBridge::ForgetCat(int catIndex) { Board::CatController::ForgetCat(catIndex); }

void BoardBridge::ShowCat(Cat::CatSlot slot) { Board::CatController::ShowNewCat(slot); }

void BoardBridge::ShowGiftedCat(Cat::CatSlot slot) { Board::CatController::ShowGiftedCat(slot); }

void BoardBridge::SendLuckyCatHome()
{
    if (Board::UnitLuckyCat* luckyCat = Board::UnitLuckyCat::Instance()) luckyCat->Disappear();
}

void BoardBridge::FishRain(Engine::Vec2 fromScreen, double fish)
{
    // The rain starts from a screen point kept when the video was asked for,
    // as the panel it came from may be gone when the video ends.
    if (Board::FishBar* bar = Board::FishBar::Instance()) {
        bar->PlayFishRainAnimation(Engine::Camera::Main().ScreenToWorld(fromScreen), RainIconNum, fish);
    }
}

std::string BoardBridge::CatBodyPicture(const Records::CatTableDataItem& row)
{
    return Board::CatUtils::GetCatBodyIcon(&row);
}
std::string BoardBridge::CatHeadPicture(const Records::CatTableDataItem& row)
{
    return Board::CatUtils::GetCatHeadIcon(&row);
}

}  // namespace Velkgame::Screens
