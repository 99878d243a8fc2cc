// Scenes: named sets of root objects built by registered builder functions.
// One scene is active; objects marked DontDestroyOnLoad live in a persistent
// scene that no load touches. Loading is single mode: the active scene's
// objects are destroyed and the new scene is built in their place.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}
    const std::string& Name() const { return _name; }
    const std::vector<std::shared_ptr<GameObject>>& Roots() const { return _roots; }
    // The first root with the name, or null.
    GameObject* FindRoot(std::string_view name) const;

private:
    friend class GameObject;
    friend class SceneManager;
    std::string _name;
    std::vector<std::shared_ptr<GameObject>> _roots;
};

// The state of an asynchronous operation, polled once per frame by its waiter.
class AsyncOperation {
public:
    bool isDone() const { return _done; }
    void Complete() { _done = true; }

private:
    bool _done = false;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void Register(std::string name, Builder build);
    static bool IsRegistered(std::string_view name);
    // Builds the scene, replacing the active one: at once between frames,
    // at the next frame's loading point when asked for during a frame (so
    // no object is freed while the frame walks the tree).
    static void LoadScene(std::string_view name);
    // Replaces the active scene on a later frame; the operation is done then.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);

    static Scene& ActiveScene();
    static Scene& PersistentScene();
    // Applies a pending asynchronous load; called by the game loop each frame.
    static void ProcessPendingLoads();
    // Destroys every scene object and forgets the registered builders.
    static void Clear();

private:
    static void DestroyRoots(Scene& scene);
    static void BuildScene(std::string_view name);
};

}  // namespace Engine
