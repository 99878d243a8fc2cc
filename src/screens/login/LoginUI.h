// The login screen: the idle panel (agreement toggle, the agreement sentence
// with its two links, the login button) and the busy panel (the loading
// dots), and the login flow: host init, login or, after a logout, WeChat
// binding, then the game's loading sequence, which the opener hands over
// (it lies above the screens).
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "Routine.h"
#include "ui/UIBase.h"

namespace Engine::UI {
class Text;
class Toggle;
}  // namespace Engine::UI

namespace Velkgame::Screens {

class LoginUI : public Core::UIBase {
public:
    static constexpr std::string_view TAG = "[LoginUI]";
    static constexpr std::string_view AgreementTip = "$login.agree_first";
    static constexpr std::array<std::string_view, 4> _loadingStrArr{"$login.loading0", "$login.loading1",
                                                                    "$login.loading2", "$login.loading3"};

    // The game's loading sequence, run once a user id is known.
    using LoadGameRoutine = std::function<Engine::Routine()>;

    // Opens the login screen; after a logout it starts on the idle panel.
    static void Open(bool isFromLogout, LoadGameRoutine loadGame);

    void OnButtonClickEvent(int arg) override;
    void OnToggleValueChangedEvent() {}

    bool IsBusy() const;

protected:
    void OnUIAwake() override;
    void OnUIStart() override;
    void OnUIOpen() override;
    void Update() override;

private:
    void OnInit();
    void OnLogin();
    void OnBindWeChat();
    void StartLoadGame();
    Engine::Routine StartWeChatBinding();
    Engine::Routine LoadGame();
    void StartLoadingText();
    void StopLoadingText();
    Engine::Routine LoadingText();
    void ShowBusy(bool busy);
    void TestLinkTap();

    Engine::GameObject* _todoPanel = nullptr;
    Engine::GameObject* _doingPanel = nullptr;
    Engine::UI::Text* _userTMP = nullptr;
    Engine::UI::Text* _loadingTMP = nullptr;
    Engine::UI::Toggle* _userToggle = nullptr;
    int _loadingStrIndex = 0;
    Engine::RoutineHandle _loadingTextHandle;
    LoadGameRoutine _loadGame;
};

}  // namespace Velkgame::Screens
