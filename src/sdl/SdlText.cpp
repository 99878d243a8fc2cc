/*
 * Measures and rasterises text with fonts opened on demand, one per whole pixel size, that layout
 * and drawing share. Create starts SDL2_ttf and proves that the font opens; Advance and LineHeight
 * then measure at the rounded size and scale the result to the exact one, while Rasterise turns a
 * string into a cached texture. Style and outline are state kept on the shared font, so a method
 * that depends on them has to set or restore them.
 */
#include "SdlText.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "Log.h"

namespace Engine::Sdl {
namespace {

int PixelSizeOf(float fontSize) { return std::max(1, static_cast<int>(std::lround(fontSize))); }

}  // namespace

std::unique_ptr<SdlText> SdlText::Create(SDL_Renderer* renderer, std::string& error)
{
    std::optional<FontFile> font = FindGameFont(error);
    if (!font) return nullptr;
    if (TTF_Init() != 0) {
        error = std::string("cannot start SDL2_ttf: ") + TTF_GetError();
        return nullptr;
    }
    // From here the destructor balances TTF_Init, on the failing return below too; the returns
    // above happen before there is an object to destroy.
    auto text = std::unique_ptr<SdlText>(new SdlText(renderer, std::move(*font)));
    // Open one size now, so an unreadable font file is reported at start.
    if (!text->FontOfSize(28)) {
        error = "cannot open the font " + text->_font.path + ": " + TTF_GetError() + "; install fonts-wqy-microhei";
        return nullptr;
    }
    return text;
}

SdlText::~SdlText()
{
    _labels.Clear();
    // Fonts have to be closed before TTF_Quit, and members are destroyed only after this body, so
    // they are cleared by hand.
    _fonts.clear();
    TTF_Quit();
}

TTF_Font* SdlText::FontOfSize(int pixelSize)
{
    auto it = _fonts.find(pixelSize);
    if (it != _fonts.end()) return it->second.get();
    // SDL_RWFromConstMem does not copy, so _font.bytes must stay in place while a font is open;
    // the 1 makes SDL2_ttf close the stream.
    FontPtr font(_font.bytes ? TTF_OpenFontIndexRW(SDL_RWFromConstMem(_font.bytes->data(),
                                                                      static_cast<int>(_font.bytes->size())),
                                                   1, pixelSize, _font.index)
                             : TTF_OpenFontIndex(_font.path.c_str(), pixelSize, _font.index));
    if (!font) {
        // A failure is not stored in _fonts, so a later call tries again; one flag for all sizes
        // keeps this to a single log line.
        if (!_fontFailed)
            Log::Write(LogLevel::Error, "[SdlCanvas] cannot open the font " + _font.path + ": " + TTF_GetError());
        _fontFailed = true;
        return nullptr;
    }
    return _fonts.emplace(pixelSize, std::move(font)).first->second.get();
}

float SdlText::Advance(std::string_view utf8, float fontSize, bool bold)
{
    const int px = PixelSizeOf(fontSize);
    // The stored width is that of the whole pixel size, so 27.6 and 28.4 share the entry for 28; a
    // stored 14 comes back as 14.2 for 28.4.
    std::string key = std::to_string(px) + (bold ? "b" : "r");
    key += utf8;
    if (const auto it = _advances.find(key); it != _advances.end())
        return it->second * fontSize / static_cast<float>(px);
    TTF_Font* font = FontOfSize(px);
    int w = 0, h = 0;
    if (font) {
        TTF_SetFontStyle(font, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
        // The width of a glyph alone holds what a whole line adds once (the
        // overhang of a bold that is drawn thicker): a line measured glyph by
        // glyph would be wider than drawn and sit off its centre. The step a
        // glyph takes is what a second one adds.
        const std::string one(utf8);
        int once = 0;
        TTF_SizeUTF8(font, one.c_str(), &once, &h);
        TTF_SizeUTF8(font, (one + one).c_str(), &w, &h);
        // If one glyph measures 16 and two measure 30, the step is 14.
        w -= once;
    }
    _advances.emplace(std::move(key), static_cast<float>(w));
    return static_cast<float>(w) * fontSize / static_cast<float>(px);
}

float SdlText::LineHeight(float fontSize)
{
    const int px = PixelSizeOf(fontSize);
    TTF_Font* font = FontOfSize(px);
    return font ? static_cast<float>(TTF_FontLineSkip(font)) * fontSize / static_cast<float>(px) : fontSize * 1.25f;
}

std::optional<SdlText::Label> SdlText::Rasterise(const std::string& text, int pixelSize, bool bold, int outline)
{
    const LabelKey key{text, pixelSize, bold, outline};
    // The Label borrows the cache's texture: it must not be kept past an eviction or DropLabels.
    if (const LabelTexture* cached = _labels.Get(key)) return Label{cached->texture.get(), cached->w, cached->h};
    TTF_Font* font = FontOfSize(pixelSize);
    if (!font) return std::nullopt;
    TTF_SetFontStyle(font, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    TTF_SetFontOutline(font, outline);
    SurfacePtr surface(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
    // Advance measures with this same font and sets no outline itself, so one left on would widen
    // its results.
    TTF_SetFontOutline(font, 0);
    ++_rasterisations;
    if (!surface) {
        Log::Write(LogLevel::Error, "[SdlCanvas] cannot render the text \"" + text + "\": " + TTF_GetError());
        return std::nullopt;
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(_renderer, surface.get()));
    if (!texture) {
        Log::Write(LogLevel::Error, std::string("[SdlCanvas] cannot make a text texture: ") + SDL_GetError());
        return std::nullopt;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    const LabelTexture& stored = _labels.Put(key, LabelTexture{std::move(texture), surface->w, surface->h});
    return Label{stored.texture.get(), stored.w, stored.h};
}

}  // namespace Engine::Sdl
