// The template types of the engine's widgets and their properties (the
// reference is in docs/art.md).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameObject.h"
#include "widgets/Button.h"
#include "widgets/ButtonColumn.h"
#include "widgets/CanvasGroup.h"
#include "widgets/CentredRow.h"
#include "widgets/Image.h"
#include "widgets/ProgressBar.h"
#include "widgets/RectMask.h"
#include "widgets/ScrollList.h"
#include "widgets/ScrollText.h"
#include "widgets/ShrinkToFit.h"
#include "widgets/Template.h"
#include "widgets/Text.h"
#include "widgets/Toggle.h"

namespace Engine::UI {
namespace {

// Reads "border" as one number for all four sides or as four numbers in the order left, top,
// right, bottom: 12 sets each side to 12, while [4, 8, 4, 8] sets left and right to 4, top and
// bottom to 8. A null value leaves the style's borders as they came in.
void ReadBorders(const TemplateProps& props, ImageStyle& style)
{
    const nlohmann::json& border = props.Raw("border");
    if (border.is_null()) return;
    if (border.is_number()) {
        const float all = border.get<float>();
        style.borderLeft = style.borderTop = style.borderRight = style.borderBottom = all;
        return;
    }
    // The size is checked before the elements, since the reads below index 0 to 3 directly.
    if (!border.is_array() || border.size() != 4) props.Fail("border", "a number or [left, top, right, bottom]");
    for (const auto& v : border) {
        if (!v.is_number()) props.Fail("border", "a number or [left, top, right, bottom]");
    }
    style.borderLeft = border[0].get<float>();
    style.borderTop = border[1].get<float>();
    style.borderRight = border[2].get<float>();
    style.borderBottom = border[3].get<float>();
}

// Maps the template's word to the fill mode, with "none" standing in when the property is absent.
// The function ends in Fail without a return value, so it relies on Fail not returning; a new mode
// needs its line above that call and its word in the message.
ImageStyle::Fill ReadFill(const TemplateProps& props)
{
    const std::string fill = props.String("fill", "none");
    if (fill == "none") return ImageStyle::Fill::None;
    if (fill == "horizontal") return ImageStyle::Fill::Horizontal;
    if (fill == "vertical") return ImageStyle::Fill::Vertical;
    if (fill == "radial") return ImageStyle::Fill::Radial360;
    props.Fail("fill", R"("none", "horizontal", "vertical" or "radial")");
}

// The scroll list's properties; cells come from a node of the template.
void MakeScrollList(GameObject& object, const TemplateProps& props, const Prefab& from)
{
    const bool vertical = props.Bool("vertical", true);
    const Vec2 cellSize = props.Vector("cellSize", {100, 100});
    const Vec2 spacing = props.Vector("spacing", {});
    const float paddingStart = props.Number("paddingStart", 0), paddingEnd = props.Number("paddingEnd", 0);
    const int lanes = props.Integer("lanes", 1);
    // Checked ahead of AddComponent, so 0 or a negative count leaves the object without a list.
    if (lanes < 1) props.Fail("lanes", "at least 1");
    Prefab cell;
    if (props.Has("cell")) {
        // The cell's node is parsed once and held by a shared pointer, so copies of the Prefab
        // need not parse it again. It takes the object's name for parsing and the resource path of
        // the template it came from.
        cell = Prefab(std::make_shared<TemplateNode>(TemplateNode::FromJson(props.Raw("cell"), object.Name())),
                      from.ResourcePath());
    }
    auto* list = object.AddComponent<ScrollList>();
    list->vertical = vertical;
    list->cellSize = cellSize;
    list->spacing = spacing;
    list->paddingStart = paddingStart;
    list->paddingEnd = paddingEnd;
    list->lanes = lanes;
    // The lambda keeps its own copy of the Prefab, because the local one ends with this function
    // while the list asks for cells later. Each call instantiates the cell under the parent it is
    // given. With no "cell" property createCell is left as the component made it.
    if (cell) list->createCell = [cell](GameObject* parent) { return cell.Instantiate(parent); };
}

}  // namespace

// Every factory reads all its properties before it adds its component, so a
// wrong property leaves the component out instead of half set.
void RegisterWidgetFactories()
{
    // The border and fill helpers write into a local style, which is copied to the component only
    // after every property was read. With no properties given, the image has fill mode None, a
    // fill amount of 1 and takes raycasts.
    ComponentFactories::Register("Image", [](GameObject& o, const TemplateProps& p, const Prefab&) {
        ImageStyle style;
        ReadBorders(p, style);
        style.fill = ReadFill(p);
        style.fillAmount = p.Number("fillAmount", 1);
        style.flipX = p.Bool("flipX", false);
        style.flipY = p.Bool("flipY", false);
        const std::string picture = p.String("picture");
        const Color color = p.ColorValue("color", {});
        const bool raycast = p.Bool("raycast", true), native = p.Bool("nativeSize", false),
                   aspect = p.Bool("preserveAspect", false);
        auto* image = o.AddComponent<Image>();
        image->picture = picture;
        image->style = style;
        image->color = color;
        image->raycastTarget = raycast;
        image->nativeSize = native;
        image->preserveAspect = aspect;
    });
    // Takes only the picture, colour and raycast flag; "border", "fill" and the other Image
    // properties are not read here.
    ComponentFactories::Register("RawImage", [](GameObject& o, const TemplateProps& p, const Prefab&) {
        const std::string picture = p.String("picture");
        const Color color = p.ColorValue("color", {});
        const bool raycast = p.Bool("raycast", true);
        auto* image = o.AddComponent<RawImage>();
        image->picture = picture;
        image->color = color;
        image->raycastTarget = raycast;
    });
    ComponentFactories::Register("Text", [](GameObject& o, const TemplateProps& p, const Prefab&) {
        const TextStyle style = p.Style();
        std::string content = p.String("text");
        // Off by default, unlike the images, so a label takes raycasts only when its template asks
        // for it.
        const bool raycast = p.Bool("raycast", false);
        const float alpha = p.Number("alpha", 1);
        auto* text = o.AddComponent<Text>();
        text->SetText(std::move(content));
        text->style = style;
        text->raycastTarget = raycast;
        // Replaces only the alpha of the component's colour; the other channels keep the values
        // the component started with.
        text->color.a = alpha;
    });
    ComponentFactories::Register("Button", [](GameObject& o, const TemplateProps& p, const Prefab&) {
        const int arg = p.Integer("arg", 0);
        const bool interactable = p.Bool("interactable", true);
        auto* button = o.AddComponent<Button>();
        button->arg = arg;
        button->interactable = interactable;
    });
    ComponentFactories::Register("Toggle", [](GameObject& o, const TemplateProps& p, const Prefab&) {
        const std::string checkmark = p.String("checkmark");
        const bool group = p.Bool("group", false), interactable = p.Bool("interactable", true),
                   isOn = p.Bool("isOn", false);
        auto* toggle = o.AddComponent<Toggle>();
        toggle->checkmarkPath = checkmark;
        // Must be set before SetIsOn below: that call tries to join a group, and JoinGroup returns
        // at once while joinGroup is false. The check mark's path likewise has to be there for
        // ShowCheckmark to find the child.
        toggle->joinGroup = group;
        toggle->interactable = interactable;
        // Passing false keeps this toggle's own onValueChanged silent during set-up. When isOn is
        // false the value already matches, so the call does no more than try to join the group.
        toggle->SetIsOn(isOn, false);
    });
    // Toggles search for their group from their parent upwards, so this component belongs on an
    // ancestor; one on the toggle's own object is not found.
    ComponentFactories::Register("ToggleGroup", [](GameObject& o, const TemplateProps& p, const Prefab&) {
        const bool allowSwitchOff = p.Bool("allowSwitchOff", false);
        o.AddComponent<ToggleGroup>()->allowSwitchOff = allowSwitchOff;
    });
    ComponentFactories::Register("ProgressBar", [](GameObject& o, const TemplateProps& p, const Prefab&) {
        // Here "fill" is the path of a child object, not a fill mode as it is for Image.
        const std::string fill = p.String("fill", "Fill");
        const float value = p.Number("value", 0);
        auto* bar = o.AddComponent<ProgressBar>();
        // The path is assigned first, so that SetValue runs with it in place.
        bar->fillPath = fill;
        bar->SetValue(value);
    });
    ComponentFactories::Register("ScrollList", [](GameObject& o, const TemplateProps& p, const Prefab& from) {
        MakeScrollList(o, p, from);
    });
    // Builds the same ScrollList component as the type above; the difference is that "lanes" must
    // be written out. MakeScrollList would otherwise quietly use 1. An explicit 1 is accepted.
    ComponentFactories::Register("ScrollGrid", [](GameObject& o, const TemplateProps& p, const Prefab& from) {
        if (!p.Has("lanes")) p.Fail("lanes", "the number of cells across");
        MakeScrollList(o, p, from);
    });
    ComponentFactories::Register("ScrollText", [](GameObject& o, const TemplateProps& p, const Prefab&) {
        const TextStyle style = p.Style();
        const float padding = p.Number("padding", 0);
        std::string text = p.String("text");
        auto* scroll = o.AddComponent<ScrollText>();
        scroll->textStyle = style;
        scroll->padding = padding;
        // Set last, with style and padding already in place. An empty or absent text skips the
        // call.
        if (!text.empty()) scroll->SetText(std::move(text));
    });
    ComponentFactories::Register("RectMask", [](GameObject& o, const TemplateProps&, const Prefab&) {
        o.AddComponent<RectMask>();
    });
    ComponentFactories::Register("CentredRow", [](GameObject& o, const TemplateProps& p, const Prefab&) {
        const float spacing = p.Number("spacing", 8);
        o.AddComponent<CentredRow>()->spacing = spacing;
    });
    ComponentFactories::Register("ButtonColumn", [](GameObject& o, const TemplateProps& p, const Prefab&) {
        const nlohmann::json& names = p.Raw("entries");
        // "entries" has no default: an absent, non-array or empty value fails, since a column
        // needs at least one name.
        if (!names.is_array() || names.empty()) p.Fail("entries", "an array of child names");
        std::vector<std::string> entries;
        for (const nlohmann::json& name : names) {
            if (!name.is_string()) p.Fail("entries", "an array of child names");
            // The names keep the order of the array, and duplicates are not removed.
            entries.push_back(name.get<std::string>());
        }
        const float minScale = p.Number("minScale", 0.8f);
        // The lower bound is exclusive and the upper inclusive: 1 passes and so does the default
        // 0.8, while 0 and 1.1 fail. The other numbers of the column are taken without a range
        // check.
        if (minScale <= 0 || minScale > 1) p.Fail("minScale", "a scale above 0, at most 1");
        const int rows = p.Integer("rows", 0);
        const float side = p.Number("side", 0), inset = p.Number("inset", 0);
        const float top = p.Number("top", 0), bottom = p.Number("bottom", 0);
        const float above = p.Number("above", 0), below = p.Number("below", 0), gap = p.Number("gap", 8);
        auto* column = o.AddComponent<ButtonColumn>();
        // The list is moved, so `entries` must not be read after this line.
        column->entries = std::move(entries);
        column->rows = rows;
        column->side = side;
        column->inset = inset;
        column->top = top;
        column->bottom = bottom;
        column->above = above;
        column->below = below;
        column->gap = gap;
        column->minScale = minScale;
    });
    ComponentFactories::Register("ShrinkToFit", [](GameObject& o, const TemplateProps& p, const Prefab&) {
        const float bottom = p.Number("bottom", 0), minScale = p.Number("minScale", 0.8f);
        // The same range as for ButtonColumn; keep the two checks alike when changing either.
        if (minScale <= 0 || minScale > 1) p.Fail("minScale", "a scale above 0, at most 1");
        auto* fit = o.AddComponent<ShrinkToFit>();
        fit->bottom = bottom;
        fit->minScale = minScale;
    });
    ComponentFactories::Register("CanvasGroup", [](GameObject& o, const TemplateProps& p, const Prefab&) {
        const float alpha = p.Number("alpha", 1);
        const bool blocksRaycasts = p.Bool("blocksRaycasts", true);
        auto* group = o.AddComponent<CanvasGroup>();
        group->alpha = alpha;
        group->blocksRaycasts = blocksRaycasts;
    });
    // Parses each named node into a Prefab but instantiates none of them, so the templates wait on
    // the component until something asks for a copy. An empty object is accepted and gives an
    // empty map.
    ComponentFactories::Register("Prefabs", [](GameObject& o, const TemplateProps& p, const Prefab& from) {
        const nlohmann::json& items = p.Raw("items");
        if (!items.is_object()) p.Fail("items", "an object of named nodes");
        // Collected in a local map, so a node that fails to parse leaves no component with only
        // some of its items.
        std::map<std::string, Prefab, std::less<>> made;
        for (const auto& [name, node] : items.items()) {
            made[name] =
                Prefab(std::make_shared<TemplateNode>(TemplateNode::FromJson(node, o.Name())), from.ResourcePath());
        }
        o.AddComponent<Prefabs>()->items = std::move(made);
    });
}

}  // namespace Engine::UI
