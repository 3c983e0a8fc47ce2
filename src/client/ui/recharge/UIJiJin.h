#pragma once
// The fund window: the eight funds of t_fund; those the running fund activity names are offered
// at the activity's gold price, and a bought fund's reward is taken once a local calendar day.
// The server decides every purchase and take; the window keeps the bought list of the player
// record up to date from its own successful requests.

#include "client/message/records/playerStateRecords.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Engine.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace game {

struct p_jijin_activity;

class UIJiJin final : public UIBase {
public:
    struct Offer {
        std::int32_t sid = 0;
        std::int64_t gold = 0;
    };
    struct Row {
        std::int64_t sid = 0;
        int sortType = 0;
    };

    void start(const OpenArgs& args) override;
    void openJiJinPanel();

    // ---- the rules, on the given state
    // The offer of the first fund activity entry: empty unless it is running (state 1).
    static std::map<std::int32_t, Offer> makeOffer(const std::vector<p_jijin_activity>& activities);
    // The eight rows sorted: takeable today 10, offered 9, taken today 8, others 0; equal ranks by
    // sid from high to low.
    static std::vector<Row> sortedRows(const std::vector<p_fund>& bought,
                                       const std::map<std::int32_t, Offer>& offer, double serverTime);
    // Days left of a bought fund: rounded up, at most the fund's run.
    static std::int64_t daysLeft(std::int64_t overTimeMs, double serverTime, std::int64_t runDays);
    // The countdown line of a fund on offer and not bought.
    static std::string countdownText(const p_jijin_activity* first);

    std::map<std::int32_t, Offer> jiJinActivityItem;

private:
    void drawRow(engine::GameObject& cell, const Row& row);
    void redrawCountdowns();
    void buy(std::int64_t sid);
    void take(std::int64_t sid);
    std::vector<Row> rows_;
};

}  // namespace game
