#pragma once
// The daily fragment exchange: today's t_Exchange rows (weekday of the server time in the device's
// time zone, Sunday 7) by descending sort, the first chosen. The count runs from 0 to the smallest
// of the trades left today (t_global 232 minus daily state 34), the fragments held and the trades
// the gold pays for; the bar does not follow gold while the window is open, so the exchange checks
// again and offers the recharge window when the gold fell short. A success adds the count to
// daily state 34 at once; items and gold change only by the server's pushes.

#include "client/ui/UIBase.h"

#include <cstdint>
#include <vector>

namespace host {
class UIList;
}

namespace game {

struct ExchangeOffer {
    std::int32_t id = 0;
    std::int64_t sort = 0;
    std::int32_t fragment = 0;   // item sid
    std::int64_t fragments = 0;  // a trade
    std::int64_t gold = 0;       // a trade
    std::int32_t prize = 0;
    std::int64_t prizes = 0;  // a trade
};

class UIDuihuan final : public UIBase {
public:
    static constexpr int kDoneState = 34;
    // Today's weekday, 1 Monday to 7 Sunday, of the server time in the device's zone.
    static int weekday();
    // The rows offered on a weekday, highest sort first; rows whose cost or prize is malformed
    // are logged and left out.
    static std::vector<ExchangeOffer> offersOf(int weekday);
    static std::int64_t dailyLimit();

    void start(const OpenArgs& args) override;
    void onClear() override;

    void choose(std::size_t index);
    void setupCount();

    std::vector<ExchangeOffer> offers;
    std::int32_t chosenId = 0;
    std::int64_t done = 0;
    std::int64_t left = 0;
    std::int64_t maxCount = 0;
    std::int64_t count = 0;

private:
    const ExchangeOffer* chosen() const;
    void setCount(std::int64_t value);
    void onExchange(engine::GameObject& object);

    host::UIList* list_ = nullptr;
    std::vector<UIBoxPtr> boxes_;
};

}  // namespace game
