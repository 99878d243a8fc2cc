// The template types of the engine's widgets and their properties (the
// reference is in docs/art.md).
#include <memory>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/ScrollText.h"
#include "engine/ui/Template.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Engine::UI {
namespace {

// Fills the four border widths from one number, used for each side, or from a list of four; a null
// value leaves the style as it was.
void ReadBorders(const TemplateProps& props, ImageStyle& style)
{
    const nlohmann::json& border = props.Raw("border");
    if (border.is_null()) return;
    if (border.is_number()) {
        const float all = border.get<float>();
        style.borderLeft = style.borderTop = style.borderRight = style.borderBottom = all;
        return;
    }
    // The size is checked first, then each element, so a bad list fails before the style is
    // touched.
    if (!border.is_array() || border.size() != 4) props.Fail("border", "a number or [left, top, right, bottom]");
    for (const auto& v : border) {
        if (!v.is_number()) props.Fail("border", "a number or [left, top, right, bottom]");
    }
    // The order runs clockwise from the left: [4, 8, 6, 2] gives left 4, top 8, right 6, bottom 2.
    style.borderLeft = border[0].get<float>();
    style.borderTop = border[1].get<float>();
    style.borderRight = border[2].get<float>();
    style.borderBottom = border[3].get<float>();
}

// Names are matched exactly, so "Radial" fails too, and a node without the property gets no fill.
// No value is returned after Fail, so this relies on Fail not coming back.
ImageStyle::Fill ReadFill(const TemplateProps& props)
{
    const std::string fill = props.String("fill", "none");
    if (fill == "none") return ImageStyle::Fill::None;
    if (fill == "horizontal") return ImageStyle::Fill::Horizontal;
    if (fill == "vertical") return ImageStyle::Fill::Vertical;
    if (fill == "radial") return ImageStyle::Fill::Radial360;
    props.Fail("fill", "\"none\", \"horizontal\", \"vertical\" or \"radial\"");
}

// Cells made from a node of the template.
ScrollList& MakeScrollList(GameObject& object, const TemplateProps& props, const Prefab& from)
{
    auto* list = object.AddComponent<ScrollList>();
    list->vertical = props.Bool("vertical", true);
    // The component's current value is the default, so a property left out keeps what the class
    // sets.
    list->cellSize = props.Vector("cellSize", list->cellSize);
    list->spacing = props.Vector("spacing", list->spacing);
    list->paddingStart = props.Number("paddingStart", 0);
    list->paddingEnd = props.Number("paddingEnd", 0);
    list->lanes = props.Integer("lanes", 1);
    if (list->lanes < 1) props.Fail("lanes", "at least 1");
    if (props.Has("cell")) {
        // The cell node is parsed once, when the list is made, not for each cell. The lambda below
        // holds its own copy of the prefab, so it does not depend on props or from, which are
        // references that may end after this call.
        const Prefab cell(std::make_shared<TemplateNode>(TemplateNode::FromJson(props.Raw("cell"), object.Name())),
                          from.ResourcePath());
        list->createCell = [cell](GameObject* parent) { return cell.Instantiate(parent); };
    }
    return *list;
}

}  // namespace

