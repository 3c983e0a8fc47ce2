#pragma once
// A fresh client context for the resource and audio manager tests: manual clock, a quiet
// capturing log, an in-memory local store, and the bundle root (engine and client) pointed at the
// fixture bundles in tests/framework/res_fixtures.

#include "client/common/gameDef.h"
#include "client/framework/resourceManager.h"
#include "platform/engine/Bundles.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Context.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace test {

inline std::string resFixtureDir() {
    return std::string(GAME_SOURCE_DIR) + "/tests/framework/res_fixtures/";
}

class ResourceTest : public ::testing::Test {
protected:
    ResourceTest()
        : scope_(ctx_),
          clock_(ctx_.install<engine::Clock>(std::make_unique<engine::Clock>(engine::Clock::makeManual()))) {
        auto& log = ctx_.get<engine::Logger>();
        log.setCapture(true);
        log.setQuiet(true);
        engine::bundles->setBundleRoot(resFixtureDir());
        game::gameDef->setResRootPath(resFixtureDir());
    }

    // One frame of the app's loop: the client's per-frame work (here the managers under test),
    // then the engine's steps (update beats, timers, audio, background loads, destroy point).
    void frame(double dt = 1.0 / 60, const std::function<void()>& work = {}) {
        engine::frameLoop->step(dt, [&] {
            game::resMgr->update();
            if (work) work();
        });
    }

    static std::uint64_t reads(const std::string& bundle) { return engine::bundles->readsOf(bundle); }
    static int refs(const std::string& bundle) { return game::resMgr->refCountOf(bundle); }
    engine::Logger& log() { return ctx_.get<engine::Logger>(); }

    engine::Context ctx_;
    engine::ContextScope scope_;
    engine::Clock& clock_;
};

}  // namespace test
