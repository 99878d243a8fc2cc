/*
 * A play request looks up its code's configuration and starts PlayAudioAsync, which takes the clip
 * from the cache or loads it and then hands it to the music or sound source. The cache, the names
 * being loaded and the two sources sit in one shared state. The audio root is built by whichever
 * accessor first needs it. Unload removes a clip from the cache, so the next play loads it again.
 */
#include "audio/AudioManager.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "Audio.h"
#include "GameObject.h"
#include "StaticState.h"
#include "log/ZLog.h"
#include "startup/RoutineExecuter.h"
#include "tablestore/AssetBundleManager.h"

namespace Velkgame::Core {
namespace {

constexpr const char* SoundSourceName = "SoundSource2D";
constexpr const char* MusicSourceName = "MusicSource2D";

// The source pointers belong to children of s_audioRoot and are set together with it. Clips and
// running loads are both keyed by AudioName alone, so two configurations with the same AudioName
// would share one clip.
struct AudioState {
    Engine::Ref<Engine::GameObject> s_audioRoot;
    AudioSource* s_soundSource2D = nullptr;
    AudioSource* s_musicSource2D = nullptr;
    std::unordered_map<std::string, std::shared_ptr<Engine::AudioClip>> s_clipDict;
    std::unordered_set<std::string> s_loadingHash;
};

AudioState& State()
{
    static AudioState state;
    // The static initializer runs once, so the reset is registered a single time however often
    // State is called.
    static const bool registered = [] {
        Engine::StaticState::Register([] { state = AudioState{}; });
        return true;
    }();
    (void)registered;
    return state;
}

// "Audios/" and "click_1" give "Audios/click_1"; "a" and "b" give "a/b". An empty folder adds no
// slash, which would otherwise make the path absolute.
std::string JoinPath(const std::string& folder, const std::string& name)
{
    if (folder.empty() || folder.ends_with('/')) return folder + name;
    return folder + "/" + name;
}

std::string BundleAddress(const AudioConfigObject& config)
{
    const std::string folder = config.Url.empty() ? AssetBundleManager::StreamingAssetsPath().string() : config.Url;
    return JoinPath(folder, config.BundleName);
}

// The root and its sources, built here: the template holds nothing but the
// two named children with their sources.
void EnsureAudioRoot()
{
    AudioState& state = State();
    // The sources are filled in along with the root, so a root that is set means there is nothing
    // left to build.
    if (state.s_audioRoot) return;
    Engine::GameObject* root = Engine::GameObject::Create("AudioRoot");
    Engine::GameObject::DontDestroyOnLoad(root);
    Engine::GameObject::Create(SoundSourceName, root)->AddComponent<AudioSource>(Engine::AudioOutput::Sound);
    Engine::GameObject::Create(MusicSourceName, root)->AddComponent<AudioSource>(Engine::AudioOutput::Music);
    state.s_audioRoot = root;
    state.s_soundSource2D = root->Find(SoundSourceName)->GetComponent<AudioSource>();
    state.s_musicSource2D = root->Find(MusicSourceName)->GetComponent<AudioSource>();
}

void PlayClip(std::shared_ptr<Engine::AudioClip> clip, const AudioConfigObject& config)
{
    if (!clip) return;
    AudioSource* source = config.IsMusic ? AudioManager::MusicSource2D() : AudioManager::SoundSouce2D();
    source->Play(std::move(clip), config.Volume);
}

template <typename Code>
void Play(const std::map<Code, AudioConfigObject>& configs, Code audioCode)
{
    auto found = configs.find(audioCode);
    if (found == configs.end()) {
        ZLog::E(AudioManager::TAG, "未配置的audio; code = " + ToString(audioCode));
        return;
    }
    RoutineExecuter::Start(AudioManager::PlayAudioAsync(found->second));
}

template <typename Code>
void UnloadClip(const std::map<Code, AudioConfigObject>& configs, Code audioCode)
{
    auto found = configs.find(audioCode);
    if (found == configs.end()) return;
    const AudioConfigObject& config = found->second;
    // Nothing cached means nothing to release, so the bundle is left alone. A clip still loading
    // is not in the map yet: unloading it now does not stop the load, and it is cached when it
    // arrives.
    if (State().s_clipDict.erase(config.AudioName) == 0) return;
    if (!config.BundleName.empty()) AssetBundleManager::Unload(BundleAddress(config), true);
}

}  // namespace

void AudioManager::PlaySound(AudioSoundCode audioCode) { Play(AudioSoundConfigs(), audioCode); }
void AudioManager::PlayMusic(AudioMusicCode audioCode) { Play(AudioMusicConfigs(), audioCode); }

void AudioManager::Unload(AudioSoundCode audioCode) { UnloadClip(AudioSoundConfigs(), audioCode); }
void AudioManager::Unload(AudioMusicCode audioCode) { UnloadClip(AudioMusicConfigs(), audioCode); }

Engine::GameObject* AudioManager::AudioRoot()
{
    EnsureAudioRoot();
    return State().s_audioRoot.Get();
}

AudioSource* AudioManager::SoundSouce2D()
{
    EnsureAudioRoot();
    return State().s_soundSource2D;
}

AudioSource* AudioManager::MusicSource2D()
{
    EnsureAudioRoot();
    return State().s_musicSource2D;
}

// The configuration is taken by value because the routine outlives the call that started it; the
// name reference below points into that copy and stays valid across each co_await.
Engine::Routine AudioManager::PlayAudioAsync(AudioConfigObject config)
{
    const std::string& name = config.AudioName;
    if (auto cached = State().s_clipDict.find(name); cached != State().s_clipDict.end()) {
        PlayClip(cached->second, config);
        co_return;
    }
    if (State().s_loadingHash.contains(name)) co_return;
    // Marked before the first co_await, so a second request arriving during the load sees the
    // name. Each way out after this point has to erase it again, or later plays of an uncached
    // clip would be dropped.
    State().s_loadingHash.insert(name);

    std::shared_ptr<Engine::AudioClip> clip;
    if (config.BundleName.empty()) {
        const std::string path = JoinPath(config.Url, name);
        std::shared_ptr<Engine::AudioClipRequest> request = Engine::LoadAudioClipAsync(path);
        // Polled by hand: g++ 12 destroys a capturing lambda handed to
        // WaitUntil inside co_await twice, releasing the request early.
        while (!request->IsDone()) co_await Engine::NextFrame();
        clip = request->Clip();
        if (!clip) ZLog::E(TAG, "audio clip missing or unreadable; path=" + path);
    } else {
        const std::string address = BundleAddress(config);
        if (!AssetBundleManager::GetAssetBundle(address)) co_await AssetBundleManager::DownloadAssetBundle(address);
        // Looked up again because the download's outcome is judged only by whether the bundle is
        // now there.
        if (!AssetBundleManager::GetAssetBundle(address)) {
            ZLog::E(TAG, "request assetbundle  == null; AudioName=" + name);
            State().s_loadingHash.erase(name);
            co_return;
        }
        // Bundles on this platform carry text assets only, so none holds a clip.
        ZLog::E(TAG, "assetbundle holds no audio clip; AudioName=" + name + "; bundle=" + address);
    }
    State().s_loadingHash.erase(name);
    // A failed load is not cached, so the next play tries again; PlayClip ignores the null clip.
    if (clip) State().s_clipDict[name] = clip;
    PlayClip(std::move(clip), config);
}

}  // namespace Velkgame::Core
