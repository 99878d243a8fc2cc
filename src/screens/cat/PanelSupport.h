// What the cat panels and home widgets share: finding the nodes of a widget
// subtree (a template that lacks one is logged with the owner's name), null
// safe label and view setters, the cat pictures and the number texts.
#pragma once

#include <string>
#include <string_view>

#include "CatTableDataItem.h"
#include "GameObject.h"
#include "Strings.h"
#include "TaskEnums.h"
#include "Vector.h"
#include "widgets/TemplateLookup.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Velkgame::Screens::Panels {

// The node at `path` below `root`, or null (logged and recorded with the
// root's name and template, see engine/widgets/TemplateLookup.h).
Engine::GameObject* Node(const Engine::GameObject* root, std::string_view path);

template <class T>
T* Widget(const Engine::GameObject* root, std::string_view path)
{
    return root ? Engine::UI::BindWidget<T>(*root, path, root->Name()) : nullptr;
}

// Instantiates a widget's template as the last child of `parent` (how the
// home screen mounts the cat widgets); null, logged, when it is missing.
Engine::GameObject* MountTemplate(std::string_view templatePath, Engine::GameObject* parent);

template <class T>
T* Mount(std::string_view templatePath, Engine::GameObject* parent)
{
    Engine::GameObject* object = MountTemplate(templatePath, parent);
    return object ? object->GetComponent<T>() : nullptr;
}

void SetText(Engine::UI::Text* label, std::string text);
void SetShown(Engine::GameObject* view, bool shown);

// The cat's body or head picture at its natural size.
void ShowCatBody(Engine::UI::Image* icon, const Records::CatTableDataItem& row);
void ShowCatHead(Engine::UI::Image* icon, const Records::CatTableDataItem& row);

// The centre of a node's rectangle on the screen: where a fish rain that
// starts from a panel or a button begins.
Engine::Vec2 ScreenCentre(const Engine::GameObject* node);

// Before the largest amount of a packet whose amount is drawn when it is
// opened: the label promises no more than a draw can pay.
inline constexpr const char* UpToKey = "panel.up_to";

// A number as C#'s "{0}" writes it for the values these panels show: the
// shortest text that reads back as the same value.
std::string PlainNumber(double value);
std::string PlainNumber(float value);

// A cat's name in the player's language.
const std::string& CatName(const Records::CatTableDataItem& cat);

}  // namespace Velkgame::Screens::Panels
