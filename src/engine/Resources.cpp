/*
 * Serves built-in resources by name through one shared reader, which starts out on the folder
 * "resources" and can be swapped. Locate turns a path without extension into an existing file
 * name, and LoadText hands that name to Read. LoadTextAsync queues the same LoadText for the next
 * frame and delivers the result in a shared request.
 */
#include "Resources.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "GameLoop.h"
#include "ResourceReader.h"

namespace Engine {
namespace {

// Like the log sink, the reader belongs to the platform: installed once by
// the runner, not part of the state that tests reset.
std::shared_ptr<const ResourceReader>& Installed()
{
    static std::shared_ptr<const ResourceReader> reader = std::make_shared<FolderResourceReader>("resources");
    return reader;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    // An empty file still yields an empty string, not nullopt: copying no characters marks
    // `content` as failed, and only `in` is tested here.
    if (in.bad()) return std::nullopt;
    return std::move(content).str();
}

void Resources::SetRoot(std::filesystem::path root)
{
    Installed() = std::make_shared<FolderResourceReader>(std::move(root));
}

std::filesystem::path Resources::Root()
{
    const auto* folder = dynamic_cast<const FolderResourceReader*>(Installed().get());
    return folder ? folder->Root() : std::filesystem::path();
}

void Resources::SetReader(std::shared_ptr<const ResourceReader> reader)
{
    // Null is never stored, so the other methods can dereference Installed() without a test.
    Installed() = reader ? std::move(reader) : std::make_shared<FolderResourceReader>("resources");
}

const ResourceReader& Resources::Reader() { return *Installed(); }

std::optional<std::string> Resources::Locate(std::string_view path, std::initializer_list<std::string_view> extensions)
{
    // Resource paths come from code and templates; refuse anything that
    // could step out of the resources folder.
    if (path.empty() || path.front() == '/' || path.find("..") != std::string_view::npos) return std::nullopt;
    // The order of the extensions decides: LoadText takes "a.json" even when "a.txt" exists too.
    for (std::string_view ext : extensions) {
        std::string name = std::string(path) + std::string(ext);
        if (Installed()->Exists(name)) return name;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::Read(std::string_view fileName) { return Installed()->Read(fileName); }

std::optional<std::string> Resources::LoadText(std::string_view path)
{
    auto file = Locate(path, {".json", ".txt"});
    if (!file) return std::nullopt;
    return Read(*file);
}

std::shared_ptr<TextRequest> Resources::LoadTextAsync(std::string_view path)
{
    auto request = std::make_shared<TextRequest>();
    // The path is copied because the caller's view may be gone by the next frame; the captured
    // request lives on even if the caller drops its own pointer.
    GameLoop::Instance().RunNextFrame([request, key = std::string(path)] {
        request->_text = LoadText(key);
        request->_done = true;
    });
    return request;
}

}  // namespace Engine
