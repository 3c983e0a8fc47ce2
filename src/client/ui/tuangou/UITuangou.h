#pragma once
// The group purchase: one box per pack of reply 1857 with its price, rebate, the server's and the
// player's purchases and the next rebate step, all as the server sent them; a purchase after a
// confirmation, then the packs again. The window is opened on the entry the player clicked (its
// sid), not on whichever entry the list holds first: an ended first entry would otherwise take
// the purchases of a running one.

#include "client/message/activity/activityMsgs.h"
#include "client/message/tuangou/groupPurchaseMsgs.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Context.h"

#include <map>
#include <utility>
#include <vector>

namespace game {

class UITuangou final : public UIBase {
public:
    // {entry sid (int64), reply 1857}
    void start(const OpenArgs& args) override;
    void onClear() override;
    void redraw();
    void onPrice(std::int32_t prizeid);
    void reload();
    // Award item k (from 1) goes to line 1 + (k - 1) div 5, slot 1 + (k - 1) mod 5.
    static std::pair<int, int> slotOf(int k);
    // The entry as the store holds it now (the copy from the opening when a re-list dropped it).
    const p_grouppurchase_activity& entry();

    p_grouppurchase_activity opened;
    double endTime = 0;                                  // real seconds since start
    std::vector<std::int32_t> order;                     // prizeids in reply order
    std::map<std::int32_t, p_grouppurchase_info> boxes;  // by prizeid

private:
    void drawBox(engine::GameObject& cell, const p_grouppurchase_info& info);
    double lastRedraw_ = -1;
    std::vector<UIBoxPtr> awardBoxes_;
};

// Opens the window for the clicked entry after its packs arrive (the residence's type-21 click).
void openTuangou(std::int32_t sid);
// Installs openTuangou as the strip's opener of type 21 (when the framework loads).
void installTuangouOpener();

}  // namespace game
