// Tests of the process-wide bus start and end with an empty bus and empty
// static pools, so they do not depend on the order they run in.
#pragma once

#include <gtest/gtest.h>

#include "StaticState.h"

namespace TestSupport {

class EventManagerFixture : public ::testing::Test {
protected:
    void SetUp() override { Engine::StaticState::ResetAll(); }
    void TearDown() override { Engine::StaticState::ResetAll(); }
};

}  // namespace TestSupport
