// A row's portrait image and the address it shows: the image is shown
// exactly when the address is not empty; a cached picture is taken at
// once, otherwise its download starts and the row takes it when the
// download event names the same address.
#pragma once

#include <string>
#include <string_view>

namespace Engine::UI {
class Image;
}

namespace Velkgame::Screens {

class PortraitView {
public:
    Engine::UI::Image* image = nullptr;  // may be absent from a layout

    void Show(std::string_view url);
    // From a PortraitDownloadedEvent: takes the picture when it is this row's.
    void OnDownloaded(std::string_view url);
    const std::string& Url() const { return _url; }

private:
    void TakeCached();

    std::string _url;
};

}  // namespace Velkgame::Screens
