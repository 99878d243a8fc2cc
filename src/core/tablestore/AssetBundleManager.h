// The loaded asset bundles by address. An address is a name for the
// resource reader: a resource ("StreamingAssets/tables.bundle") or an
// absolute path, with or without a "file://" prefix; a download reads it on
// a later frame.
// A failed load still stores a reference without a bundle, so the address
// is not tried again until it is unloaded.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Routine.h"
#include "tablestore/AssetBundle.h"

namespace Velkgame::Core {

class AssetBundleManager {
public:
    struct AssetBundleRef {
        std::shared_ptr<Velkgame::Core::AssetBundle> AssetBundle;  // may be null
        std::string Url;
    };

    // The folder that stands for an empty bundle folder in a table
    // configuration: built-in bundles, among the resources.
    static std::filesystem::path StreamingAssetsPath();

    static std::shared_ptr<AssetBundle> GetAssetBundle(const std::string& url);
    static Engine::Routine DownloadAssetBundle(std::string url);
    // Calls progressCallback(0..1) every frame until the load is done, then
    // completeCallback; an address already stored ends after one frame
    // without calling anything.
    static Engine::Routine DownloadAssetBundle(std::string url, std::function<void()> completeCallback,
                                               std::function<void(float)> progressCallback);
    static void DownloadAssetBundleSync(const std::string& url);
    // Bundles hand out copies of their texts, so `allObjects` has nothing
    // more to destroy than the bundle itself.
    static void Unload(const std::string& url, bool allObjects);
};

}  // namespace Velkgame::Core
