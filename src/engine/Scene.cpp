/*
 * Keeps one active and one persistent scene and replaces the active one's content on request.
 * Between frames LoadScene builds at once; during a frame it leaves a pending load, which
 * ProcessPendingLoads applies. Both ways end in BuildScene, which destroys the old roots and runs
 * the registered builder.
 */
#include "Scene.h"

#include <map>
#include <utility>

#include "GameLoop.h"
#include "GameObject.h"
#include "Log.h"

namespace Engine {
namespace {

struct SceneState {
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    // This object stays for good: a load swaps only its name and roots, so a reference from
    // ActiveScene remains valid.
    std::unique_ptr<Scene> active = std::make_unique<Scene>("");
    Scene persistent{"DontDestroyOnLoad"};
    std::string pendingName;
    std::shared_ptr<AsyncOperation> pending;
};

SceneState& State()
{
    // Never destroyed: objects, routines and scenes must outlive every
    // static that a destruction hook may still reach at process exit.
    static auto* state = new SceneState();
    return *state;
}

}  // namespace

// Hooks run while the objects still exist; the objects are freed afterwards
// (or when the last pending reference to them goes).
void SceneManager::DestroyRoots(Scene& scene)
{
    // The roots leave the scene before any hook runs, so a hook that adds or looks up roots does
    // not disturb this walk.
    auto doomed = std::move(scene._roots);
    scene._roots.clear();
    for (auto& root : doomed) {
        root->MarkDestroyed();
        root->RunDestroyHooks();
        root->_scene = nullptr;
    }
}

GameObject* Scene::FindRoot(std::string_view name) const
{
    for (const auto& root : _roots) {
        if (root->Name() == name && !root->IsDestroyed()) return root.get();
    }
    return nullptr;
}

void SceneManager::Register(std::string name, Builder build) { State().builders[std::move(name)] = std::move(build); }

bool SceneManager::IsRegistered(std::string_view name) { return State().builders.find(name) != State().builders.end(); }

void SceneManager::LoadScene(std::string_view name)
{
    if (!GameLoop::Instance().IsInFrame()) {
        BuildScene(name);
        return;
    }
    // Checked now so that an unknown name does not supersede a load already pending.
    if (!IsRegistered(name)) {
        Log::Write(LogLevel::Error, "[SceneManager] no scene named " + std::string(name));
        return;
    }
    LoadSceneAsync(name);
}

void SceneManager::BuildScene(std::string_view name)
{
    SceneState& s = State();
    // Looked up before anything is destroyed: an unknown name leaves the active scene as it is.
    auto it = s.builders.find(name);
    if (it == s.builders.end()) {
        Log::Write(LogLevel::Error, "[SceneManager] no scene named " + std::string(name));
        return;
    }
    DestroyRoots(*s.active);
    s.active->_name = std::string(name);
    it->second(*s.active);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name)
{
    SceneState& s = State();
    auto operation = std::make_shared<AsyncOperation>();
    if (s.pending) s.pending->Complete();  // a newer load supersedes it
    s.pending = operation;
    // The name is not checked here. If it is unknown when the load is applied, BuildScene logs it
    // and the operation still completes.
    s.pendingName = std::string(name);
    return operation;
}

void SceneManager::ProcessPendingLoads()
{
    SceneState& s = State();
    if (!s.pending) return;
    // Taken out before building, so a load requested by the builder becomes a new pending one,
    // left for the next call.
    auto operation = std::move(s.pending);
    s.pending.reset();
    BuildScene(s.pendingName);
    operation->Complete();
}

Scene& SceneManager::ActiveScene() { return *State().active; }

Scene& SceneManager::PersistentScene() { return State().persistent; }

void SceneManager::Clear()
{
    SceneState& s = State();
    DestroyRoots(*s.active);
    DestroyRoots(s.persistent);
    s.active->_name.clear();
    s.builders.clear();
    s.pending.reset();
}

}  // namespace Engine
