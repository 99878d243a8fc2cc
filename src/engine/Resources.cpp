#include "engine/Resources.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "engine/GameLoop.h"

namespace Engine {
namespace {
std::filesystem::path& RootPath()
{
    static std::filesystem::path root = "resources";
    return root;
}
}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(content).str();
}

void Resources::SetRoot(std::filesystem::path root) { RootPath() = std::move(root); }

const std::filesystem::path& Resources::Root() { return RootPath(); }

std::optional<std::filesystem::path> Resources::Find(std::string_view path,
                                                     std::initializer_list<std::string_view> extensions)
{
    // Resource paths come from code and templates; refuse anything that
    // could step out of the resources folder.
    if (path.empty() || path.front() == '/' || path.find("..") != std::string_view::npos) return std::nullopt;
    for (std::string_view ext : extensions) {
        std::filesystem::path file = RootPath() / (std::string(path) + std::string(ext));
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path)
{
    auto file = Find(path, {".json", ".txt"});
    if (!file) return std::nullopt;
    return ReadFile(*file);
}

std::shared_ptr<TextRequest> Resources::LoadTextAsync(std::string_view path)
{
    auto request = std::make_shared<TextRequest>();
    GameLoop::Instance().RunNextFrame([request, key = std::string(path)] {
        request->_text = LoadText(key);
        request->_done = true;
    });
    return request;
}

}  // namespace Engine
