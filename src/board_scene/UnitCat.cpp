/*
 * Builds a board cat from its pieces and then runs it frame by frame. Create puts the shadow,
 * cursor, label, skeleton and collider on one object and hands them to the unit; later methods
 * mostly use them unchecked, so a unit has to come from Create. After Start, Update walks the cat,
 * sets its drawing order and, when the timer runs over, sends its fish and mice off through
 * CoinContainer. The cat id picks the table row that decides the skin, the bell, the click and the
 * output.
 */
#include "UnitCat.h"

#include <cmath>
#include <string>

#include "BoardScreens.h"
#include "CatContainer.h"
#include "CatController.h"
#include "CatRig.h"
#include "CoinContainer.h"
#include "FrameTime.h"
#include "GameObject.h"
#include "GlobalParamManager.h"
#include "MouseCatch.h"
#include "Random.h"
#include "WorldLabel.h"
#include "log/ZLog.h"
#include "physics2d/Collider2D.h"
#include "render/SpriteRenderer.h"
#include "rig/SkeletonAnimation.h"
#include "seam/Seam.h"

namespace Velkgame::Board {
namespace {

// Where the pieces sit under the cat's centre, world units.
constexpr Engine::Vec2 kShadowOffset{0, -0.66f};
constexpr Engine::Vec2 kCursorOffset{0, -0.62f};
constexpr Engine::Vec2 kLabelOffset{0, 0.72f};
constexpr Engine::Vec2 kColliderSize{0.9f, 1.1f};
constexpr Engine::Vec2 kColliderOffset{0, -0.1f};
// Tolerance per axis, in world units, within which a cat counts as having reached its target.
constexpr float kArrived = 0.05f;

Engine::SpriteRenderer* Sprite(Engine::GameObject* parent, const char* name, const char* picture, Engine::Vec2 at,
                               Engine::Vec2 size)
{
    auto* object = Engine::GameObject::Create(name, parent);
    object->localPosition = at;
    auto* sprite = object->AddComponent<Engine::SpriteRenderer>();
    sprite->picture = picture;
    sprite->size = size;
    return sprite;
}

}  // namespace

UnitCat* UnitCat::Create(Engine::GameObject* parent, CatController* controller)
{
    auto* object = Engine::GameObject::Create("0-0", parent);
    Engine::SpriteRenderer* shadow = Sprite(object, "shadow", "atlas/cat/shadow", kShadowOffset, {1.0f, 0.3f});
    Engine::SpriteRenderer* cursor = Sprite(object, "cursor", "atlas/cat/cursor", kCursorOffset, {1.2f, 0.5f});
    cursor->gameObject()->SetActive(false);
    auto* label = Engine::GameObject::Create("indexTMP", object);
    label->localPosition = kLabelOffset;
    // The slot number is for developers; the template keeps it hidden.
    label->SetActive(false);
    auto* indexTMP = label->AddComponent<WorldLabel>();
    indexTMP->style.fontSize = 0.24f;
    indexTMP->style.align = Engine::TextStyle::Align::Center;

    auto* unit = object->AddComponent<UnitCat>();
    unit->Controller = controller;
    unit->_shadow = shadow;
    unit->_cursor = cursor;
    unit->_cursorGO = cursor->gameObject();
    unit->_indexTMP = indexTMP;
    unit->_skeletonAnimation = object->AddComponent<Engine::SkeletonAnimation>(CatRig::Data());
    unit->_skeletonAnimation->SetAnimation(CatRig::IdleAnimation);
    unit->_skeletonAnimation->composed = true;
    unit->_collider = object->AddComponent<Engine::BoxCollider2D>();
    unit->_collider->tag = std::string(CatContainer::UnitCatTag);
    unit->_collider->size = kColliderSize;
    unit->_collider->offset = kColliderOffset;
    // Comes after the skeleton is set, because SetCatId uses it at once.
    unit->SetCatId(0);
    return unit;
}

Cat::CatManager::CatRow UnitCat::CatTd() const { return Cat::CatManager::GetCatTableDataItem(_catId); }

// Changes the look in place, so one unit can show another cat. Without a row the skin name is
// empty and the bell is hidden.
void UnitCat::SetCatId(int catId)
{
    _catId = catId;
    const auto td = CatTd();
    _skeletonAnimation->SetSkin(td ? td->Alias : std::string());
    _skeletonAnimation->SetToSetupPose();
    if (Engine::Slot* bell = _skeletonAnimation->FindSlot("bell")) bell->SetAlpha(td && td->CatType == 1 ? 1 : 0);
    // Kept for Wander, which flips this bone in each frame the cat walks.
    _lvBone = _skeletonAnimation->FindBone("lv");
}

void UnitCat::SetCatIndex(int catIndex)
{
    _catIndex = catIndex;
    _indexTMP->text = std::to_string(catIndex);
}

void UnitCat::SetIsSelected(bool selected)
{
    _isSelected = selected;
    _cursorGO->SetActive(selected);
}

// Without a controller the old target stays.
void UnitCat::ResetMoveTarget()
{
    if (!Controller) return;
    _moveTarget = Controller->GenRandomSafePosition();
}

// Only cats of CatType 3 react to a click; they open the wild cat screen for their slot.
void UnitCat::OnCatClick()
{
    const auto td = CatTd();
    if (!td || td->CatType != 3) return;
    if (BoardScreens* screens = Core::Seam<BoardScreens>::Use("UnitCat::OnCatClick")) screens->OpenWildCat(_catIndex);
}

void UnitCat::Start()
{
    // Read once, so a later change of the parameter does not reach a cat that has already started.
    // The timer counts up: with an interval of 5 s and a start at 1.5, the first output comes
    // after 3.5 s.
    _outputInterval = Tables::GlobalParamManager::Instance().Cat_Output_Interval_Sec();
    // Spread out, so the cats of a board do not all produce in one frame.
    _timer = Engine::Random::Range(0.0f, 2.0f);
    // The random delay keeps cats that start together from breathing in step.
    gameObject()->StartRoutine(SwitchAnimationOn(Engine::Random::Range(0.0f, 1.0f)));
}

Engine::Routine UnitCat::SwitchAnimationOn(float delay)
{
    co_await Engine::WaitSeconds(delay);
    _skeletonAnimation->animating = true;
}

void UnitCat::Update()
{
    const auto dt = static_cast<float>(Engine::Time::deltaTime);
    if (CanMove) Wander(dt);
    // Runs after the walk, since the order follows the new y, and also while CanMove is false, so
    // a cat moved by a drag or a merge is still sorted.
    UpdateSortingOrder();
    _timer += dt;
    if (_timer > _outputInterval) {
        // Starting again from zero drops the time beyond the interval, so a long frame gives one
        // output and not several.
        _timer = 0;
        ProduceAutomatically();
    }
}

void UnitCat::Wander(float deltaTime)
{
    Engine::Vec2 position = gameObject()->Position();
    if (std::fabs(position.x - _moveTarget.x) < kArrived && std::fabs(position.y - _moveTarget.y) < kArrived) {
        ResetMoveTarget();
    }
    const Engine::Vec2 toTarget = _moveTarget - position;
    const float length = toTarget.Length();
    // On the target the length is zero; the check avoids dividing by it, and the cat stands still
    // for that frame.
    _moveDirection = length > 0.00001f ? toTarget / length : Engine::Vec2{};
    // A cat moving straight up or down has x 0 and gets -1, the same as one moving left.
    const float facing = _moveDirection.x > 0 ? 1.0f : -1.0f;
    _skeletonAnimation->SetScaleX(facing);
    if (_lvBone) _lvBone->SetScaleY(facing);
    gameObject()->SetPosition(position + _moveDirection * (_moveSpeed * deltaTime));
}

// Cats lower on the board are drawn in front. At y -1.5 the cat gets 150, its shadow 148, its
// cursor 149 and its label 151, so the pieces stay together around it.
void UnitCat::UpdateSortingOrder()
{
    const int order = _dragged ? DragSortingOrder : static_cast<int>(std::lround(-gameObject()->Position().y * 100));
    _skeletonAnimation->sortingOrder = order;
    _shadow->sortingOrder = order - 2;
    _cursor->sortingOrder = order - 1;
    _indexTMP->sortingOrder = order + 1;
}

void UnitCat::ProduceAutomatically()
{
    const auto catTd = CatTd();
    if (!catTd) {
        Core::ZLog::E(TAG, "ProduceAutomatically; catTd==null");
        // A cat without a row is taken off the board. Nothing touches the unit after this call, as
        // this method is also the last step of Update.
        if (Controller) Controller->RemoveCat(this);
        return;
    }
    Cat::CatManager& manager = Cat::CatManager::Instance();
    const auto catteryTd = manager.GetCatteryTableDataItem();
    if (!catteryTd) {
        Core::ZLog::E(TAG, "ProduceAutomatically; catteryTd==null");
        return;
    }
    if (!Cat::CatManager::ProducesOutput(*catTd)) return;
    const Engine::Vec2 position = gameObject()->Position();
    // The amount is fixed at take-off, but the fish is credited when the unit lands.
    CoinContainer::GenGoldUnit(position, manager.GetAutoFishOutputNumPerProduce(*catTd, *catteryTd));
    const int mice = CatPlay::MouseCatch::CatchAtOutput(*catTd, *catteryTd);
    // Each caught mouse gets a flight of its own, worth MouseRedPoint.
    for (int i = 0; i < mice; ++i) CoinContainer::GenMouseUnit(position, CatPlay::MouseCatch::MouseRedPoint);
}

}  // namespace Velkgame::Board
