// The merge of two equal cats: the bump of the two units, then the board
// changes in their fixed order when the target's movement ends.
#include <string>

#include "cat/play/BoardPlay.h"
#include "cat/scene/CatController.h"
#include "cat/scene/UnitCat.h"
#include "core/audio/AudioManager.h"
#include "core/log/ZLog.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "screens/cat/CatLevelUpUI.h"

namespace Velkgame::Cat {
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

    // cat1's sequence is made first, so in the frame both end it is removed
    // before cat2's completion runs.
    auto seq1 = Engine::Tweens::Sequence();
    seq1.Append(Engine::Tweens::Move(cat1->gameObject(), aside1, d))
        .Append(Engine::Tweens::Move(cat1->gameObject(), meet, d))
        .OnComplete([this, cat1] { RemoveCat(cat1); });
    auto seq2 = Engine::Tweens::Sequence();
    seq2.Append(Engine::Tweens::Move(cat2->gameObject(), aside2, d))
        .Append(Engine::Tweens::Move(cat2->gameObject(), meet, d))
        .OnComplete([this, cat2, id] { FinishMerge(cat2, id); });
}

void CatController::FinishMerge(UnitCat* cat2, int mergedId)
{
    const Engine::Vec2 position = cat2->gameObject()->Position();
    const int targetIndex = cat2->CatIndex();
    ReleaseUnit(cat2);
    const BoardPlay::MergeResult result = BoardPlay::FinishMerge(targetIndex, mergedId);
    if (result.merged) AddCatInstantly(result.merged->CatIndex, result.merged->CatId, position);
    if (result.levelUp) CatLevelUpUI::Open(mergedId);
    Core::AudioManager::PlaySound(Core::AudioSoundCode::merge_1);
    if (result.wildCat) AddCatInstantly(result.wildCat->CatIndex, result.wildCat->CatId, GenRandomSafePosition());
}

}  // namespace Velkgame::Cat
