/*
 * Draws a frame in two walks over the scene roots. The first gathers world drawables into a flat
 * list, which is sorted and then drawn through the camera. The second draws screen drawables while
 * it recurses, with one shared stack holding those whose AfterChildren is still due. Both walks
 * skip the whole subtree of an object that is inactive or destroyed.
 */
#include "render/FrameRenderer.h"

#include <algorithm>
#include <vector>

#include "GameObject.h"
#include "Scene.h"
#include "render/CameraCanvas.h"
#include "render/Drawable.h"

namespace Engine {
namespace {

bool Visible(const GameObject& object) { return object.ActiveSelf() && !object.IsDestroyed(); }

// Components only; the walk already knows the object is active in the hierarchy.
Drawable* AsDrawable(Component& component, Drawable::Space space)
{
    Drawable* drawable = component.AsDrawable();
    return drawable && drawable->enabled() && drawable->DrawSpace() == space ? drawable : nullptr;
}

void CollectWorld(GameObject& object, std::vector<Drawable*>& out)
{
    if (!Visible(object)) return;
    for (const auto& c : object.Components()) {
        if (Drawable* d = AsDrawable(*c, Drawable::Space::World); d && d->IsActiveAndEnabled()) out.push_back(d);
    }
    for (const auto& child : object.Children()) CollectWorld(*child, out);
}

void DrawScreen(GameObject& object, Canvas& canvas, std::vector<Drawable*>& stack)
{
    if (!Visible(object)) return;
    // Nested calls pop back to their own mark before returning, so what lies above this mark after
    // the children are walked belongs to this object alone.
    const std::size_t mark = stack.size();
    // Index loops: a Draw may add components or children.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Drawable* d = AsDrawable(*object.Components()[i], Drawable::Space::Screen);
        if (!d || !d->IsActiveAndEnabled()) continue;
        d->Draw(canvas);
        // Pushed only once drawn, so AfterChildren runs for exactly the drawables whose Draw ran.
        stack.push_back(d);
    }
    for (std::size_t i = 0; i < object.Children().size(); ++i) DrawScreen(*object.Children()[i], canvas, stack);
    // Wrappers close in reverse, so a mask opened first closes last.
    while (stack.size() > mark) {
        stack.back()->AfterChildren(canvas);
        stack.pop_back();
    }
}

template <typename Visit>
void ForEachRoot(Visit visit)
{
    for (Scene* scene : {&SceneManager::ActiveScene(), &SceneManager::PersistentScene()}) {
        for (std::size_t i = 0; i < scene->Roots().size(); ++i) visit(*scene->Roots()[i]);
    }
}

}  // namespace

void RenderFrame(Canvas& canvas)
{
    // Filled before the first Draw, so a drawable that a world Draw adds is not drawn in this
    // pass.
    std::vector<Drawable*> world;
    ForEachRoot([&](GameObject& root) { CollectWorld(root, world); });
    // Must be stable: orders 0, 5, 0 draw as first, third, second, which keeps tree order among
    // equals.
    std::stable_sort(world.begin(), world.end(),
                     [](const Drawable* a, const Drawable* b) { return a->SortingOrder() < b->SortingOrder(); });
    CameraCanvas worldCanvas(canvas, Camera::Main());
    for (Drawable* d : world) {
        d->Draw(worldCanvas);
        d->AfterChildren(worldCanvas);
    }

    std::vector<Drawable*> stack;
    ForEachRoot([&](GameObject& root) { DrawScreen(root, canvas, stack); });
}

}  // namespace Engine
