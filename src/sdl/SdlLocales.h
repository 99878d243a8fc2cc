// The system's preferred languages, best first, as SDL reports them
// ("en-US", "zh-CN"): the language the game starts in without another choice.
#pragma once

#include <string>
#include <vector>

namespace Engine::Sdl {

std::vector<std::string> PreferredLocales();

}  // namespace Engine::Sdl
