// The merge of two equal cats: the bump of the two units, then the board
// changes in their fixed order when the target's movement ends.
#include <string>

#include "BoardPlay.h"
#include "BoardScreens.h"
#include "CatController.h"
#include "GameObject.h"
#include "MergeEffects.h"
#include "UnitCat.h"
#include "audio/AudioManager.h"
#include "log/ZLog.h"
#include "seam/Seam.h"
#include "tween/Tweens.h"

namespace Velkgame::Board {
namespace {

// How far each cat springs aside before the clash, world units.
constexpr float kBump = 0.8f;

}  // namespace

void CatController::MergeCats(UnitCat* cat1, UnitCat* cat2)
{
    // Partners that cannot merge are let go: an automatic merge held them.
    const auto release = [cat1, cat2] {
        for (UnitCat* cat : {cat1, cat2}) cat->CanDrag = cat->CanMove = true;
    };
    if (cat1->CatId() != cat2->CatId()) {
        Core::ZLog::D(TAG, "Cannot Merge! Kind not equal");
        release();
        return;
    }
    // A special result (-1) names no cat either: putting it on the board
    // would record a cat without a row.
    const int id = Manager().GetMergedCatId(cat1->CatId());
    if (id <= 0) {
        Core::ZLog::D(TAG, "Cannot Merge! No Merged Id");
        release();
        return;
    }
    for (UnitCat* cat : {cat1, cat2}) cat->CanDrag = cat->CanMove = false;

    const Engine::Vec2 p1 = cat1->gameObject()->Position();
    const Engine::Vec2 p2 = cat2->gameObject()->Position();
    const double d = 0.8 / _mergeSpeed2;
    const Engine::Vec2 meet{p2.x, p2.y};
    const Engine::Vec2 aside1{p2.x + (p1.x >= p2.x ? kBump : -kBump), p2.y};
    const Engine::Vec2 aside2{p2.x + (p2.x >= p1.x ? kBump : -kBump), p2.y};

    // One sequence moves both: it ends silently if either cat leaves the
    // board on the way (its unit is renewed); otherwise both cats leave and
    // the merged cat arrives in one write batch.
    Engine::Tweens::Sequence()
        .Append(Engine::Tweens::Move(cat1->gameObject(), aside1, d))
        .Join(Engine::Tweens::Move(cat2->gameObject(), aside2, d))
        .Append(Engine::Tweens::Move(cat1->gameObject(), meet, d))
        .Join(Engine::Tweens::Move(cat2->gameObject(), meet, d))
        .SetFullRate()
        .OnComplete({this, [this, cat1, cat2, id, p1, p2] {
                         FinishMerge({cat1, p1}, {cat2, p2}, id);
                     }});
}

void CatController::FinishMerge(MergePartner partner1, MergePartner partner2, int mergedId)
{
    UnitCat* cat1 = partner1.unit;
    UnitCat* cat2 = partner2.unit;
    const Engine::Vec2 position = cat2->gameObject()->Position();
    const CatPlay::BoardPlay::MergeResult result =
        CatPlay::BoardPlay::FinishMerge(cat1->CatIndex(), cat2->CatIndex(), mergedId);
    if (!result.saved) {
        // Undone on the disk and in the board's record: both cats stay,
        // back where they stood, free to be dragged again.
        Core::ZLog::W(TAG, "FinishMerge; the merge was not saved and is undone");
        for (const MergePartner& partner : {partner1, partner2}) {
            partner.unit->gameObject()->SetPosition(partner.from);
            partner.unit->CanDrag = partner.unit->CanMove = true;
        }
        return;
    }
    ReleaseUnit(cat1);
    ReleaseUnit(cat2);
    if (result.merged) {
        AddCatInstantly(result.merged->CatIndex, result.merged->CatId, position);
        if (UnitCat* born = UnitAt(result.merged->CatIndex)) MergeEffects::Play(*born, result.levelUp);
    }
    if (result.levelUp) {
        if (BoardScreens* screens = Core::Seam<BoardScreens>::Use("CatController::FinishMerge"))
            screens->OpenCatLevelUp(mergedId);
    }
    Core::AudioManager::PlaySound(Core::AudioSoundCode::merge_1);
    if (result.wildCat) AddCatInstantly(result.wildCat->CatIndex, result.wildCat->CatId, GenRandomSafePosition());
}

}  // namespace Velkgame::Board
