/*
 * Holds the hunt's arithmetic and its access to the stored main information. ExploreClock works
 * directly on the record it is pointed at: tick adds explores as time passes, spend removes them,
 * and both share `elapsed`, so one clock has to see the frames as well as the explores. The price
 * and percentage functions keep no state, and the name lookups give empty text for rows the tables
 * lack.
 */
#include "client/ui/yaohou/yaohouViews.h"

#include "client/common/checkedMath.h"
#include "client/common/gameTools.h"
#include "client/dataConfig/tables.h"
#include "client/gameData/activity/activityStore.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace game::yaohou {

// Grade 5 gives 9000 seconds and grade 19 gives 600. At 20 the period is 0, so tick adds a count
// on each call until the limit is reached.
double regenPeriod(int grade) {
    return 600.0 * (20 - grade);
}

bool ExploreClock::tick(double dt, int grade) {
    elapsed += dt;
    if (!info || info->explorecount >= kMaxFreeExplores) return false;
    // Time beyond the period is dropped when the count rises, not carried into the next one.
    if (info->exploreCDtime - elapsed > 0) return false;
    ++info->explorecount;
    info->exploreCDtime = regenPeriod(grade);
    elapsed = 0;
    return true;
}

void ExploreClock::spend(int grade) {
    if (!info) return;
    // While the count is full, tick keeps adding to `elapsed` without using it. That idle time
    // must be cleared here, or the first regeneration would come too early.
    if (info->explorecount == kMaxFreeExplores) {
        elapsed = 0;
        info->exploreCDtime = regenPeriod(grade);
    }
    info->explorecount = std::max(0, info->explorecount - 1);
}

double ExploreClock::left() const {
    return info ? info->exploreCDtime - elapsed : 0;
}

std::int64_t explorePrice(std::int32_t bought) {
    return (static_cast<std::int64_t>(bought) + 1) * 10;
}

std::string targetPercent(std::int64_t hp, std::int64_t full, bool shortest) {
    if (full <= 0) {
        gameTools::logError("hunt: a target's full hit points " + std::to_string(full) + " are no amount");
        return {};
    }
    // The product is formed in 128 bits because hp x 10000 can pass 64. With 1 of 3 hit points
    // left, t is 3333 and the text 33.33%.
    const auto t = static_cast<std::int64_t>(static_cast<__int128>(hp) * 10000 / full);
    double p = static_cast<double>(t) / 100.0;
    if (p > 0 && p < 0.1) p = 0.1;
    char buf[48];
    if (!shortest) {
        std::snprintf(buf, sizeof buf, "%.2f%%", p);
        return buf;
    }
    std::snprintf(buf, sizeof buf, "%.2f", p);
    std::string text = buf;
    while (!text.empty() && text.back() == '0') text.pop_back();
    // The point stops the loop above, so 100.00 becomes 100 and keeps its own zeros.
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text + "%";
}

std::int64_t buffedPower(double power, std::int32_t buffs) {
    // Floored once, after the buffs: a fractional power keeps its fraction until then.
    const double buffed = std::floor(power * (100.0 + kBuffPercent * static_cast<double>(buffs)) / 100.0);
    // Written as a negated range so that NaN fails it too; converting such a value to an integer
    // would be undefined. As for the floor, 19.5 with one buff is 20.475 and gives 20, where
    // flooring first would give 19.
    if (!(buffed > -9.2e18 && buffed < 9.2e18)) {
        gameTools::logError("hunt: a buffed fight power " + std::to_string(buffed) + " is out of range");
        return 0;
    }
    return static_cast<std::int64_t>(buffed);
}

std::string buffBoost(std::int32_t buycount) {
    if (buycount >= kBuffPurchases) return {};
    return std::to_string((kBuffPurchases - buycount) * kBuffPercent) + "%";
}

// The price climbs by one unit with each purchase: at a unit price of 10, 20 left costs 10 and 19
// left costs 20.
std::int64_t buffPrice(std::int32_t buycount, std::int64_t unitPrice) {
    // The purchases made are the server's count and the price the activity's: the product stops
    // at 64 bits.
    return saturatingMul(static_cast<std::int64_t>(kBuffPurchases) - buycount + 1, unitPrice);
}

void sortTargets(std::vector<p_activityExploerAllianceObject>& list, bool ascending) {
    std::sort(
        list.begin(), list.end(),
        [ascending](const p_activityExploerAllianceObject& a, const p_activityExploerAllianceObject& b) {
            // std::sort does not keep equal elements in order, so objectid settles ties and the
            // list does not shuffle between sorts.
            if (a.objectSid != b.objectSid)
                return ascending ? a.objectSid < b.objectSid : a.objectSid > b.objectSid;
            return ascending ? a.objectid < b.objectid : a.objectid > b.objectid;
        });
}

void storeHuntMainInfo(const sc_Explore_MainInfoGet& reply) {
    activityStore->details.set(DetailSlot::yaohouActivityData, reply);
    activityStore->details.set(DetailSlot::yaohouActivityRankData, reply);
    activityStore->details.set(DetailSlot::yaohouActivityJiShaJiLuRankData, reply);
}

sc_Explore_MainInfoGet* huntMainInfo() {
    return activityStore->details.get<sc_Explore_MainInfoGet>(DetailSlot::yaohouActivityData);
}

std::shared_ptr<sc_Explore_MainInfoGet> shareHuntMainInfo() {
    return activityStore->details.share<sc_Explore_MainInfoGet>(DetailSlot::yaohouActivityData);
}

std::string targetName(std::int64_t id) {
    const config::Row* row = t_exploreActivity[id];
    if (!row) {
        gameTools::logError("hunt: no t_exploreActivity row " + std::to_string(id));
        return {};
    }
    return lang(row->getInt("nameid"));
}

std::string killLine(const p_activityExplorefight_record& r) {
    const std::string target = targetName(r.killid);
    // A getid of 0 means the kill brought no item. An item the table lacks still gets the longer
    // line, with an empty name.
    if (r.getid == 0) return lang(15235, r.name, target, r.score);
    const config::Row* item = t_item[r.getid];
    return lang(15236, r.name, target, r.score, item ? lang(item->getInt("nameid")) : std::string(),
                r.getcount);
}

}  // namespace game::yaohou
