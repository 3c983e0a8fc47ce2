#pragma once
// The prison: the officials caught, one place a row of t_prisoner, the current prisoner with his
// health, the punishment that costs prestige and pays a reward, the beat that follows it, his
// detail popup and his intro. The window works on the list kept on the player record
// (laofangData): what a punishment changes there stays the store's until the next list reply.
//
// Opened with the list reply (the main city's prison building); the stored list wins, the
// argument only fills the store when it holds none.

#include "client/message/prison/prisonMsgs.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Tween.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace game::config {
class Row;
}

namespace game {

class UILaoFang final : public UIBase {
public:
    static constexpr double kPunishScale = 0.5;  // the effect's grow
    static constexpr double kBeatStart = 0.1;
    static constexpr double kBeatHold = 0.3;
    static constexpr double kAwardDelay = 1.0;
    static constexpr double kIntroSlide = 1.0;
    static constexpr float kCurrentHeadScale = 1.6f;

    void start(const OpenArgs& args) override;
    void onClear() override;

    void onClickPunish();
    void onClickClose();
    // The detail popup of the official with this sid.
    void showDetail(std::int64_t sid);
    void showIntro();
    // The punishment reply, as the request's success callback gets it.
    void onPunished(const sc_Prison_Punish& reply);

    // For tests and the console's reader.
    std::optional<std::size_t> currentIndex() const { return current_; }
    bool beating() const { return beating_; }
    bool introSliding() const { return introSliding_; }

private:
    sc_Prison_GetList* list() const;
    const p_prisoner* currentPrisoner() const;
    void refreshList();
    void refreshCurrent();
    void drawEntry(engine::GameObject& cell, int position);
    void refreshHeadScales();
    void afterEffect(const sc_Prison_Punish& reply);
    void startBeat(std::int64_t punishedSid, bool moved);
    void endBeat(bool moved);
    void hideIntro();

    std::optional<std::size_t> current_;
    bool beating_ = false;
    bool introSliding_ = false;
    mutable sc_Prison_GetList fallback_;  // drawn when the store holds no list (logged)
    engine::TweenHandle effect_;
    engine::TweenHandle beat_;
    engine::TweenHandle awards_;
    engine::TweenHandle intro_;
};

}  // namespace game
