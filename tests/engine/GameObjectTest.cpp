/*
 * Checks when component hooks run, how the object tree is searched, ordered and transformed, and
 * what a scene load keeps. Recorder components append each hook to one shared log, which the tests
 * compare with the expected sequence. Some hooks run at once inside AddComponent or SetActive,
 * while others wait for Frame, which steps the game loop once; the tests check the log on both
 * sides of that step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameLoop.h"
#include "GameObject.h"
#include "Scene.h"

using namespace Engine;

namespace {

// Shared by all recorders, so it also shows the order between objects; SetUp empties it for each
// test.
std::vector<std::string> g_hooks;

// Logs each hook as "name.Hook". Derived test components call its hooks from their own to stay in
// the log.
class Recorder : public Component {
public:
    explicit Recorder(std::string name) : _name(std::move(name)) {}

protected:
    void Awake() override { g_hooks.push_back(_name + ".Awake"); }
    void OnEnable() override { g_hooks.push_back(_name + ".OnEnable"); }
    void Start() override { g_hooks.push_back(_name + ".Start"); }
    void Update() override { g_hooks.push_back(_name + ".Update"); }
    void OnDisable() override { g_hooks.push_back(_name + ".OnDisable"); }
    void OnDestroy() override { g_hooks.push_back(_name + ".OnDestroy"); }

private:
    std::string _name;
};

class GameObjectTest : public ::testing::Test {
protected:
    // The loop is reset before the log is cleared, so a hook set off by the reset cannot leak into
    // the new test.
    void SetUp() override
    {
        GameLoop::Instance().Reset();
        g_hooks.clear();
    }
    void TearDown() override { GameLoop::Instance().Reset(); }
    static void Frame() { GameLoop::Instance().Step(1.0 / 60); }
};

}  // namespace

TEST_F(GameObjectTest, LifecycleHooksRunInOrderAndDestroyWaitsForFrameEnd)
{
    GameObject* o = GameObject::Create("o");
    o->AddComponent<Recorder>("a");
    // Both hooks have run by the time AddComponent returns; no frame was needed.
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    Frame();
    Frame();
    // Start runs once, in the first frame and ahead of that frame's Update, so two frames give one
    // Start and two Updates.
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"}));
    g_hooks.clear();
    // Taken before Destroy to show that a Ref reads as null from the moment of the call, even
    // though the hooks have yet to run.
    Ref<GameObject> ref = o;
    GameObject::Destroy(o);
    // The hooks wait for the frame's end; the object is gone for callers at once.
    EXPECT_TRUE(g_hooks.empty());
    EXPECT_EQ(ref.Get(), nullptr);
    Frame();
    // No Update comes first: a destroyed object is no longer updated in its last frame.
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(GameObjectTest, ComponentOnInactiveObjectAwakesOnFirstActivation)
{
    GameObject* parent = GameObject::Create("p");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("c", parent);
    // The child was never switched off itself; the inactive parent alone holds back its Awake,
    // even across a frame.
    child->AddComponent<Recorder>("c");
    Frame();
    EXPECT_TRUE(g_hooks.empty());
    parent->SetActive(true);
    // Activating the parent runs the child's held-back hooks before SetActive returns.
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(g_hooks.back(), "c.OnDisable");
}

TEST_F(GameObjectTest, FindFollowsPathsAndSiblingOrderIsDrawOrder)
{
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root);
    GameObject* b = GameObject::Create("b", a);
    GameObject* c = GameObject::Create("c", root);
    EXPECT_EQ(root->Find("a/b"), b);
    EXPECT_EQ(root->Find("a/x"), nullptr);
    EXPECT_EQ(root->FindDeep("b"), b);
    // The order under root becomes c, a. Moving b to root then appends it at the end, giving index
    // 2.
    c->SetSiblingIndex(0);
    EXPECT_EQ(root->GetChild(0), c);
    b->SetParent(root);
    EXPECT_EQ(root->GetChild(2), b);
    EXPECT_EQ(b->Parent(), root);
}

TEST_F(GameObjectTest, PositionComposesParentTransforms)
{
    GameObject* parent = GameObject::Create("p");
    parent->localPosition = {10, 20};
    parent->localScale = {2, 2};
    GameObject* child = GameObject::Create("c", parent);
    child->localPosition = {1, 1};
    // The parent's scale applies before its offset: 10 + 2 * 1 = 12 and 20 + 2 * 1 = 22.
    EXPECT_FLOAT_EQ(child->Position().x, 12);
    EXPECT_FLOAT_EQ(child->Position().y, 22);
    // Setting the world position solves for the local one: (0 - 10) / 2 = -5 and (0 - 20) / 2 =
    // -10.
    child->SetPosition({0, 0});
    EXPECT_FLOAT_EQ(child->localPosition.x, -5);
    EXPECT_FLOAT_EQ(child->localPosition.y, -10);
}

TEST_F(GameObjectTest, SingleModeLoadKeepsPersistentObjects)
{
    SceneManager::Register("first", [](Scene&) { GameObject::Create("local")->AddComponent<Recorder>("local"); });
    SceneManager::Register("game", [](Scene&) { GameObject::Create("board"); });
    SceneManager::LoadScene("first");
    GameObject* keep = GameObject::Create("keep");
    GameObject::DontDestroyOnLoad(keep);
    const Ref<GameObject> keepRef = keep;
    // The asynchronous load only takes effect in the next frame; until then the old scene and its
    // objects stay in place.
    auto op = SceneManager::LoadSceneAsync("game");
    EXPECT_FALSE(op->isDone());
    EXPECT_NE(SceneManager::ActiveScene().FindRoot("local"), nullptr);
    Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "game");
    EXPECT_EQ(SceneManager::ActiveScene().FindRoot("local"), nullptr);
    EXPECT_NE(SceneManager::ActiveScene().FindRoot("board"), nullptr);
    EXPECT_EQ(keepRef.Get(), keep);
    // Searched for instead of compared with the full log, which also holds the hooks from when the
    // object was created.
    EXPECT_NE(std::find(g_hooks.begin(), g_hooks.end(), "local.OnDestroy"), g_hooks.end());
}

TEST_F(GameObjectTest, ObjectHiddenInAwakeIsNotEnabledUntilShown)
{
    class HidesItself : public Recorder {
    public:
        HidesItself() : Recorder("h") {}

    protected:
        void Awake() override
        {
            Recorder::Awake();
            // Switches the object off between Awake and OnEnable. OnEnable must then wait for the
            // next activation, and no OnDisable is logged because the component was never enabled.
            gameObject()->SetActive(false);
        }
    };
    GameObject* o = GameObject::Create("o");
    o->AddComponent<HidesItself>();
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"h.Awake"}));
    o->SetActive(true);
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"h.Awake", "h.OnEnable"}));
}