// Ties each type name to a function that adds the component and copies its properties in. The
// functions capture nothing and work from their three arguments; only those that build further
// prefabs use the last one, for its resource path. Fallback values are written here or taken from
// the new component.
void RegisterWidgetFactories()
{
    ComponentFactories::Register("Image", [](GameObject& o, const TemplateProps& p, const Prefab&) {
        auto* image = o.AddComponent<Image>();
        image->picture = p.String("picture");
        image->color = p.ColorValue("color", image->color);
        image->raycastTarget = p.Bool("raycast", true);
        image->nativeSize = p.Bool("nativeSize", false);
        image->preserveAspect = p.Bool("preserveAspect", false);
        ReadBorders(p, image->style);
        image->SetFill(ReadFill(p), p.Number("fillAmount", 1));
        image->style.flipX = p.Bool("flipX", false);
        image->style.flipY = p.Bool("flipY", false);
    });
    ComponentFactories::Register("RawImage", [](GameObject& o, const TemplateProps& p, const Prefab&) {
        auto* image = o.AddComponent<RawImage>();
        image->picture = p.String("picture");
        image->color = p.ColorValue("color", image->color);
        image->raycastTarget = p.Bool("raycast", true);
    });
    ComponentFactories::Register("Text", [](GameObject& o, const TemplateProps& p, const Prefab&) {
        auto* text = o.AddComponent<Text>();
        text->SetText(p.String("text"));
        text->style = p.Style();
        // Defaults to false, while Image and RawImage default to true.
        text->raycastTarget = p.Bool("raycast", false);
        // Only the alpha channel is set here; a template's alpha does not replace the whole color.
        text->color.a = p.Number("alpha", 1);
    });
    ComponentFactories::Register("Button", [](GameObject& o, const TemplateProps& p, const Prefab&) {
        auto* button = o.AddComponent<Button>();
        button->arg = p.Integer("arg", 0);
        button->interactable = p.Bool("interactable", true);
    });
    ComponentFactories::Register("Toggle", [](GameObject& o, const TemplateProps& p, const Prefab&) {
        auto* toggle = o.AddComponent<Toggle>();
        toggle->checkmarkPath = p.String("checkmark");
        toggle->joinGroup = p.Bool("group", false);
        toggle->interactable = p.Bool("interactable", true);
        // Set last, when the checkmark path and the group flag already have their template values.
        toggle->SetIsOn(p.Bool("isOn", false), false);
    });
    ComponentFactories::Register("ToggleGroup", [](GameObject& o, const TemplateProps& p, const Prefab&) {
        o.AddComponent<ToggleGroup>()->allowSwitchOff = p.Bool("allowSwitchOff", false);
    });
    ComponentFactories::Register("ProgressBar", [](GameObject& o, const TemplateProps& p, const Prefab&) {
        auto* bar = o.AddComponent<ProgressBar>();
        bar->fillPath = p.String("fill", bar->fillPath);
        bar->SetValue(p.Number("value", 0));
    });
    ComponentFactories::Register("ScrollList", [](GameObject& o, const TemplateProps& p, const Prefab& from) {
        MakeScrollList(o, p, from);
    });
    ComponentFactories::Register("ScrollGrid", [](GameObject& o, const TemplateProps& p, const Prefab& from) {
        // A grid is the same component as a list, but lanes must be given: a list without it falls
        // back to 1, while a grid fails.
        if (!p.Has("lanes")) p.Fail("lanes", "the number of cells across");
        MakeScrollList(o, p, from);
    });
    ComponentFactories::Register("ScrollText", [](GameObject& o, const TemplateProps& p, const Prefab&) {
        auto* scroll = o.AddComponent<ScrollText>();
        scroll->textStyle = p.Style();
        scroll->padding = p.Number("padding", 0);
        // Comes after the style and padding, and is not called at all for a node without text.
        if (p.Has("text")) scroll->SetText(p.String("text"));
    });
    ComponentFactories::Register("RectMask", [](GameObject& o, const TemplateProps&, const Prefab&) {
        o.AddComponent<RectMask>();
    });
    ComponentFactories::Register("CanvasGroup", [](GameObject& o, const TemplateProps& p, const Prefab&) {
        auto* group = o.AddComponent<CanvasGroup>();
        group->alpha = p.Number("alpha", 1);
        group->blocksRaycasts = p.Bool("blocksRaycasts", true);
    });
    ComponentFactories::Register("Prefabs", [](GameObject& o, const TemplateProps& p, const Prefab& from) {
        auto* prefabs = o.AddComponent<Prefabs>();
        const nlohmann::json& items = p.Raw("items");
        // A null value fails here as well, so the node needs an items object, though it may be
        // empty.
        if (!items.is_object()) p.Fail("items", "an object of named nodes");
        for (const auto& [name, node] : items.items()) {
            // Each named node becomes a prefab of its own, with the resource path of the template
            // it stands in. The nodes are parsed here, when the component is made, not when a
            // prefab is used.
            prefabs->items[name] =
                Prefab(std::make_shared<TemplateNode>(TemplateNode::FromJson(node, o.Name())), from.ResourcePath());
        }
    });
}

}  // namespace Engine::UI
