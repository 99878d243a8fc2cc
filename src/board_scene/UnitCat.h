// One cat on the board: its looks (the rig, the bell of normal cats, the
// cursor under it), its wandering inside the play area and its output of a
// fish flight every Cat_Output_Interval_Sec seconds. Units are pooled by the
// controller; one is made with Create.
#pragma once

#include <string_view>

#include "CatManager.h"
#include "Component.h"
#include "Routine.h"
#include "Vector.h"

namespace Engine {
class Bone;
class BoxCollider2D;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace Engine

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Velkgame::Board {

class CatController;
class WorldLabel;

class UnitCat : public Engine::Component {
public:
    static constexpr std::string_view TAG = "[UnitCat]";
    // Draw orders: cats lower on the board are drawn in front; the dragged
    // cat above all.
    static constexpr int DragSortingOrder = 10000;

    // The unit template: a hidden-cursor, label, rig and collider under `parent`.
    static UnitCat* Create(Engine::GameObject* parent, CatController* controller);

    float _moveSpeed = 1;
    bool CanMove = true;
    bool CanDrag = true;
    CatController* Controller = nullptr;

    int CatId() const { return _catId; }
    // Restyles the unit for the cat: skin, bell, the bone "lv".
    void SetCatId(int catId);
    Cat::CatManager::CatRow CatTd() const;
    int CatIndex() const { return _catIndex; }
    void SetCatIndex(int catIndex);
    bool IsSelected() const { return _isSelected; }
    void SetIsSelected(bool selected);
    bool IsDragged() const { return _dragged; }
    void SetDragged(bool dragged) { _dragged = dragged; }

    void ResetMoveTarget();
    // A tap on the unit: the wild cat opens its panel.
    void OnCatClick();

    Engine::Vec2 MoveTarget() const { return _moveTarget; }
    Engine::Vec2 MoveDirection() const { return _moveDirection; }
    float OutputTimer() const { return _timer; }
    Engine::SkeletonAnimation* Skeleton() const { return _skeletonAnimation; }
    Engine::BoxCollider2D* Collider() const { return _collider; }
    const WorldLabel* IndexLabel() const { return _indexTMP; }
    Engine::GameObject* Cursor() const { return _cursorGO; }

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Routine SwitchAnimationOn(float delay);
    void Wander(float deltaTime);
    void ProduceAutomatically();
    void UpdateSortingOrder();

    WorldLabel* _indexTMP = nullptr;
    Engine::GameObject* _cursorGO = nullptr;
    Engine::SkeletonAnimation* _skeletonAnimation = nullptr;
    Engine::Bone* _lvBone = nullptr;
    Engine::BoxCollider2D* _collider = nullptr;
    Engine::SpriteRenderer* _shadow = nullptr;
    Engine::SpriteRenderer* _cursor = nullptr;

    Engine::Vec2 _moveTarget;
    Engine::Vec2 _moveDirection;
    int _catId = 0;
    int _catIndex = 0;
    bool _isSelected = false;
    bool _dragged = false;
    float _timer = 0;
    float _outputInterval = 1;
};

}  // namespace Velkgame::Board
