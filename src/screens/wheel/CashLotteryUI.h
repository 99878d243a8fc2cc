// The cash lottery screen: eight prize cells round the draw button, the
// draws left, the merges still needed for the next draw and the close
// button. A draw rolls a row, then a highlight cursor blinks on a random
// cell, speeds up, races round the board and slows down onto the rolled
// cell, and the row is paid a second later.
#pragma once

#include <array>

#include "Routine.h"
#include "red/RedUIBase.h"
#include "wheel/PendingPrize.h"

namespace Engine::UI {
class Text;
}

namespace Velkgame::Records {
struct WheelTableDataItem;
}

namespace Velkgame::Screens {

class CashLotteryUIUpCell;

class CashLotteryUI final : public RedUIBase {
public:
    static constexpr std::string_view TAG = "[CashLotteryUI]";
    static constexpr int CellCount = 8;
    enum Arg { Close = 0, Draw = 1 };

    void OnButtonClickEvent(int arg) override;
    bool IsInAnimation() const { return _isInAnimation; }
    int CursorIndex() const { return _cursorIndex; }
    // Moves the cursor onto cell v mod 8 (see the cpp for the backgrounds).
    void SetCursorIndex(int v);

protected:
    void OnUIAwake() override;
    void OnUIOpen() override;
    void OnUIDestroy() override;

private:
    Engine::Routine StartLottery();
    void RefreshLeftNum();
    void EndDraw();
    static void PayRow(const Records::WheelTableDataItem& td);

    Engine::GameObject* _cursor = nullptr;
    std::array<CashLotteryUIUpCell*, CellCount> _upCells{};
    std::array<Engine::GameObject*, CellCount> _cellObjects{};
    Engine::UI::Text* _leftNumText = nullptr;
    Engine::UI::Text* _mergeLeftTMP = nullptr;
    Engine::GameObject* _closeBtn = nullptr;
    bool _isInAnimation = false;
    int _cursorIndex = 0;
    PendingPrize _prize;
};

}  // namespace Velkgame::Screens
