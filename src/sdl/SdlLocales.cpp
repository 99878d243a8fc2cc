/*
 * Turns SDL's locale list into strings, keeping SDL's order; the result is empty when SDL gives no
 * list.
 */
#include "SdlLocales.h"

#include <SDL.h>

namespace Engine::Sdl {

std::vector<std::string> PreferredLocales()
{
    std::vector<std::string> locales;
    SDL_Locale* list = SDL_GetPreferredLocales();
    if (!list) return locales;
    // A null language ends the array; a null country leaves just "en".
    for (const SDL_Locale* at = list; at->language; ++at) {
        std::string locale = at->language;
        if (at->country) locale += std::string("-") + at->country;
        locales.push_back(std::move(locale));
    }
    SDL_free(list);
    return locales;
}

}  // namespace Engine::Sdl
