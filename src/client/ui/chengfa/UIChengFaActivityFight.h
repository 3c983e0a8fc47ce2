#pragma once
// The punishment itself: the shared prisoner with the pool's hit points, the selected punishment
// item, the record marquee and the personal and alliance rankings. A punishment sends the item
// and count, plays the item's flight and the hit, moves the player up the stored ranking and
// shows what it yielded. The item shop sets the selection while this window is open.

#include "client/common/Tween.h"
#include "client/message/records/activityRecords.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Engine.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct sc_Activity_Punish;

class UIChengFaActivityFight final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onClear() override;
    void bindPanel();
    void refreshItem();
    void bindRankData();
    void bindUnionRankData();
    // The selected punishment item's sid; none while nothing is selected. The item shop sets it.
    std::optional<std::int32_t> curSelectItem;
    int curTabType() const { return tab_; }
    std::int64_t activityId() const { return activityId_; }

private:
    void buildMarquee();
    void tickMarquee();
    void punish();
    void sendPunish(std::int32_t item, std::int64_t count);
    void playHit(const sc_Activity_Punish& reply);
    void afterHit(const sc_Activity_Punish& reply);
    void showResult(const sc_Activity_Punish& reply);
    void hideResult();
    void openShop();
    void drawRanking(std::int32_t rank, const std::string& ownName, std::int64_t score,
                     const std::vector<p_activity_rank>& rows);
    void drawHp();
    void playMotions();

    // Where the flying icon, the prisoner and the damage text rest between punishments.
    struct Home {
        engine::Vec3 fly{}, monster{}, monsterScale{1, 1, 1}, damage{};
    } home_;

    std::int64_t activityId_ = 0;
    int tab_ = 1;
    std::shared_ptr<Tween> tweens_;
    double marqueeMoved_ = 0;
    double marqueeWidth_ = 0;
    UIBoxPtr resultBox_;
    UIBoxPtr itemBox_;
};

}  // namespace game
