// Lays rich text out into lines with a renderer's font metrics, and keeps
// the layouts by (text, style, box) so an unchanged label is laid out once.
// Every canvas uses it for LayoutText; only the metrics differ.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "render/LruCache.h"
#include "render/TextLayout.h"

namespace Engine {

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // The advance of one character (`utf8` holds its bytes) in design pixels.
    virtual float Advance(char32_t c, std::string_view utf8, float fontSize, bool bold) = 0;
    virtual float LineHeight(float fontSize) = 0;
    // The width of an inline sprite's picture drawn `fontSize` high.
    virtual float SpriteWidth(std::string_view picture, float fontSize) = 0;
};

std::shared_ptr<const TextLayout> LayoutRichText(std::string_view richText, const TextStyle& style, Vec2 box,
                                                 TextMetrics& metrics);

class TextLayoutCache {
public:
    explicit TextLayoutCache(std::size_t capacity = 1024) : _cache(capacity) {}

    std::shared_ptr<const TextLayout> Get(std::string_view richText, const TextStyle& style, Vec2 box,
                                          TextMetrics& metrics);
    // Layouts computed (cache misses) since construction.
    int LayoutCount() const { return _layoutCount; }
    void Clear() { _cache.Clear(); }

private:
    struct Key {
        std::string text;
        TextStyle style;
        Vec2 box;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    LruCache<Key, std::shared_ptr<const TextLayout>, KeyHash> _cache;
    int _layoutCount = 0;
};

}  // namespace Engine
