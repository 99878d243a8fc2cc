// A picture filling its rectangle: tinted, nine-sliced (rounded panels and
// buttons keep their corners at any size), or filled by an amount (bars,
// radial timers). With `nativeSize` the picture keeps its natural size
// around the pivot; with `preserveAspect` it fits inside the rectangle.
#pragma once

#include <string>

#include "render/Canvas.h"
#include "widgets/Graphic.h"

namespace Engine::UI {

class Image : public Graphic {
public:
    std::string picture;  // resource path without extension, or an atlas frame
    // Borders, fill and flips; the tint comes from `color` and the groups.
    ImageStyle style;
    bool nativeSize = false;
    bool preserveAspect = false;

    // Where the picture goes for the object's rectangle.
    Rect DrawRect(Canvas& canvas) const;
    void Draw(Canvas& canvas) override;
};

// A picture stretched over its rectangle as it is: portraits and other
// pictures that are not part of the interface's sliced art.
class RawImage : public Graphic {
public:
    std::string picture;

    void Draw(Canvas& canvas) override;
};

}  // namespace Engine::UI
