#pragma once
// The hero hall's standing of alliances across servers: the first three places' prizes, the
// ranked alliances and the hand-in pool with its bonuses, beside the player's own alliance and a
// countdown. The ranking is the snapshot taken at opening; the pool's and the bag's counts follow
// the bag (the pool is asked for again after every change of the bag).

#include "client/gameData/alliance/fetterData.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Engine.h"

#include <array>
#include <cstdint>
#include <vector>

namespace game {

class UIAllianceHeroRank final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onSelect(int index);
    void reloadItemBox();
    void refreshItemBox();
    void onUpdate();

private:
    struct PoolCell {
        std::int32_t sid = 0;
        std::int64_t count = 0;  // in the pool
        UIBoxPtr box;
    };
    void reloadRankNodes();
    void reloadAwards();
    void setMyInfo(std::string_view node);
    void onRankItemShow(engine::GameObject& cell, std::size_t place);

    HeroRankData data_;
    double endTime_ = 0;
    std::array<PoolCell, 6> cells_{};
    std::vector<UIBoxPtr> awardBoxes_;
};

}  // namespace game
