#pragma once
// The one client context of a fuzz target: made once for the whole run and current throughout,
// with a quiet log (a hostile input may log an error every time) and a manual clock.

#include "platform/engine/Clock.h"
#include "platform/engine/Context.h"
#include "platform/engine/Log.h"

#include <memory>

namespace fuzzing {

struct FuzzContext {
    engine::Context ctx;
    engine::ContextScope scope{ctx};

    FuzzContext() {
        ctx.get<engine::Logger>().setQuiet(true);
        ctx.install<engine::Clock>(std::make_unique<engine::Clock>(engine::Clock::makeManual()));
    }
};

}  // namespace fuzzing
