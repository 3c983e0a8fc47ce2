#pragma once
// The cross-server contest list (registry key UIKuaFuZhengBaList): one row for each server war
// and rank rush in state 1, 2 or 5 (never the elimination contest), with its dates, its
// countdown and a red dot while awards wait; a row's enter button opens the rank rush on its
// rank info (sub 39) or stores the war's info (sub 40) and opens the server war.
//
// Rows hold the sid and look their entry up at each refresh: a new activity list replaces the
// entries, and a row keeps reading the entry of its sid (the ended text once none is listed).
// The state push with cross-server entries rebuilds the rows. Countdown texts are written only
// when the shown second or the state changes.

#include "client/ui/UIBase.h"
#include "platform/engine/Engine.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct p_rank_activity;

class UIKuaFuZhengBaList final : public UIBase {
public:
    static constexpr std::string_view kKey = "UIKuaFuZhengBaList";

    void start(const OpenArgs& args) override;
    void onClear() override;

    // Clears the list and adds the rows again from the store.
    void bindPanel();
    // Redraws the rows' countdowns and red dots; a text only when its second changed.
    void refresh();
    std::vector<std::int32_t> rowSids() const;
    // Texts written by refresh so far (for the frame benchmark and the tests).
    std::size_t textWrites() const { return writes_; }

    // A row's countdown text: running (1) and award period (2) to accountTime and endTime,
    // settling (5) the entry's own countdown, ended (3) or unlisted lang(14007).
    static std::string countdownText(const p_rank_activity* entry, double serverTime);

private:
    struct Row {
        std::int32_t sid = 0;
        engine::GameObjectRef cell;
        int state = -1;
        std::int64_t second = 0;
        int red = -1;
    };
    void enter(std::int32_t sid);

    std::vector<Row> rows_;
    std::size_t writes_ = 0;
};

}  // namespace game
