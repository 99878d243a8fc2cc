// Portrait pictures by address, fetched once and kept for the life of the
// process; each arrival is announced with PortraitDownloadedEvent. There is
// no network in this build: an address of a local file ("file://" or a
// plain path to a regular file) is read from the file system; any other
// address fails and is logged, and the caller keeps its default picture.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "events/PortraitEvents.h"

namespace Velkgame::Host {

// An encoded picture (PNG or JPEG) as fetched; the renderer decodes it.
struct PortraitPicture {
    std::string url;
    std::vector<unsigned char> bytes;
};

class UserPortraitManager {
public:
    static constexpr std::string_view TAG = "[UserPortraitManager]";
    // Larger files are refused rather than read into memory.
    static constexpr std::size_t MaxPortraitBytes = std::size_t{8} * 1024 * 1024;

    using PortraitDownloadedEvent = Velkgame::Core::PortraitDownloadedEvent;

    UserPortraitManager() = delete;

    // Starts a fetch on the routine runner unless `url` is empty; it ends
    // on a later frame. A fetch of an address already cached ends at once.
    static void Download(std::string_view url);
    // The cached picture, or null for an empty or uncached address.
    static std::shared_ptr<const PortraitPicture> GetPortrait(std::string_view url);
};

}  // namespace Velkgame::Host
