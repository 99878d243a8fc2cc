// A long text that scrolls: a scroll view with one cell holding a label,
// kept as tall as the laid-out text (agreement texts, help texts).
#pragma once

#include <string>

#include "render/Canvas.h"
#include "widgets/ScrollList.h"

namespace Engine::UI {

class Text;

class ScrollText : public ScrollList {
public:
    TextStyle textStyle;
    float padding = 0;  // around the text inside the view

    void SetText(std::string text);
    const std::string& text() const { return _text; }
    // The label inside the view; null before the view awoke.
    Text* Label();

protected:
    void Awake() override;
    void Update() override;

private:
    void FitToText();

    std::string _text;
};

}  // namespace Engine::UI
