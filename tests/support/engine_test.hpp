#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/node.hpp"
#include "support/stepped_engine.hpp"
#include "support/test_folder.hpp"

namespace scoop {

using namespace std::chrono_literals;

// A fixture in which the engine, and the platform if the program links it, already run on TestFolder(). A derived
// fixture passes its options to the constructor; a test starts afresh on the same folder with StartEngine(options).
class EngineTest : public testing::Test, public SteppedEngine {
protected:
    explicit EngineTest(const TestOptions& options = {}) { StartEngine(options); }

    // Objects go while the members of a derived fixture, which their callbacks may use, still exist.
    void TearDown() override { StopEngine(); }
};

}  // namespace scoop
