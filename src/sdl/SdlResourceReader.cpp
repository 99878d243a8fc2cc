#include "SdlResourceReader.h"

#include <SDL.h>

#include <memory>

namespace Engine::Sdl {
namespace {

struct RwCloser {
    void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};
using RwPtr = std::unique_ptr<SDL_RWops, RwCloser>;

// Far above the largest resource (the font, 5 MB). A folder opened as a
// file reports an absurd size, and a damaged package must not make the game
// allocate without bound.
constexpr Sint64 MaxResourceBytes = 64 << 20;

// The resource's size, or -1 when it is not a readable resource.
Sint64 SizeOf(SDL_RWops* rw)
{
    const Sint64 size = rw ? SDL_RWsize(rw) : -1;
    return size >= 0 && size <= MaxResourceBytes ? size : -1;
}

}  // namespace

SdlResourceReader::SdlResourceReader(std::string root) : _root(std::move(root))
{
    if (!_root.empty() && _root.back() != '/') _root += '/';
}

std::string SdlResourceReader::PathOf(std::string_view name) const
{
    // An absolute name (a bundle outside the resources) is read where it is,
    // as the folder reader does.
    if (name.starts_with('/')) return std::string(name);
    return _root + std::string(name);
}

std::optional<std::string> SdlResourceReader::Read(std::string_view name) const
{
    RwPtr rw(SDL_RWFromFile(PathOf(name).c_str(), "rb"));
    const Sint64 size = SizeOf(rw.get());
    if (size < 0) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    std::size_t done = 0;
    // Compressed assets may arrive in several pieces.
    while (done < bytes.size()) {
        const std::size_t got = SDL_RWread(rw.get(), bytes.data() + done, 1, bytes.size() - done);
        if (got == 0) return std::nullopt;
        done += got;
    }
    return bytes;
}

bool SdlResourceReader::Exists(std::string_view name) const
{
    // Assets have no stat: a resource exists when it opens with a size.
    RwPtr rw(SDL_RWFromFile(PathOf(name).c_str(), "rb"));
    return SizeOf(rw.get()) >= 0;
}

}  // namespace Engine::Sdl
