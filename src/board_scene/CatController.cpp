/*
 * Keeps the units on the board in step with the slots of the board model. Start shows the cats the
 * model already holds; after that the static calls reach the live instance, the model settles a
 * purchase, sale or removal, and the units follow. Cats enter through AddCatInstantly and leave
 * through ReleaseUnit, which keep the slot map, the pool, the gift flights and the container's
 * drag consistent. Update lands gift flights when a full screen opens and looks for automatic
 * merges on a timer. CanDrag turned off marks a cat that a flight or a merge has claimed.
 */
#include "CatController.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "BoardPlay.h"
#include "BoardScreens.h"
#include "CatContainer.h"
#include "CatUtils.h"
#include "FishBar.h"
#include "FrameTime.h"
#include "GameObject.h"
#include "SceneInstance.h"
#include "Strings.h"
#include "UnitCat.h"
#include "UnitLuckyCat.h"
#include "feel/PlayFeel.h"
#include "log/ZLog.h"
#include "seam/Seam.h"
#include "tween/Tweens.h"

namespace Velkgame::Board {
using Core::ZLog;

CatController* CatController::Instance() { return Engine::SceneInstance<CatController>::Get(); }

void CatController::BuyWaitingCat()
{
    if (CatController* c = Instance()) c->AddWaitingCat();
}

void CatController::ShowNewCat(Cat::CatSlot slot)
{
    if (CatController* c = Instance()) c->AddCatInstantly(slot.CatIndex, slot.CatId, c->GenRandomSafePosition());
}

void CatController::ShowGiftedCat(Cat::CatSlot slot)
{
    CatController* c = Instance();
    if (!c) return;
    // Chosen before the cat is added, so the new cat does not count as its own neighbour.
    const Engine::Vec2 to = c->GenRandomSafePosition();
    UnitLuckyCat* lucky = UnitLuckyCat::Instance();
    if (!lucky || Core::PlayFeel::IsReducedMotion()) {
        c->AddCatInstantly(slot.CatIndex, slot.CatId, to);
        return;
    }
    c->AddCatInstantly(slot.CatIndex, slot.CatId, lucky->gameObject()->Position());
    UnitCat* unit = c->UnitAt(slot.CatIndex);
    if (!unit) return;
    // Neither walking nor dragged while it flies; the flight ends with the
    // unit (its owner), so a released unit is never moved.
    unit->CanMove = false;
    unit->CanDrag = false;
    // Update uses this set to land flights early. A unit leaves it on landing or in ReleaseUnit.
    c->_giftFlights.insert(unit);
    Engine::Tweens::Move(unit->gameObject(), to, GiftFlightSeconds)
        .SetEase(Engine::Ease::OutQuad)
        .OnComplete([c, unit] {
            c->_giftFlights.erase(unit);
            unit->CanMove = true;
            unit->CanDrag = true;
        });
}

void CatController::ForgetCat(int catIndex)
{
    CatController* c = Instance();
    if (!c) return;
    // ReleaseUnit rather than RemoveCat, which would ask the model to remove the slot again.
    if (UnitCat* unit = c->UnitAt(catIndex)) c->ReleaseUnit(unit);
}

void CatController::SellCatByIndex(int catIndex, double rate)
{
    if (CatController* c = Instance()) c->SellCat(catIndex, rate);
}

std::string CatController::GetCatIcon(int catId) { return CatUtils::GetCatBodyIcon(catId); }

std::string CatController::GetCatSprite(int catId) const { return CatUtils::GetCatBodyIcon(catId); }

UnitCat* CatController::UnitAt(int catIndex) const
{
    const auto it = _catDict.find(catIndex);
    return it == _catDict.end() ? nullptr : it->second;
}

CatContainer* CatController::Container() const { return gameObject()->GetComponent<CatContainer>(); }

Engine::Vec2 CatController::GenRandomSafePosition()
{
    CatContainer* container = Container();
    if (!container) return gameObject()->Position();
    // Cats bought in a row would land on each other: the first of a few
    // random places of the play area that touches no cat is taken, else the
    // one farthest from its nearest cat. Places stay spread over the whole
    // area (the farthest place alone would pile new cats along its edges).
    Engine::Vec2 best = container->GenRandomPosition();
    float bestRoom = RoomAt(best);
    // The first place is already drawn, so counting from 1 gives at most 12 in all. Rooms of 0.5,
    // 0.9 and 1.3 stop after the third, as 1.3 reaches ClearRoom (1.2); if none does, the largest
    // wins, and the earlier one on a tie.
    for (int i = 1; i < PlaceCandidates && bestRoom < ClearRoom; ++i) {
        const Engine::Vec2 place = container->GenRandomPosition();
        const float room = RoomAt(place);
        if (room > bestRoom) {
            best = place;
            bestRoom = room;
        }
    }
    return best;
}

float CatController::RoomAt(Engine::Vec2 place) const
{
    // With no cats this stays the largest float, so on an empty board the first random place is
    // taken.
    float room = std::numeric_limits<float>::max();
    for (const auto& [index, unit] : _catDict) {
        if (unit) room = std::min(room, Engine::Vec2::Distance(place, unit->gameObject()->Position()));
    }
    return room;
}

void CatController::Awake()
{
    // Set in Awake, so the static operations can find the board before Start fills it.
    Engine::SceneInstance<CatController>::Set(this);
    // The callbacks make a unit, wake it, reset it on release and destroy it. State that a cat can
    // change and AddCatInstantly does not set must be put back in the reset, or the next cat to
    // use the unit inherits it.
    _pool = std::make_unique<Core::ObjectPool<UnitCat*>>(
        [this] { return UnitCat::Create(gameObject(), this); },
        [](UnitCat* unit) { unit->gameObject()->SetActive(true); },
        [](UnitCat* unit) {
            // A new identity: tweens, callbacks and refs made for the cat it
            // was (a merge in flight) end silently instead of reaching the next one.
            unit->gameObject()->Renew();
            unit->gameObject()->localScale = {1, 1};  // a merge pop cut short
            unit->gameObject()->SetActive(false);
            // A unit released during a flight or merge has both flags off, and the callback that
            // would turn them on no longer runs.
            unit->CanMove = true;
            unit->CanDrag = true;
            unit->SetDragged(false);
            unit->SetCatId(0);
            unit->SetCatIndex(0);
            unit->SetIsSelected(false);
            unit->gameObject()->SetName(std::string(ReleasedCatName));
        },
        [this](UnitCat* unit) {
            unit->Controller = nullptr;
            // While the board closes its objects go with it.
            if (!_closing) Engine::GameObject::Destroy(unit->gameObject());
        },
        true, 10, 100);
}

void CatController::Start() { InitCats(); }

void CatController::OnDestroy()
{
    // Must come before the pool is reset, because the pool's destroy callback reads it.
    _closing = true;
    _pool.reset();
    Engine::SceneInstance<CatController>::Clear(this);
}

void CatController::InitCats()
{
    const auto& pool = Manager().CatPool().Items();
    ZLog::D(TAG, "cat pool size = " + std::to_string(pool.size()));
    // Each place is drawn once the earlier cats stand on the board, so the cats keep clear of one
    // another as they are shown.
    for (const auto& [slot, catId] : pool) AddCatInstantly(slot, catId, GenRandomSafePosition());
}

void CatController::AddWaitingCat()
{
    const CatPlay::BoardPlay::BuyResult bought = CatPlay::BoardPlay::BuyWaitingCat();
    if (bought.outcome == CatPlay::BoardPlay::BuyOutcome::BoardFull) {
        if (BoardScreens* screens = Core::Seam<BoardScreens>::Use("CatController::AddWaitingCat"))
            screens->ShowTip(Engine::Strings::Get("tip.board_full"));
    }
    // A full board gets a tip; other refusals pass silently. The model has already filled the slot
    // when a unit is shown.
    if (bought.outcome != CatPlay::BoardPlay::BuyOutcome::Bought) return;
    AddCatInstantly(bought.slot.CatIndex, bought.slot.CatId, GenRandomSafePosition());
}

void CatController::AddCatInstantly(int catIndex, int catId, Engine::Vec2 position)
{
    UnitCat* unit = _pool->Get();
    unit->SetCatId(catId);
    unit->SetCatIndex(catIndex);
    unit->SetIsSelected(false);
    unit->ResetMoveTarget();
    // Slot first, then cat: cat 7 in slot 3 is named "3-7".
    unit->gameObject()->SetName(std::to_string(catIndex) + "-" + std::to_string(catId));
    unit->gameObject()->SetPosition(position);
    // A unit still recorded under the slot is replaced, not leaked.
    if (UnitCat* old = UnitAt(catIndex); old && old != unit) _pool->Release(old);
    // Recorded after the lookup above, which would otherwise find the new unit and lose the old
    // one.
    _catDict[catIndex] = unit;
}

void CatController::RemoveCat(UnitCat* unit)
{
    if (!unit) return;
    // The slot must be read before ReleaseUnit, as the pool's reset sets it to 0.
    Manager().RemoveCat(unit->CatIndex());
    ReleaseUnit(unit);
}

void CatController::ReleaseUnit(UnitCat* unit)
{
    // Read first for the map lookup, since releasing the unit clears its index.
    const int slot = unit->CatIndex();
    if (CatContainer* container = Container()) container->Forget(unit);
    // A unit that was already replaced must not erase its successor from the slot.
    if (UnitAt(slot) == unit) _catDict.erase(slot);
    // The flight's own callback will not run after the release, so the entry has to go here.
    _giftFlights.erase(unit);
    _pool->Release(unit);
}

void CatController::RemoveCat(int catIndex)
{
    if (UnitCat* unit = UnitAt(catIndex)) RemoveCat(unit);
}

void CatController::SellCat(UnitCat* unit, double rate)
{
    // Taken while the unit still stands on the board, so the fish rain starts where the cat was.
    // The unit must not be null here; the overload by index checks that.
    const Engine::Vec2 position = unit->gameObject()->Position();
    const std::optional<double> fish = CatPlay::BoardPlay::SellCat(unit->CatIndex(), rate);
    if (FishBar* bar = FishBar::Instance(); bar && fish) bar->PlayFishRainAnimation(position, 10, *fish);
    ReleaseUnit(unit);
}

void CatController::SellCat(int catIndex, double rate)
{
    UnitCat* unit = UnitAt(catIndex);
    if (!unit) {
        ZLog::E(TAG, "can not find cat; index=" + std::to_string(catIndex));
        return;
    }
    SellCat(unit, rate);
}

void CatController::CheckWildCat()
{
    // The model decides whether a wild cat is due and returns its slot; an empty result changes
    // nothing.
    if (const auto slot = Manager().CheckWildCatAfterMerge()) {
        AddCatInstantly(slot->CatIndex, slot->CatId, GenRandomSafePosition());
    }
}

void CatController::Update()
{
    if (_fullScreens.Opened()) {
        // Landed at once; each landing leaves the set.
        const std::set<UnitCat*> flying = _giftFlights;
        // Completing a flight runs its callback, which erases the unit from _giftFlights; looping
        // over the copy keeps the iteration valid.
        for (UnitCat* unit : flying) Engine::Tweens::Complete(unit->gameObject());
    }
    _timerAuto += static_cast<float>(Engine::Time::deltaTime);
    // With an interval of 1, frames of 0.4 s fire on the third, at 1.2; the extra 0.2 is dropped,
    // and a long frame still gives one attempt.
    if (_timerAuto > _autoMergeInterval) {
        _timerAuto = 0;
        TryMergeCatsAutomatically();
    }
}

void CatController::TryMergeCatsAutomatically()
{
    if (!Manager().AutoMergeTicker().IsOn()) return;
    const auto [s1, s2] = Manager().FindSameCatIndexPair();
    // -1 means the model found no pair.
    if (s1 == -1 || s2 == -1) return;
    UnitCat* unit1 = UnitAt(s1);
    UnitCat* unit2 = UnitAt(s2);
    // If either cat is missing or claimed, this attempt is given up and the timer brings another.
    if (!unit1 || !unit2 || !unit1->CanDrag || !unit2->CanDrag) return;
    // Locks both cats before the flight, so neither wanders off nor is picked again by the next
    // attempt. A cat the player is holding is taken over too: the container then ignores its drag.
    for (UnitCat* unit : {unit1, unit2}) unit->CanDrag = unit->CanMove = false;
    const Engine::Vec2 to = unit2->gameObject()->Position() + Engine::Vec2{0.1f, 0};
    // Sets the flight time from the gap between the cats: 4 units at speed 20 take 0.2 s. The
    // landing point itself is 0.1 to the partner's right.
    const float distance = Engine::Vec2::Distance(unit1->gameObject()->Position(), unit2->gameObject()->Position());
    // The flight ends with unit1; the partner may be sold or replaced while
    // it flies, and then unit1 is let go.
    Engine::Tweens::Move(unit1->gameObject(), to, distance / _mergeSpeed1)
        .OnComplete({this, [this, unit1, partner = Engine::Ref<UnitCat>(unit2)] {
                         if (UnitCat* alive = partner.Get()) {
                             MergeCats(unit1, alive);
                         } else {
                             // Only unit1 needs unlocking: the pool's reset has already restored
                             // the flags of a released partner.
                             unit1->CanDrag = unit1->CanMove = true;
                         }
                     }});
}

}  // namespace Velkgame::Board
