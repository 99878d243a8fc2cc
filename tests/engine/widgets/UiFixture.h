// A clean scene with the event system for widget tests, and helpers to build
// laid-out nodes and to press the pointer.
#pragma once

#include <gtest/gtest.h>

#include "GameLoop.h"
#include "GameObject.h"
#include "Input.h"
#include "StaticState.h"
#include "widgets/EventSystem.h"
#include "widgets/Image.h"
#include "widgets/RectTransform.h"

namespace UiTest {

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::GameLoop::Instance().Reset();
        Engine::StaticState::ResetAll();
        root = Node("root", nullptr, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        root->AddComponent<Engine::UI::EventSystem>();
    }
    void TearDown() override
    {
        Engine::GameLoop::Instance().Reset();
        Engine::StaticState::ResetAll();
    }

    // A node with a rectangle; `picture` non-empty adds a raycast image.
    static Engine::GameObject* Node(const char* name, Engine::GameObject* parent, Engine::UI::RectLayout layout,
                                    const char* picture = "")
    {
        Engine::GameObject* node = Engine::GameObject::Create(name, parent);
        node->AddComponent<Engine::UI::RectTransform>()->layout = layout;
        if (*picture) node->AddComponent<Engine::UI::Image>()->picture = picture;
        return node;
    }
    // A fixed-size box whose top left corner is at `at` in its parent.
    static Engine::UI::RectLayout Box(Engine::Vec2 at, Engine::Vec2 size) { return {{0, 0}, {0, 0}, {0, 0}, at, size}; }

    static void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) Engine::GameLoop::Instance().Step(1.0 / 60.0);
    }
    static void Pointer(Engine::PointerPhase phase, Engine::Vec2 at)
    {
        Engine::Input::Queue({phase, at, 0});
        Step();
    }
    static void Click(Engine::Vec2 at)
    {
        Pointer(Engine::PointerPhase::Down, at);
        Pointer(Engine::PointerPhase::Up, at);
    }

    Engine::GameObject* root = nullptr;
};

}  // namespace UiTest
