// Screen templates: JSON node trees (names, rectangles, widget components
// and their properties, children) that are instantiated into game objects.
// Widget types are made by a registry of component factories: the engine
// registers its widgets, the game adds its own components and the screen
// classes that a template's "screen" key names. The format is described in
// docs/art.md.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameObject.h"
#include "widgets/RectTransform.h"
#include "widgets/TemplateProps.h"

namespace Engine::UI {

struct TemplateNode {
    std::string name;
    bool active = true;
    RectLayout rect;  // without a "rect" key: stretched over the parent
    Vec2 scale{1, 1};
    float rotation = 0;
    std::vector<nlohmann::json> components;  // each with its "type"
    std::vector<TemplateNode> children;
    std::string screen;  // the screen class bound to a root; "" for none

    // Reads a node; throws TemplateError naming the node path on a mistake.
    static TemplateNode FromJson(const nlohmann::json& json, const std::string& path);
};

// A node ready to be instantiated, with the resource it came from (for logs).
class Prefab {
public:
    Prefab() = default;
    Prefab(std::shared_ptr<const TemplateNode> node, std::string resourcePath)
        : _node(std::move(node)), _resourcePath(std::move(resourcePath))
    {
    }

    explicit operator bool() const { return _node != nullptr; }
    const TemplateNode& Node() const { return *_node; }
    const std::string& ResourcePath() const { return _resourcePath; }

    // Creates the tree as the last child of `parent` (a root of the active
    // scene when null). Every component exists before the first Awake runs;
    // a component whose properties are wrong is logged and left out.
    GameObject* Instantiate(GameObject* parent) const;

private:
    std::shared_ptr<const TemplateNode> _node;
    std::string _resourcePath;
};

class Template {
public:
    // Parses template text; on a mistake logs the resource path and the
    // error and returns an empty prefab.
    static Prefab Parse(std::string_view text, std::string_view resourcePath);
    // Loads and parses a resource; a missing resource is an empty prefab
    // (the caller reports it in its own words).
    static Prefab Load(std::string_view resourcePath);
};

// Makes a component on `object` from its properties.
using ComponentFactory = std::function<void(GameObject& object, const TemplateProps& props, const Prefab& from)>;

class ComponentFactories {
public:
    static void Register(std::string type, ComponentFactory factory);
    // A component type the template names without properties (screen
    // classes and the behaviours they bind by name).
    template <class T>
    static void Register(std::string type)
    {
        Register(std::move(type),
                 [](GameObject& object, const TemplateProps&, const Prefab&) { object.AddComponent<T>(); });
    }
    // Throws TemplateError for an unknown type or wrong properties.
    static void Create(std::string_view type, GameObject& object, const TemplateProps& props, const Prefab& from);
};

// Named node trees kept by a template for code to instantiate later (the
// tip item of the tips screen, effect items).
class Prefabs : public Component {
public:
    std::map<std::string, Prefab, std::less<>> items;

    // The instantiated item, or null (logged) when there is no such item.
    GameObject* Instantiate(std::string_view name, GameObject* parent) const;
};

}  // namespace Engine::UI
