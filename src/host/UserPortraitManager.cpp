#include "UserPortraitManager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>

#include "Routine.h"
#include "StaticState.h"
#include "log/ZLog.h"
#include "startup/RoutineExecuter.h"

namespace Velkgame::Host {
namespace {

using Cache = std::map<std::string, std::shared_ptr<const PortraitPicture>, std::less<>>;

Cache& Portraits()
{
    static Cache s_portraits;
    // The static makes the registration run once, on the first call. The callback calls
    // Portraits() itself, so it has to run after this initialisation has ended, not during it.
    [[maybe_unused]] static const bool registered = (Engine::StaticState::Register([] { Portraits().clear(); }), true);
    return s_portraits;
}

// The file an address names: "file:///a/b" and "file:/a/b" give "/a/b", an
// address without a scheme is a path; other schemes name no local file.
std::optional<std::filesystem::path> LocalPath(std::string_view url)
{
    constexpr std::string_view fileScheme = "file:";
    if (url.starts_with(fileScheme)) {
        std::string_view rest = url.substr(fileScheme.size());
        if (rest.starts_with("//")) {
            rest.remove_prefix(2);
            if (rest.starts_with("localhost/")) rest.remove_prefix(std::string_view("localhost").size());
            if (!rest.starts_with('/')) return std::nullopt;  // a remote host
        }
        return std::filesystem::path(std::string(rest));
    }
    // Looks for "://" rather than a lone colon, so a path such as "C:/a" still counts as a path.
    if (url.find("://") != std::string_view::npos) return std::nullopt;
    return std::filesystem::path(std::string(url));
}

bool IsPicture(const std::vector<unsigned char>& bytes)
{
    static constexpr unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    static constexpr unsigned char jpeg[] = {0xff, 0xd8, 0xff};
    auto startsWith = [&](const auto& magic) {
        // The size test comes first because std::equal would read past the end of a file shorter
        // than the signature.
        return bytes.size() >= std::size(magic) && std::equal(std::begin(magic), std::end(magic), bytes.begin());
    };
    return startsWith(png) || startsWith(jpeg);
}

// The picture's bytes, or absent after logging why not. The address is the
// player's (it may name their account), so the log says only what failed.
std::optional<std::vector<unsigned char>> Fetch(const std::string& url)
{
    const std::optional<std::filesystem::path> path = LocalPath(url);
    if (!path) {
        Core::ZLog::W(UserPortraitManager::TAG, "Download; no network in this build, cannot fetch url=***");
        return std::nullopt;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*path, ec)) {
        Core::ZLog::W(UserPortraitManager::TAG, "Download; not a regular file: ***");
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(*path, ec);
    if (ec || size > UserPortraitManager::MaxPortraitBytes) {
        Core::ZLog::W(UserPortraitManager::TAG, "Download; unreadable or too large: ***");
        return std::nullopt;
    }
    std::ifstream in(*path, std::ios::binary);
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        Core::ZLog::W(UserPortraitManager::TAG, "Download; cannot read ***");
        return std::nullopt;
    }
    if (!IsPicture(bytes)) {
        Core::ZLog::W(UserPortraitManager::TAG, "Download; not a PNG or JPEG picture: ***");
        return std::nullopt;
    }
    return bytes;
}

Engine::Routine DownloadRoutine(std::string url)
{
    if (Portraits().contains(url)) co_return;
    // A fetch completes on a later frame, as a web request would.
    co_await Engine::NextFrame();
    std::optional<std::vector<unsigned char>> bytes = Fetch(url);
    // Of two fetches of one address, the first to finish is kept and announced.
    if (!bytes || Portraits().contains(url)) co_return;
    Portraits().emplace(url, std::make_shared<const PortraitPicture>(PortraitPicture{url, std::move(*bytes)}));
    Core::PortraitDownloadedEvent::NotifyEvent(url);
}

}  // namespace

void UserPortraitManager::Download(std::string_view url)
{
    if (url.empty()) return;
    Core::RoutineExecuter::Start(DownloadRoutine(std::string(url)));
}

std::shared_ptr<const PortraitPicture> UserPortraitManager::GetPortrait(std::string_view url)
{
    if (url.empty()) return nullptr;
    auto found = Portraits().find(url);
    return found == Portraits().end() ? nullptr : found->second;
}

}  // namespace Velkgame::Host
