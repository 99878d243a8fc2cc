// How classes bind the nodes of the template they are mounted on: by a path
// of names below a node. A path that is not there (or a node without the
// widget the class needs) is a disagreement between the template and the
// class: it is logged at error level naming the class, the template and the
// path, and kept in a list that the template checks read, so a renamed node
// fails a test instead of leaving a silent null.
//
// Lookups of parts a template may leave out on purpose (a button's red dot)
// use GameObject::Find instead.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Component.h"
#include "GameObject.h"

namespace Engine::UI {

// On the root of every instantiated template: where it came from.
class TemplateOrigin : public Component {
public:
    std::string resourcePath;
};

struct LookupMiss {
    std::string owner;         // the class that looked
    std::string templatePath;  // the template it is mounted on ("" if none)
    std::string path;
    bool operator==(const LookupMiss&) const = default;
};

// The resource path of the template `object` belongs to: the nearest
// template root at or above it; "" when it was not made from one.
std::string TemplateOf(const GameObject& object);

// Logs and records that `owner` found no `what` at `path` below `from`.
void RecordLookupMiss(const GameObject& from, std::string_view path, std::string_view owner, std::string_view what);

// The node at `path` below `from`, or null (logged and recorded).
GameObject* BindNode(const GameObject& from, std::string_view path, std::string_view owner);

// The widget T of the node at `path`, or null (logged and recorded, also
// when the node is there without a T).
template <class T>
T* BindWidget(const GameObject& from, std::string_view path, std::string_view owner)
{
    GameObject* node = BindNode(from, path, owner);
    if (!node) return nullptr;
    T* widget = node->GetComponent<T>();
    if (!widget) RecordLookupMiss(from, path, owner, "the widget it needs");
    return widget;
}

// Every miss since the process started or the last Clear (tests).
class LookupMisses {
public:
    static const std::vector<LookupMiss>& All();
    static void Clear();
};

}  // namespace Engine::UI
