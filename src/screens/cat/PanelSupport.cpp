/*
 * Small stateless helpers that let the panels work with a widget tree that lacks some parts.
 * Lookups answer null for a null root, and the label, view and picture setters skip a null target,
 * so callers can pass on what they found without checking it.
 */
#include "cat/PanelSupport.h"

#include <charconv>

#include "Strings.h"
#include "TaskManager.h"
#include "cat/BoardBridge.h"
#include "log/ZLog.h"
#include "widgets/Image.h"
#include "widgets/RectTransform.h"
#include "widgets/Template.h"
#include "widgets/Text.h"

namespace Velkgame::Screens::Panels {
namespace {

constexpr std::string_view TAG = "[CatPanels]";

// Called without a format or precision, to_chars writes the fewest digits that read back as the
// same value. The 64 characters are ample for a float or double, so the error code is not looked
// at.
template <class T>
std::string Shortest(T value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the end has to come from result.ptr.
    return std::string(buffer, result.ptr);
}

void ShowPicture(Engine::UI::Image* icon, std::string picture)
{
    if (!icon) return;
    icon->picture = std::move(picture);
    icon->nativeSize = true;
}

}  // namespace

Engine::GameObject* Node(const Engine::GameObject* root, std::string_view path)
{
    return root ? Engine::UI::BindNode(*root, path, root->Name()) : nullptr;
}

Engine::GameObject* MountTemplate(std::string_view templatePath, Engine::GameObject* parent)
{
    const Engine::UI::Prefab prefab = Engine::UI::Template::Load(templatePath);
    if (!prefab) {
        Core::ZLog::E(TAG, "cannot find widget template " + std::string(templatePath));
        return nullptr;
    }
    return prefab.Instantiate(parent);
}

void SetText(Engine::UI::Text* label, std::string text)
{
    if (label) label->SetText(std::move(text));
}

void SetShown(Engine::GameObject* view, bool shown)
{
    if (view) view->SetActive(shown);
}

void ShowCatBody(Engine::UI::Image* icon, const Records::CatTableDataItem& row)
{
    ShowPicture(icon, BoardBridge::CatBodyPicture(row));
}

void ShowCatHead(Engine::UI::Image* icon, const Records::CatTableDataItem& row)
{
    ShowPicture(icon, BoardBridge::CatHeadPicture(row));
}

Engine::Vec2 ScreenCentre(const Engine::GameObject* node)
{
    // A null node is not caught here but handed to FrameOf. For a rectangle at 100, 40 that is 200
    // wide and 60 high the answer is 200, 70.
    const Engine::Rect rect = Engine::UI::RectTransform::FrameOf(node).ScreenRect();
    return {rect.x + rect.w / 2, rect.y + rect.h / 2};
}

std::string PlainNumber(double value) { return Shortest(value); }
// Needs its own overload: widened to double, 0.1f would be written as 0.10000000149011612 instead
// of 0.1.
std::string PlainNumber(float value) { return Shortest(value); }

const std::string& CatName(const Records::CatTableDataItem& cat)
{
    // Passes on the reference from TableText without a copy; a caller that wants to keep the name
    // should copy it.
    return Engine::Strings::TableText("TableCat", cat.Id, "Name", cat.Name);
}

}  // namespace Velkgame::Screens::Panels
