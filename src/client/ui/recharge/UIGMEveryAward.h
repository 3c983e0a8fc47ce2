#pragma once
// The VIP daily gift window: the VIP levels that carry a daily gift (t_vip dailyGift), which of
// them were taken today, and the take of one. The client does not limit which level may be
// taken: the server's result decides.

#include "client/ui/UIBase.h"

#include <cstdint>
#include <vector>

namespace game {

class UIGMEveryAward final : public UIBase {
public:
    struct GiftRow {
        std::int64_t level = 0;
        std::int64_t prize = 0;
        bool taken = false;
    };

    void start(const OpenArgs& args) override;
    void onAfterStart() override;

    // Levels with a gift (prize not 0), not taken first, then by level.
    static std::vector<GiftRow> buildRows(const std::vector<std::int32_t>& vipgiftstate);

    std::vector<std::int32_t> vipgiftstate;

private:
    void drawRows();
    void take(std::size_t index);
    std::vector<GiftRow> rows_;
};

}  // namespace game
