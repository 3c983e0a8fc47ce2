#pragma once
// The government affairs window: the case on top of the affairs state (zhengwuData of the player
// record) with its two answers and an estimate of each answer's reward, the refill panel with the
// affairs token when no case is ready, and its own countdown to the next case. Opened without
// arguments once the record's zhengwuData is set. Replies update the record whether or not the
// window is still open; only an open window redraws.

#include "client/message/MsgData.h"
#include "client/message/player/governmentMsgs.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Engine.h"

#include <cstdint>
#include <optional>
#include <string>

namespace game {

class UIZhengWu final : public UIBase {
public:
    static constexpr std::int32_t kToken = 5711;
    static constexpr int kDirectBuyKind = 25;
    static constexpr int kTopGrade = 18;

    // The shown reward of one answer: "<color=#ffffaa>(" + the award text + ")</color>", the
    // amount of money, food and soldiers estimated from intelligence, politics and charm
    // (floor(x / 10 * 8 + 5000)), of political achievement the level row's governmentExp, of
    // anything else the table's amount.
    static std::string createOptionStr(int type, std::int64_t sid, std::int64_t num);
    // floor(attribute / 10 * 8 + 5000), exact for every 64-bit attribute.
    static std::int64_t estimate(std::int64_t attribute);

    void start(const OpenArgs& args) override;
    void onClear() override;

    void refresh();
    // The per-frame countdown, in whole seconds of device clock.
    void update();
    void onAnswer(std::int16_t answerIndex);
    void onUseItem();

    std::optional<sc_governmentGET_GOVERNMENT_INFO> zhengwuData;
    double cd = 0;
    std::int64_t zhengwuItemUseCount = 0;

private:
    void showCountdown();
    void onClose();

    UIBoxPtr tokenBox_;  // the affairs token on the refill panel, while open
};

}  // namespace game
