#pragma once
// The miracle banner: shown for a lucky bonus with the miracle's picture and text, closing itself
// after 2 s. Opened by key with the t_miracle row id. It counts as the top window while shown, so
// no reveal starts under it.

#include "client/ui/UIBase.h"
#include "platform/engine/Engine.h"

#include <cstdint>

namespace game {

class UIPopupShenji final : public UIBase {
public:
    static constexpr double kLife = 2.0;

    void start(const OpenArgs& args) override;

    std::int64_t sid = 0;
    double acc = 0.0;

private:
    void tick();
};

}  // namespace game
