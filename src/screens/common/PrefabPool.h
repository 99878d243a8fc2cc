// A pool of effect or message items made from a named prefab of a screen's
// template: a new item is made below the owner and told its pool, a taken
// item is shown, a returned item hidden, and an item the pool drops (over
// its limit, or when it is cleared) forgets its pool and is destroyed.
// T is a component with a member `ObjectPool<T*>* Pool`.
#pragma once

#include <memory>
#include <string>

#include "GameObject.h"
#include "log/ZLog.h"
#include "pool/ObjectPool.h"
#include "widgets/Template.h"

namespace Velkgame::Screens {

template <class T>
std::unique_ptr<Core::ObjectPool<T*>> MakePrefabPool(Engine::GameObject* owner, const std::string& prefabName,
                                                     int capacity, int maxSize)
{
    // The items learn their pool, which exists only once it is made.
    auto self = std::make_shared<Core::ObjectPool<T*>*>(nullptr);
    auto create = [owner, prefabName, self]() -> T* {
        const auto* prefabs = owner->GetComponent<Engine::UI::Prefabs>();
        Engine::GameObject* object = prefabs ? prefabs->Instantiate(prefabName, owner) : nullptr;
        if (!object) {
            Core::ZLog::E("[PrefabPool]", owner->Name() + ": the template has no prefab " + prefabName);
            object = Engine::GameObject::Create(prefabName, owner);
        }
        T* item = object->GetComponent<T>();
        if (!item) item = object->AddComponent<T>();
        item->Pool = *self;
        return item;
    };
    auto pool = std::make_unique<Core::ObjectPool<T*>>(
        create, [](T* const& item) { item->gameObject()->SetActive(true); },
        [](T* const& item) { item->gameObject()->SetActive(false); },
        [](T* const& item) {
            item->Pool = nullptr;
            Engine::GameObject::Destroy(item->gameObject());
        },
        true, capacity, maxSize);
    *self = pool.get();
    return pool;
}

}  // namespace Velkgame::Screens
