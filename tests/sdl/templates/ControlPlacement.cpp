#include "ControlPlacement.h"

#include <algorithm>

#include "DesignSpace.h"
#include "GameObject.h"
#include "render/Canvas.h"
#include "widgets/Graphic.h"
#include "widgets/RectMask.h"
#include "widgets/RectTransform.h"
#include "widgets/Selectable.h"

namespace TemplateChecks {
namespace {

struct Control {
    const Engine::GameObject* object;
    std::string path;
    Engine::Rect rect;  // the part not clipped away
};

std::string PathOf(const Engine::GameObject& object, const Engine::GameObject& screen)
{
    std::string path = object.Name();
    for (const Engine::GameObject* o = object.Parent(); o && o != screen.Parent(); o = o->Parent()) {
        path = o->Name() + "/" + path;
    }
    return path;
}

// A rectangle inside every mask above `object`.
Engine::Rect Clipped(Engine::Rect rect, const Engine::GameObject& object)
{
    for (const Engine::GameObject* o = object.Parent(); o; o = o->Parent()) {
        if (const auto* mask = o->GetComponent<Engine::UI::RectMask>(); mask && mask->IsActiveAndEnabled()) {
            rect = Engine::Intersect(rect, mask->MaskRect());
        }
    }
    return rect;
}

Engine::Rect Union(const Engine::Rect& a, const Engine::Rect& b)
{
    if (a.w <= 0 || a.h <= 0) return b;
    if (b.w <= 0 || b.h <= 0) return a;
    const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.w, b.x + b.w) - x, std::max(a.y + a.h, b.y + b.h) - y};
}

// What a control shows beyond its own rectangle: the shown pictures and
// texts below it (a caption plate, a count badge), up to a control inside
// it, which is a control of its own.
void AddShownParts(const Engine::GameObject& object, Engine::Rect& rect)
{
    for (int i = 0; i < object.ChildCount(); ++i) {
        const Engine::GameObject& child = *object.GetChild(i);
        if (!child.ActiveSelf()) continue;
        if (const auto* s = child.GetComponent<Engine::UI::Selectable>(); s && s->IsActiveAndEnabled()) continue;
        if (const auto* g = child.GetComponent<Engine::UI::Graphic>(); g && g->IsActiveAndEnabled()) {
            rect = Union(rect, Clipped(Engine::UI::RectTransform::FrameOf(&child).ScreenRect(), child));
        }
        AddShownParts(child, rect);
    }
}

// The control as the player sees it: its rectangle and its shown parts,
// inside every mask above them.
Engine::Rect Visible(const Engine::GameObject& object)
{
    Engine::Rect rect = Clipped(Engine::UI::RectTransform::FrameOf(&object).ScreenRect(), object);
    AddShownParts(object, rect);
    return rect;
}

void Collect(const Engine::GameObject& object, const Engine::GameObject& screen, std::vector<Control>& controls)
{
    if (!object.ActiveInHierarchy()) return;
    const auto* selectable = object.GetComponent<Engine::UI::Selectable>();
    if (selectable && selectable->IsActiveAndEnabled()) {
        const Engine::Rect rect = Visible(object);
        if (rect.w > 0 && rect.h > 0) controls.push_back({&object, PathOf(object, screen), rect});
    }
    for (int i = 0; i < object.ChildCount(); ++i) Collect(*object.GetChild(i), screen, controls);
}

bool IsAncestor(const Engine::GameObject* ancestor, const Engine::GameObject* object)
{
    for (const Engine::GameObject* o = object->Parent(); o; o = o->Parent()) {
        if (o == ancestor) return true;
    }
    return false;
}

bool CoversScreen(const Engine::Rect& r, Engine::Vec2 size)
{
    return r.x <= 0.5f && r.y <= 0.5f && r.x + r.w >= size.x - 0.5f && r.y + r.h >= size.y - 0.5f;
}

}  // namespace

std::vector<std::string> CheckControls(const Engine::GameObject& screen)
{
    std::vector<Control> controls;
    Collect(screen, screen, controls);
    const Engine::Vec2 size = Engine::DesignSpace::Size();
    const Engine::DesignSpace::Insets insets = Engine::DesignSpace::SafeInsets();
    // Half a design pixel of rounding is no fault.
    constexpr float Slack = 0.5f;
    std::vector<std::string> findings;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Engine::Rect& r = controls[i].rect;
        if (r.x < -Slack || r.y < -Slack || r.x + r.w > size.x + Slack || r.y + r.h > size.y + Slack) {
            findings.push_back(controls[i].path + " leaves the screen");
        } else if (!CoversScreen(r, size) && (r.y < insets.top - Slack || r.y + r.h > size.y - insets.bottom + Slack)) {
            findings.push_back(controls[i].path + " lies in the unsafe insets");
        }
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            // A control inside another one (a close button on a pressable
            // card) is the card's part, and a veil over the whole screen
            // takes the presses around a popup: neither rivals a control.
            if (IsAncestor(controls[i].object, controls[j].object)) continue;
            if (CoversScreen(r, size) || CoversScreen(controls[j].rect, size)) continue;
            const Engine::Rect both = Engine::Intersect(r, controls[j].rect);
            if (both.w > 1 && both.h > 1) findings.push_back(controls[i].path + " overlaps " + controls[j].path);
        }
    }
    return findings;
}

}  // namespace TemplateChecks
