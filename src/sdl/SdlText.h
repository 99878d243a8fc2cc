// Text for the SDL canvas with SDL2_ttf and the one CJK-capable font:
// metrics for layout, and label textures rasterised once per (text, pixel
// size, bold, outline) and kept in a bounded cache. Textures are white, so
// a colour change tints instead of rasterising again.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "FontLocator.h"
#include "SdlHandles.h"
#include "render/LruCache.h"

namespace Engine::Sdl {

class SdlText {
public:
    struct Label {
        SDL_Texture* texture;
        int w, h;
    };

    // Finds the font and opens SDL2_ttf; null with `error` set when either fails.
    static std::unique_ptr<SdlText> Create(SDL_Renderer* renderer, std::string& error);
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    // Layout metrics, in pixels of a font `fontSize` pixels tall.
    float Advance(std::string_view utf8, float fontSize, bool bold);
    float LineHeight(float fontSize);

    // The label texture; null when the text cannot be rendered (logged).
    std::optional<Label> Rasterise(const std::string& text, int pixelSize, bool bold, int outline);
    int Rasterisations() const { return _rasterisations; }
    // Frees every label texture; labels are rasterised again when drawn.
    void DropLabels() { _labels.Clear(); }
    const FontFile& Font() const { return _font; }

private:
    SdlText(SDL_Renderer* renderer, FontFile font) : _renderer(renderer), _font(std::move(font)) {}
    TTF_Font* FontOfSize(int pixelSize);

    struct LabelKey {
        std::string text;
        int pixelSize;
        bool bold;
        int outline;
        bool operator==(const LabelKey&) const = default;
    };
    struct LabelKeyHash {
        std::size_t operator()(const LabelKey& k) const
        {
            return std::hash<std::string>()(k.text) ^ (static_cast<std::size_t>(k.pixelSize) << 1) ^
                   (static_cast<std::size_t>(k.outline) << 12) ^ (k.bold ? 0x9e3779b9u : 0u);
        }
    };
    struct LabelTexture {
        TexturePtr texture;
        int w = 0, h = 0;
    };

    SDL_Renderer* _renderer;
    FontFile _font;
    std::map<int, FontPtr> _fonts;                     // by pixel size; a game uses a handful
    std::unordered_map<std::string, float> _advances;  // by size, style and character
    LruCache<LabelKey, LabelTexture, LabelKeyHash> _labels{512};
    int _rasterisations = 0;
    bool _fontFailed = false;
};

}  // namespace Engine::Sdl
