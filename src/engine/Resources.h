// Built-in resources, addressed by their path under the resources folder
// without extension ("TableDatas/TableCat", "UIs/Common/LoginUI"), read
// through the installed ResourceReader. Asynchronous loads finish on a
// later frame, as on the phone.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class ResourceReader;

// A text load in flight; done at the start of a later frame.
class TextRequest {
public:
    bool IsDone() const { return _done; }
    // The text, or empty when the resource does not exist.
    const std::optional<std::string>& Text() const { return _text; }

private:
    friend class Resources;
    bool _done = false;
    std::optional<std::string> _text;
};

class Resources {
public:
    // Reads the resources as files under `root`.
    static void SetRoot(std::filesystem::path root);
    // The folder of the folder reader; empty under another reader.
    static std::filesystem::path Root();
    // Installs another reader (an APK's assets); null goes back to the folder "resources".
    static void SetReader(std::shared_ptr<const ResourceReader> reader);
    static const ResourceReader& Reader();

    // The file name "<path><ext>" for the first extension that exists, or
    // empty; a path that could step out of the resources is refused.
    static std::optional<std::string> Locate(std::string_view path, std::initializer_list<std::string_view> extensions);
    // The bytes of a located resource file.
    static std::optional<std::string> Read(std::string_view fileName);
    // A text resource (.json, .txt), or empty when there is none.
    static std::optional<std::string> LoadText(std::string_view path);
    static std::shared_ptr<TextRequest> LoadTextAsync(std::string_view path);
};

// Reads a whole file; empty when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

}  // namespace Engine
