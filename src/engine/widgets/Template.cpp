/*
 * Turns template JSON into a checked node tree, then into game objects. Parsing is strict: one
 * unknown node key or wrongly typed node value throws, and the whole template becomes an empty
 * prefab. Instantiating is lenient: a component that fails is logged and the rest of the tree
 * still gets built. Build makes the tree under an inactive root, and Prefab::Instantiate activates
 * that root last. Registering and creating both go through Factories(), which fills in the
 * engine's widgets on first use.
 */
#include "widgets/Template.h"

#include <array>
#include <map>

#include "GameObject.h"
#include "Log.h"
#include "Resources.h"
#include "StaticState.h"
#include "widgets/TemplateLookup.h"

namespace Engine::UI {

void RegisterWidgetFactories();  // WidgetFactories.cpp

namespace {

constexpr std::array NodeKeys{"name", "active", "rect", "scale", "rotation", "components", "children", "screen"};
constexpr std::array RectKeys{"anchorMin", "anchorMax", "anchor", "pivot", "pos", "size", "underInsets"};

// Rejects a misspelt key, which would otherwise be ignored and leave its default in place without
// a word.
template <std::size_t N>
void CheckKeys(const nlohmann::json& json, const std::array<const char*, N>& known, const std::string& owner)
{
    for (const auto& [key, value] : json.items()) {
        bool found = false;
        for (const char* k : known) found = found || key == k;
        if (!found) throw TemplateError(std::string(owner).append(": unknown key \"").append(key).append("\""));
    }
}

RectLayout ReadRect(const nlohmann::json& json, const std::string& owner)
{
    // Without a rectangle a node covers its parent.
    RectLayout rect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, false};
    if (json.is_null()) return rect;
    if (!json.is_object()) throw TemplateError(owner + ".rect: expected an object");
    CheckKeys(json, RectKeys, owner + ".rect");
    const TemplateProps props(json, owner + ".rect");
    // This shorthand just changes the defaults that the keys below start from, so those still win:
    // "anchor" [0.5, 1] with "size" [200, 50] gives a 200 by 50 rectangle at that point, and
    // without "size" it is 100 by 100.
    if (props.Has("anchor")) {
        // One anchor point: a fixed-size rectangle placed relative to it.
        rect.anchorMin = rect.anchorMax = props.Vector("anchor", {});
        rect.sizeDelta = {100, 100};
    }
    rect.anchorMin = props.Vector("anchorMin", rect.anchorMin);
    rect.anchorMax = props.Vector("anchorMax", rect.anchorMax);
    rect.pivot = props.Vector("pivot", rect.pivot);
    rect.anchoredPosition = props.Vector("pos", rect.anchoredPosition);
    rect.sizeDelta = props.Vector("size", rect.sizeDelta);
    rect.underInsets = props.Bool("underInsets", false);
    return rect;
}

struct Registry {
    std::map<std::string, ComponentFactory, std::less<>> factories;
};

Registry& Factories()
{
    static Registry registry;
    static bool filled = false;
    // Registered once. The callback empties the map and drops the flag together, so the next use
    // fills in the widgets again; types registered from elsewhere have to be registered again by
    // their owner.
    [[maybe_unused]] static const bool registered = (StaticState::Register([] {
                                                         Factories().factories.clear();
                                                         filled = false;
                                                     }),
                                                     true);
    if (!filled) {
        // Set before the call: Register comes back through Factories(), and with the flag still
        // false that would recurse without end.
        filled = true;
        RegisterWidgetFactories();
    }
    return registry;
}

// Returns the node inactive, whatever its template says; the caller applies `active` once the node
// is complete. `path` serves the error messages alone.
GameObject* Build(const TemplateNode& node, GameObject* parent, const Prefab& from, const std::string& path)
{
    GameObject* object = GameObject::Create(node.name, parent);
    // Built inactive so that every component exists before any Awake.
    object->SetActive(false);
    object->localScale = node.scale;
    object->localRotation = node.rotation;
    object->AddComponent<RectTransform>()->layout = node.rect;
    for (const TemplateNode& child : node.children) {
        // The parent is still inactive, so this runs no hooks yet.
        Build(child, object, from, path + "/" + child.name)->SetActive(child.active);
    }
    // Children are built first, so a factory can already find the nodes below its own.
    for (const nlohmann::json& component : node.components) {
        // Outside the try block, which is fine because FromJson accepted just components whose
        // "type" is a string; value() throws on another type.
        const std::string type = component.value("type", "");
        try {
            ComponentFactories::Create(type, *object, TemplateProps(component, type), from);
        } catch (const std::exception& error) {
            Log::Write(LogLevel::Error,
                       "[UITemplate] " + from.ResourcePath() + ": node " + path + ": " + error.what() + "; left out");
        }
    }
    return object;
}

}  // namespace

