// Typed reading of a template node's properties (a JSON object) with errors
// that name the property, so a mistake in a template is reported as
// "Image.color: expected a colour" instead of a bare JSON type error.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Vector.h"
#include "render/Canvas.h"

namespace Engine::UI {

class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TemplateProps {
public:
    TemplateProps(const nlohmann::json& json, std::string owner) : _json(json), _owner(std::move(owner)) {}

    bool Has(std::string_view key) const { return _json.contains(key); }
    const nlohmann::json& Raw(std::string_view key) const;

    std::string String(std::string_view key, std::string fallback = "") const;
    float Number(std::string_view key, float fallback) const;
    int Integer(std::string_view key, int fallback) const;
    bool Bool(std::string_view key, bool fallback) const;
    Vec2 Vector(std::string_view key, Vec2 fallback) const;
    Color ColorValue(std::string_view key, Color fallback) const;
    // The style named by "style" (from the theme), then the keys fontSize,
    // color, bold, align, valign, wrap, lineSpacing, outline, outlineWidth.
    TextStyle Style(TextStyle fallback = {}) const;

    [[noreturn]] void Fail(std::string_view key, std::string_view expected) const;

private:
    const nlohmann::json& _json;
    std::string _owner;
};

}  // namespace Engine::UI
