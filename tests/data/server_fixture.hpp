#pragma once

#include "data/server/api_helper.hpp"
#include "data/server/api_service.hpp"
#include "platform/local/local_services.hpp"
#include "support/data/saves.hpp"
#include "support/engine_test.hpp"
#include "support/loopback_server.hpp"

namespace scoop {

// A device with a player, whose token is "test-player|s3cret", and a game server to talk to.
class ServerFixture : public EngineTest {
protected:
    static constexpr char kToken[] = "test-player|s3cret";
    static constexpr char kOk[] = R"({"success": 1})";

    ServerFixture() {
        platform::Settings().gameServerUrl = server.Url();
        EditSave();
        APIHelper::SetPlayerToken(kToken);
    }

    template <class T>
    T Await(const Task<T>& task) {
        EXPECT_TRUE(StepUntil([&] { return task.IsDone(); }));
        return task.Result();
    }

    LoopbackServer server;
};

}  // namespace scoop
