#pragma once
// The hand-in of the hall's six items, one kind with a chosen count or everything owned at once.
// What a hand-in brought is worked out here from t_global rows 113 (build progress of the first
// three items), 111 (merit points), 112 (contribution) and 104 (the first three's extra-reward
// chance, the others' build speed-up, both in hundredths of a percent), not read from a reply.

#include "client/ui/UIBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct TurnInGains {
    std::int64_t exp = 0;    // build progress
    std::int64_t point = 0;  // merit points
    std::int64_t score = 0;  // contribution
    double acc_point = 0;    // extra-reward chance, percent
    double acc_speed = 0;    // build speed-up, percent
};

class UIAllianceHeroTurnIn final : public UIBase {
public:
    // One entry a unit handed in.
    static TurnInGains getItemAddition(const std::vector<std::int32_t>& itemsID);
    // A percentage with up to 14 significant digits and "%" (1.5 -> "1.5%").
    static std::string percent(double value);

    void start(const OpenArgs& args) override;
    void onAfterStart() override;
    void onClear() override;
    void refresh();
    void onClickTurnIn(std::int32_t sid);
    void onClickTurnInAll();

private:
    void turnIn(std::int32_t sid, std::int64_t count);
    std::vector<UIBoxPtr> boxes_;
};

}  // namespace game
