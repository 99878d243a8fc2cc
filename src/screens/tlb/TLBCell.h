// A task cell of the bonus screen: the task's name, description, reward and
// progress from the adapter on the same object, and the button of its
// state (go and do it, withdraw). A finished track's cell hides itself.
#pragma once

#include <string_view>

#include "Component.h"
#include "widgets/IButtonClickHandler.h"

namespace Engine::UI {
class Text;
}

namespace Velkgame::Screens {

class TLBCellData;

class TLBCell final : public Engine::Component, public Engine::UI::IButtonClickHandler {
public:
    static constexpr std::string_view TAG = "[TLBCell]";
    enum Arg { Doing = 0, Submit = 1 };

    void InitData();
    void OnButtonClickEvent(int arg) override;

protected:
    void Awake() override;
    void Start() override { InitData(); }

private:
    TLBCellData* CellData();

    Engine::UI::Text* _desTxt = nullptr;
    Engine::UI::Text* _nameTxt = nullptr;
    Engine::UI::Text* _moneyTxt = nullptr;
    Engine::UI::Text* _progressTxt = nullptr;
    Engine::GameObject* _receivedMask = nullptr;
    Engine::GameObject* _doingBtn = nullptr;
    Engine::GameObject* _waitBtn = nullptr;
    Engine::GameObject* _doneBtn = nullptr;
    TLBCellData* _cellData = nullptr;
};

}  // namespace Velkgame::Screens
