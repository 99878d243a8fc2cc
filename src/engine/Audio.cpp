#include "Audio.h"

#include <string>
#include <utility>

#include "GameLoop.h"
#include "Resources.h"

namespace Engine {
namespace {

// The device belongs to the platform, installed once by the runner like the
// log sink, so it is not part of the state that tests reset.
std::unique_ptr<AudioDevice>& Installed()
{
    static std::unique_ptr<AudioDevice> device = std::make_unique<NullAudioDevice>();
    return device;
}

}  // namespace

AudioDevice& AudioDevice::Current() { return *Installed(); }

void AudioDevice::Install(std::unique_ptr<AudioDevice> device)
{
    Installed() = device ? std::move(device) : std::make_unique<NullAudioDevice>();
}

std::shared_ptr<AudioClip> NullAudioDevice::LoadClip(const std::filesystem::path& file, const std::string&)
{
    return std::make_shared<AudioClip>(file);
}

std::shared_ptr<AudioClipRequest> LoadAudioClipAsync(std::string_view path)
{
    auto request = std::make_shared<AudioClipRequest>();
    GameLoop::Instance().RunNextFrame([request, key = std::string(path)] {
        if (auto file = Resources::Locate(key, {".wav", ".ogg"})) {
            if (auto bytes = Resources::Read(*file)) request->_clip = AudioDevice::Current().LoadClip(*file, *bytes);
        }
        request->_done = true;
    });
    return request;
}

}  // namespace Engine
