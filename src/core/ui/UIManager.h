// Opens screens by code: loads the screen's template, creates it under the
// layer of the UI root its configuration names, hands it its open
// parameters and registers it; re-shows, hides, destroys and lists screens.
// There is at most one screen per code. Every operation also takes the
// code's integer value.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "Routine.h"
#include "ui/UIBase.h"
#include "ui/UIConfigObject.h"
#include "ui/UIExtraParam.h"
#include "ui/UINameCode.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Velkgame::Core {

class UIManager {
public:
    static constexpr std::string_view TAG = "[UIManager]";
    static constexpr std::string_view UIRootResource = "UIRoot";
    static constexpr std::string_view ThemeResource = "UIs/Theme";

    using OpenCallback = std::function<void()>;

    static const UIConfigObject* GetUIConfig(UINameCode code);
    static const UIConfigObject* GetUIConfig(int code) { return GetUIConfig(static_cast<UINameCode>(code)); }

    // The persistent root with the layer children; made on first use.
    static Engine::GameObject* UIRoot();

    // The registered screen (shown or hidden), or null.
    static UIBase* GetUI(UINameCode code);
    static UIBase* GetUI(int code) { return GetUI(static_cast<UINameCode>(code)); }
    template <class T>
    static T* GetUI(UINameCode code)
    {
        return dynamic_cast<T*>(GetUI(code));
    }

    // The economy simulator plays the models with no screen at all: while
    // opening is off, an open request opens nothing (and calls no
    // callback). On at every process start.
    static void SetOpeningEnabled(bool enabled);

    // Start the open routine on the routine host and return at once.
    static void OpenUI(UINameCode code, UIExtraParamPtr extraParam = nullptr, OpenCallback callback = nullptr);
    static void OpenUI(UINameCode code, OpenCallback callback) { OpenUI(code, nullptr, std::move(callback)); }
    static void OpenUI(int code, UIExtraParamPtr extraParam = nullptr, OpenCallback callback = nullptr)
    {
        OpenUI(static_cast<UINameCode>(code), std::move(extraParam), std::move(callback));
    }
    // The open routine itself, for callers that wait for it.
    static Engine::Routine OpenUIAsync(UINameCode code, UIExtraParamPtr extraParam = nullptr,
                                       OpenCallback callback = nullptr);

    static bool IsUIOpen(UINameCode code);
    static bool IsUIOpen(int code) { return IsUIOpen(static_cast<UINameCode>(code)); }
    static void CloseUI(UINameCode code);
    static void CloseUI(int code) { CloseUI(static_cast<UINameCode>(code)); }
    static void DestroyUI(UINameCode code);
    static void DestroyUI(int code) { DestroyUI(static_cast<UINameCode>(code)); }
    static void CloseAllUI();
    static void DestroyAll();

    // Lays every shown screen out again for a new language or text size:
    // each is hidden and shown and opened again, so the texts its code
    // writes are written anew; then TextsChangedEvent tells the rest.
    static void RefreshOpenScreens();
    // The registered codes, in code order.
    static std::vector<UINameCode> RegisteredCodes();
};

}  // namespace Velkgame::Core
