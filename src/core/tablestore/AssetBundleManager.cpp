/*
 * Keeps parsed bundles in one map, keyed by the address exactly as the caller spelt it. A load,
 * waiting or immediate, reads the text through the resource reader, parses it and stores the
 * result, null included; lookups then consult the map alone. Unloading erases the entry, so the
 * same address can be read again.
 */
#include "tablestore/AssetBundleManager.h"

#include <unordered_map>

#include "GameLoop.h"
#include "Resources.h"
#include "StaticState.h"

namespace Velkgame::Core {
namespace {

// The first call also registers a callback that empties the map; the static flag keeps it from
// being registered twice.
std::unordered_map<std::string, AssetBundleManager::AssetBundleRef>& Refs()
{
    static std::unordered_map<std::string, AssetBundleManager::AssetBundleRef> s_dictAssetBundleRefs;
    static const bool registered = [] {
        Engine::StaticState::Register([] { s_dictAssetBundleRefs.clear(); });
        return true;
    }();
    (void)registered;
    return s_dictAssetBundleRefs;
}

constexpr std::string_view StreamingAssets = "StreamingAssets";

// Every address is read through the installed resource reader, as every
// other resource is, so the phone's packaged resources and the desktop's
// files read alike: built-in bundles under "StreamingAssets/", others by
// their name under the resources or by their absolute path.
std::optional<std::string> ReadBundle(std::string_view url)
{
    constexpr std::string_view scheme = "file://";
    if (url.starts_with(scheme)) url.remove_prefix(scheme.size());
    return Engine::Resources::Read(url);
}

}  // namespace

std::filesystem::path AssetBundleManager::StreamingAssetsPath() { return StreamingAssets; }

std::shared_ptr<AssetBundle> AssetBundleManager::GetAssetBundle(const std::string& url)
{
    auto found = Refs().find(url);
    return found == Refs().end() ? nullptr : found->second.AssetBundle;
}

Engine::Routine AssetBundleManager::DownloadAssetBundle(std::string url)
{
    co_await DownloadAssetBundle(std::move(url), nullptr, nullptr);
}

Engine::Routine AssetBundleManager::DownloadAssetBundle(std::string url, std::function<void()> completeCallback,
                                                        std::function<void(float)> progressCallback)
{
    if (Refs().contains(url)) {
        co_await Engine::NextFrame();
        co_return;
    }
    struct Download {
        bool done = false;
        std::shared_ptr<AssetBundle> bundle;
    };
    // Shared by this routine and the queued callback, so the callback still has somewhere to write
    // if the routine is destroyed before it runs.
    auto download = std::make_shared<Download>();
    Engine::GameLoop::Instance().RunNextFrame([download, url] {
        download->bundle = AssetBundle::Parse(ReadBundle(url));
        download->done = true;
    });
    while (!download->done) {
        if (progressCallback) progressCallback(0.0f);
        co_await Engine::NextFrame();
    }
    // Stored before completeCallback runs, so that callback can already fetch the bundle with
    // GetAssetBundle. A null bundle is stored as well.
    Refs()[url] = AssetBundleRef{download->bundle, url};
    if (completeCallback) completeCallback();
}

void AssetBundleManager::DownloadAssetBundleSync(const std::string& url)
{
    if (Refs().contains(url)) return;
    Refs()[url] = AssetBundleRef{AssetBundle::Parse(ReadBundle(url)), url};
}

void AssetBundleManager::Unload(const std::string& url, [[maybe_unused]] bool allObjects) { Refs().erase(url); }

}  // namespace Velkgame::Core
