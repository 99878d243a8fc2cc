// The one way the game reads its built-in resources. Every picture,
// template, table, text, sound and font is read through the installed
// reader by its file name under the resources root ("Audios/click_1.wav"),
// so a platform whose resources are not files (an APK's assets) installs
// its own reader and nothing else changes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class ResourceReader {
public:
    virtual ~ResourceReader() = default;
    // The whole resource, or empty when it is missing or cannot be read.
    virtual std::optional<std::string> Read(std::string_view name) const = 0;
    virtual bool Exists(std::string_view name) const = 0;
};

// Resources as files under a folder: the desktop game, the tests and tools.
class FolderResourceReader final : public ResourceReader {
public:
    explicit FolderResourceReader(std::filesystem::path root) : _root(std::move(root)) {}
    std::optional<std::string> Read(std::string_view name) const override;
    bool Exists(std::string_view name) const override;
    const std::filesystem::path& Root() const { return _root; }

private:
    std::filesystem::path _root;
};

}  // namespace Engine
