// The board controller, its lucky cat and the fish bar are not built yet;
// each board action is the one call site that will reach them, and until
// then logs a warning naming the action that was wanted, so a panel whose
// board half is missing is visible in the log. The pictures are final.
#include "screens/cat/BoardBridge.h"

#include <string>

#include "core/log/ZLog.h"

namespace Velkgame::Cat {
namespace {

constexpr std::string_view TAG = "[BoardBridge]";

void NotYet(const std::string& action) { Core::ZLog::W(TAG, "no board controller for " + action); }

}  // namespace

void BoardBridge::BuyWaitingCat() { NotYet("BuyWaitingCat"); }
void BoardBridge::SellCat(int catIndex, int rate)
{
    NotYet("SellCat(" + std::to_string(catIndex) + ", " + std::to_string(rate) + ")");
}
void BoardBridge::RemoveWildCat(int catIndex) { NotYet("RemoveWildCat(" + std::to_string(catIndex) + ")"); }
void BoardBridge::AddLuckyFreeCat() { NotYet("AddLuckyFreeCat"); }
void BoardBridge::SendLuckyCatHome() { NotYet("SendLuckyCatHome"); }
void BoardBridge::FishRain(Engine::Vec2, double) { NotYet("FishRain"); }

// The cat atlas's frames: "body_" and "head_" followed by the cat's art key.
std::string BoardBridge::CatBodyPicture(const Core::CatTableDataItem& row) { return "atlas/cat/body_" + row.Alias; }
std::string BoardBridge::CatHeadPicture(const Core::CatTableDataItem& row) { return "atlas/cat/head_" + row.Alias; }

}  // namespace Velkgame::Cat
