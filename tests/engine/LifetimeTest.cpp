// One meaning of alive: identities, refs and owned callbacks. Destroying an
// object ends everything bound to it at the Destroy call, renewing a pooled
// object ends what was bound to its old identity, and a freed slot reused by
// a new object never revives an old ref. Scene loads asked for during a
// frame wait for the next frame's loading point.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Callback.h"
#include "GameLoop.h"
#include "GameObject.h"
#include "ObjectIds.h"
#include "Routine.h"
#include "Scene.h"

using namespace Engine;

namespace {

class Probe : public Component {
public:
    // Counts Update calls, so a test can tell that a component was really walked in a frame and is
    // not merely still allocated.
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

class LifetimeTest : public ::testing::Test {
protected:
    // The loop is one shared instance, so it is reset on both sides of a test: before, in case an
    // earlier suite left something in it, and after, so that nothing made here reaches the next
    // one.
    void SetUp() override { GameLoop::Instance().Reset(); }
    void TearDown() override { GameLoop::Instance().Reset(); }
    static void Frame() { GameLoop::Instance().Step(1.0 / 60); }
};

TEST_F(LifetimeTest, ARefOfAnObjectOrComponentGoesAtTheDestroyCall)
{
    GameObject* object = GameObject::Create("o");
    Probe* probe = object->AddComponent<Probe>();
    Ref<GameObject> objectRef = object;
    Ref<Probe> probeRef = probe;
    // Asserted first because the null checks below would prove nothing if the refs had never
    // resolved.
    ASSERT_EQ(objectRef.Get(), object);
    ASSERT_EQ(probeRef.Get(), probe);
    GameObject::Destroy(object);
    EXPECT_EQ(objectRef.Get(), nullptr);
    EXPECT_EQ(probeRef.Get(), nullptr);
    // The raw pointer may still be read here, since Destroy only marks the object and the memory
    // goes during the next frame. After Frame() only the refs may be asked.
    EXPECT_TRUE(object->IsDestroyed());
    Frame();
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(probeRef);
}

TEST_F(LifetimeTest, AChildGoesWithItsParent)
{
    GameObject* parent = GameObject::Create("p");
    // The child is held by a ref alone, and no frame runs before the check, so the Destroy call
    // itself has to reach down to the children.
    Ref<GameObject> child = GameObject::Create("c", parent);
    GameObject::Destroy(parent);
    EXPECT_EQ(child.Get(), nullptr);
}

TEST_F(LifetimeTest, ARenewedObjectLivesOnUnderANewIdentityOnly)
{
    GameObject* unit = GameObject::Create("unit");
    Ref<GameObject> before = unit;
    // The id is copied because Renew changes what Id() returns. The address stays the same, so the
    // old ref can only go null by comparing identities, not pointers.
    const ObjectId oldId = unit->Id();
    unit->Renew();
    EXPECT_NE(unit->Id(), oldId);
    EXPECT_EQ(before.Get(), nullptr);
    Ref<GameObject> after = unit;
    EXPECT_EQ(after.Get(), unit);
    EXPECT_FALSE(unit->IsDestroyed());
}

TEST_F(LifetimeTest, ASlotReusedByANewObjectDoesNotReviveAnOldRef)
{
    GameObject* first = GameObject::Create("first");
    Ref<GameObject> old = first;
    const ObjectId oldId = first->Id();
    GameObject::Destroy(first);
    Frame();  // freed: its slot is free again
    GameObject* second = GameObject::Create("second");
    // Proves that the slot really was reused. Without this check the two null results below could
    // come from a slot that was simply empty; with equal slots, only the rest of the identity can
    // tell the old id from the new one.
    EXPECT_EQ(second->Id().slot, oldId.slot);
    EXPECT_EQ(old.Get(), nullptr);
    EXPECT_EQ(ObjectIds::Resolve(oldId), nullptr);
}

TEST_F(LifetimeTest, ACallbackRunsOnlyWhileItsOwnerLives)
{
    GameObject* object = GameObject::Create("o");
    Probe* probe = object->AddComponent<Probe>();
    int ran = 0;
    const Callback byObject{object, [&ran] { ++ran; }};
    const Callback byComponent{probe, [&ran] { ++ran; }};
    const Callback unowned{[&ran] { ++ran; }};
    // The cast selects the constructor that takes an owner. A null owner counts as one that is
    // gone, so the call returns false and runs nothing, unlike a callback made with no owner at
    // all.
    const Callback byNull{static_cast<const GameObject*>(nullptr), [&ran] { ++ran; }};
    EXPECT_TRUE(byObject());
    EXPECT_TRUE(byComponent());
    EXPECT_FALSE(byNull());
    // One run each from byObject and byComponent and none from byNull. After the Destroy only the
    // unowned callback adds to it, which makes 3.
    EXPECT_EQ(ran, 2);
    GameObject::Destroy(object);
    EXPECT_FALSE(byObject());
    EXPECT_FALSE(byComponent());
    EXPECT_TRUE(unowned());
    EXPECT_EQ(ran, 3);
}

TEST_F(LifetimeTest, NextFrameActionsAndSuspendHandlersOfAGoneOwnerNeverRun)
{
    GameLoop& loop = GameLoop::Instance();
    GameObject* owner = GameObject::Create("owner");
    GameObject* keeper = GameObject::Create("keeper");
    std::vector<std::string> ran;
    // Everything is registered while both owners live, so the owner has to be looked at when an
    // entry is run, not just when it is added. Of the five entries two fall to the dead owner and
    // one to RemoveSuspendHandler.
    loop.RunNextFrame({owner, [&ran] { ran.push_back("next-owner"); }});
    loop.RunNextFrame({keeper, [&ran] { ran.push_back("next-keeper"); }});
    loop.AddSuspendHandler({owner, [&ran] { ran.push_back("suspend-owner"); }});
    const auto removed = loop.AddSuspendHandler({keeper, [&ran] { ran.push_back("suspend-removed"); }});
    loop.AddSuspendHandler({keeper, [&ran] { ran.push_back("suspend-keeper"); }});
    GameObject::Destroy(owner);
    loop.RemoveSuspendHandler(removed);
    // The frame runs the next-frame actions and NotifySuspend the suspend handlers, which gives
    // the order of the expected list.
    Frame();
    loop.NotifySuspend();
    EXPECT_EQ(ran, (std::vector<std::string>{"next-keeper", "suspend-keeper"}));
}

// Never ends by itself, so a count that stands still means the routine was stopped. Starting it
// runs only to the first wait and counts nothing; each later resume adds one. The counter is held
// by reference and must outlive the last resume.
Routine CountFrames(int& count)
{
    for (;;) {
        co_await NextFrame();
        ++count;
    }
}

TEST_F(LifetimeTest, ARoutineStopsWhenItsHostOrItsOwnerIsDestroyedEarlierInTheFrame)
{
    GameObject* host = GameObject::Create("host");
    GameObject* screen = GameObject::Create("screen");
    GameObject* persistent = GameObject::Create("persistent");
    int hosted = 0, owned = 0;
    const RoutineHandle a = host->StartRoutine(CountFrames(hosted));
    // Hosted by one object but owned by another: this routine must end with the screen although
    // its host, persistent, lives on.
    const RoutineHandle b = RoutineScheduler::Start(persistent, CountFrames(owned), screen);
    Frame();
    ASSERT_EQ(hosted, 1);
    ASSERT_EQ(owned, 1);
    // Destroyed before the routines' turn in the frame: neither resumes.
    GameObject::Destroy(host);
    GameObject::Destroy(screen);
    // A destroyed owner cannot start one either.
    EXPECT_FALSE(RoutineScheduler::Start(persistent, CountFrames(owned), screen));
    // A routine that survived would raise its counter to 2 in this frame.
    Frame();
    EXPECT_EQ(hosted, 1);
    EXPECT_EQ(owned, 1);
    EXPECT_FALSE(RoutineScheduler::IsRunning(a));
    EXPECT_FALSE(RoutineScheduler::IsRunning(b));
}

TEST_F(LifetimeTest, RenewingStopsTheRoutinesOfTheOldIdentity)
{
    GameObject* unit = GameObject::Create("unit");
    int count = 0;
    const RoutineHandle running = unit->StartRoutine(CountFrames(count));
    // Renewed before any frame, so the routine has only reached its first wait and the count must
    // stay 0. The object itself is alive throughout; only the identity the routine was started
    // under has ended.
    unit->Renew();
    Frame();
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(RoutineScheduler::IsRunning(running));
}

TEST_F(LifetimeTest, AKeptConnectionIsReleasedAtTheDestroyCall)
{
    GameObject* object = GameObject::Create("o");
    Probe* probe = object->AddComponent<Probe>();
    int released = 0;
    // The component takes the connection over, and the function given to it runs on release.
    probe->Keep(Connection([&released] { ++released; }));
    probe->Keep(Connection([&released] { ++released; }));
    EXPECT_EQ(released, 0);
    GameObject::Destroy(object);
    // Both are released before any frame has run. The same count after the frame shows that
    // freeing the component does not release them a second time.
    EXPECT_EQ(released, 2);
    Frame();
    EXPECT_EQ(released, 2);
}

// Loads the scene named in its Update, as a button handler would.
class Loader : public Component {
public:
    explicit Loader(std::string next) : _next(std::move(next)) {}

protected:
    void Update() override { SceneManager::LoadScene(_next); }

private:
    std::string _next;
};

TEST_F(LifetimeTest, ALoadAskedForInUpdateWaitsForTheNextFramesLoadingPoint)
{
    Probe* later = nullptr;
    // Fills the outer pointer while the scene is being built. The load below is asked for between
    // frames and so happens at once, which is why the ref can be made from it on the next line.
    SceneManager::Register("a", [&later](Scene&) {
        GameObject::Create("loader")->AddComponent<Loader>("b");
        // Walked after the loader in the same frame: freeing it there would
        // be a use after free (the sanitizer build catches one).
        later = GameObject::Create("later")->AddComponent<Probe>();
    });
    SceneManager::Register("b", [](Scene&) { GameObject::Create("board"); });
    SceneManager::LoadScene("a");
    Ref<Probe> laterRef = later;
    // In this frame the loader asks for "b", yet "a" stays whole and the later probe still gets
    // its one update. The second frame makes the switch at its loading point and the probe goes
    // with its scene.
    Frame();
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "a");
    // Asserted, because the next line reads through the raw pointer.
    ASSERT_TRUE(laterRef);
    EXPECT_EQ(later->updates, 1);
    Frame();
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "b");
    EXPECT_FALSE(laterRef);
    EXPECT_NE(SceneManager::ActiveScene().FindRoot("board"), nullptr);
}

TEST_F(LifetimeTest, ALoadBetweenFramesHappensAtOnce)
{
    SceneManager::Register("b", [](Scene&) { GameObject::Create("board"); });
    // No frame is stepped in this test, so the checks hold only if the scene was built inside this
    // call.
    SceneManager::LoadScene("b");
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "b");
    EXPECT_NE(SceneManager::ActiveScene().FindRoot("board"), nullptr);
}

}  // namespace