TemplateNode TemplateNode::FromJson(const nlohmann::json& json, const std::string& path)
{
    if (!json.is_object()) throw TemplateError(path + ": expected a node object");
    TemplateNode node;
    // The node's own path needs its name, so the name is read under the parent's path and
    // everything after it under the full one, such as "Page/Header".
    const TemplateProps props(json, path);
    node.name = props.String("name");
    const std::string here = path.empty() ? node.name : path + "/" + node.name;
    if (node.name.empty()) throw TemplateError(here + ": a node needs a \"name\"");
    CheckKeys(json, NodeKeys, here);
    const TemplateProps own(json, here);
    node.active = own.Bool("active", true);
    node.rect = ReadRect(own.Raw("rect"), here);
    node.scale = own.Vector("scale", {1, 1});
    node.rotation = own.Number("rotation", 0);
    node.screen = own.String("screen");
    const nlohmann::json& components = own.Raw("components");
    // An explicit null counts as a missing key here, as it does for "children" and "rect".
    if (!components.is_null()) {
        if (!components.is_array()) own.Fail("components", "an array");
        for (const auto& component : components) {
            if (!component.is_object() || !component.contains("type") || !component["type"].is_string()) {
                throw TemplateError(here + ".components: each needs a \"type\"");
            }
            node.components.push_back(component);
        }
    }
    const nlohmann::json& children = own.Raw("children");
    if (!children.is_null()) {
        if (!children.is_array()) own.Fail("children", "an array");
        for (const auto& child : children) node.children.push_back(FromJson(child, here));
    }
    return node;
}

GameObject* Prefab::Instantiate(GameObject* parent) const
{
    if (!_node) return nullptr;
    GameObject* root = Build(*_node, parent, *this, _node->name);
    // Goes on before the screen class and before activation, so a lookup that fails in either can
    // name this template.
    root->AddComponent<TemplateOrigin>()->resourcePath = _resourcePath;
    if (!_node->screen.empty()) {
        try {
            // The empty property object is a temporary that TemplateProps refers to without
            // copying, so a factory must not keep the props beyond this call.
            ComponentFactories::Create(_node->screen, *root, TemplateProps(nlohmann::json::object(), _node->screen),
                                       *this);
        } catch (const std::exception& error) {
            Log::Write(LogLevel::Error, "[UITemplate] " + _resourcePath + ": screen class: " + error.what());
        }
    }
    // Last, because this is where the hooks of the whole tree may start to run. A failed screen
    // class does not prevent it: the tree is shown without that class.
    root->SetActive(_node->active);
    return root;
}

Prefab Template::Parse(std::string_view text, std::string_view resourcePath)
{
    try {
        const nlohmann::json json = nlohmann::json::parse(text);
        // The empty parent path makes the root's path its bare name. Copies of the prefab share
        // this one tree, which is const from here on.
        return {std::make_shared<TemplateNode>(TemplateNode::FromJson(json, "")), std::string(resourcePath)};
    } catch (const std::exception& error) {
        Log::Write(LogLevel::Error,
                   "[UITemplate] malformed template " + std::string(resourcePath) + ": " + error.what());
        return {};
    }
}

Prefab Template::Load(std::string_view resourcePath)
{
    const std::optional<std::string> text = Resources::LoadText(resourcePath);
    if (!text) return {};
    return Parse(*text, resourcePath);
}

void ComponentFactories::Register(std::string type, ComponentFactory factory)
{
    // A later registration replaces an earlier one of the same type. Factories() has filled in the
    // engine's widgets by then, so the game can override one of them by name.
    Factories().factories[std::move(type)] = std::move(factory);
}

void ComponentFactories::Create(std::string_view type, GameObject& object, const TemplateProps& props,
                                const Prefab& from)
{
    auto& factories = Factories().factories;
    auto it = factories.find(type);
    if (it == factories.end()) throw TemplateError("unknown component type \"" + std::string(type) + "\"");
    it->second(object, props, from);
}

GameObject* Prefabs::Instantiate(std::string_view name, GameObject* parent) const
{
    auto it = items.find(name);
    if (it == items.end()) {
        Log::Write(LogLevel::Error,
                   "[UITemplate] no prefab named " + std::string(name) + " on " + gameObject()->Name());
        return nullptr;
    }
    // An empty prefab stored under the name also gives null, and that case is not logged here.
    return it->second.Instantiate(parent);
}

}  // namespace Engine::UI
