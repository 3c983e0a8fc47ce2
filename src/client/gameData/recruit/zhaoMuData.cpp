/*
 * Joins a recruitment activity's offers with the player's retainers and item counts, both looked
 * up again on every call. One ownership test feeds the sorted rows and the red dot. refreshRedDot
 * stores the dot in the activity's entry, where it stays as it was until the next call, so a
 * recruit or a token change needs a new one.
 */
#include "client/gameData/recruit/zhaoMuData.h"

#include "client/gameData/activity/activityStore.h"
#include "client/gameData/itemData.h"
#include "client/gameData/menke/menkeData.h"

#include <algorithm>

namespace game::zhaoMu {

namespace {
bool owned(std::int32_t guestid) {
    return menkeData->exist(guestid);
}
}  // namespace

std::vector<Line> lines(const std::vector<p_recruitactivity_award>& awardlist) {
    std::vector<Line> out;
    out.reserve(awardlist.size());
    for (const p_recruitactivity_award& a : awardlist) out.push_back({a, owned(a.guestid)});
    std::stable_sort(out.begin(), out.end(), [](const Line& x, const Line& y) {
        // Owned 7, free 9 and free 3 come out as 3, 9, 7; offers with equal guestids keep their
        // reply order.
        return x.owned != y.owned ? !x.owned : x.award.guestid < y.award.guestid;
    });
    return out;
}

bool affordable(const p_recruitactivity_award& award) {
    return itemData->getCount(award.itemid) >= award.itemneedcount;
}

bool redDot(const std::vector<p_recruitactivity_award>& awardlist) {
    return std::any_of(awardlist.begin(), awardlist.end(),
                       [](const p_recruitactivity_award& a) { return !owned(a.guestid) && affordable(a); });
}

bool refreshRedDot(std::int32_t activityId, const std::vector<p_recruitactivity_award>& awardlist) {
    p_rank_activity* entry = activityStore->getZhaoMuActivityById(activityId);
    if (!entry) return false;
    entry->cangetrankaward = redDot(awardlist);
    return true;
}

}  // namespace game::zhaoMu
