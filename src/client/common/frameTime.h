#pragma once
// The real time of the last frame, seconds (the client's RealDetalTime), held by the context.
// gameMain.update() writes it once a frame; the models that count down in real time read it, so
// it lives below them rather than in the framework that sets it.

#include "platform/engine/Context.h"

namespace game {

struct FrameTime {
    double RealDetalTime = 0.0;
};

struct RealDetalTimeName {
    double get() const { return engine::Context::current().get<FrameTime>().RealDetalTime; }
    operator double() const { return get(); }
};
inline constexpr RealDetalTimeName RealDetalTime{};

}  // namespace game
