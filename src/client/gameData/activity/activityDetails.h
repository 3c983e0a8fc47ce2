#pragma once
// The detail slots of the activity store: one slot a feature detail that a window fetched
// (a ranking, award bands, a shop, tiers), stored by the opener in its success callback and read
// back by the window it opens. A slot holds the decoded reply itself, shared: a window that
// writes into what a getter gave (a claim setting state 3, a countdown lowered) changes the
// stored reply; the next fetch replaces it whole.
//
// The slots live beside the activity lists, not in them: a re-list (push 30031) replaces the
// lists, and a window still open keeps reading its detail. Only the login reset empties them.
//
// Slots whose replies this layer decodes have typed setters and getters; the others are reached
// through set/get with the slot's name and the reply type of the feature that owns it, e.g.
//   activityStore->details.set(DetailSlot::zhaomuAwardData, reply);   // the recruitment opener
//   auto* r = activityStore->details.get<sc_Recruit_RecruitInfo>(DetailSlot::zhaomuAwardData);
// A get with the wrong type, or of an empty slot, gives null.

#include "client/message/MsgData.h"
#include "client/message/activity/activityRankMsgs.h"
#include "client/message/yaohou/yaohouMsgs.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

enum class DetailSlot {
    chengfaActivityData,                  // punishment information (an ActivityRanking and more), 1802
    chengfaItemShopData,                  // punishment item shop, 1809
    chengfaShopData,                      // punishment score shop, 1804
    chengfaRankAwardData,                 // 1806
    chengfaUnionRankAwardData,            // 1808 (isalliance 2) or 1828: whoever stored last
    chengfaRankListData,                  // 1808, for the shared rank list window
    chongBangRankAward,                   // 1820
    lianMengChongBangRankAward,           // 1828
    zhaomuAwardData,                      // 1824
    rechargeData,                         // 1826
    jieriRechargeData,                    // 1854
    festivalChargeAwardData,              // the award list of 1848
    yaohouActivityData,                   // 1831
    yaohouActivityRankData,               // 1831
    yaohouActivityJiShaJiLuRankData,      // 1831
    yaohouActivityDamageRankData,         // 1833
    yaohouActivityShopData,               // 1837
    yaohouActivityPersonalRankAwardData,  // 1806
    yaohouActivityUnionRankAwardData,     // 1828
    yaohouActivityUnionDiQingData,        // 1835
    kfZhengBaActivityData,                // 1840
    count
};

std::string_view detailSlotName(DetailSlot slot);

class ActivityDetails {
public:
    template <class Reply>
    void set(DetailSlot slot, Reply reply) {
        slots_[index(slot)] = std::make_shared<Reply>(std::move(reply));
    }
    template <class Reply>
    Reply* get(DetailSlot slot) const {
        return dynamic_cast<Reply*>(slots_[index(slot)].get());
    }
    // The stored reply itself, for a window that keeps working on it after a later fetch
    // replaced the slot.
    template <class Reply>
    std::shared_ptr<Reply> share(DetailSlot slot) const {
        return std::dynamic_pointer_cast<Reply>(slots_[index(slot)]);
    }
    bool holds(DetailSlot slot) const { return slots_[index(slot)] != nullptr; }

    // ---- the slots of the rank and rank-award replies
    void setChengFaRankAwardData(const sc_Activity_RankAwardInfo& r) {
        set(DetailSlot::chengfaRankAwardData, r);
    }
    sc_Activity_RankAwardInfo* getChengFaRankAwardData() const {
        return get<sc_Activity_RankAwardInfo>(DetailSlot::chengfaRankAwardData);
    }
    void setChengFaRankListData(const sc_Activity_GetRankList& r) { set(DetailSlot::chengfaRankListData, r); }
    sc_Activity_GetRankList* getChengFaRankListData() const {
        return get<sc_Activity_GetRankList>(DetailSlot::chengfaRankListData);
    }
    // One slot for the alliance ranking (1808) and the alliance award information (1828): each
    // reader stores its own reply before it reads, and asks for the type it stored.
    template <class Reply>
    void setChengFaUnionRankAwardData(const Reply& r) {
        set(DetailSlot::chengfaUnionRankAwardData, r);
    }
    void setChongBangActivityRankAwardData(const sc_Rank_RankAwardInfo& r) {
        set(DetailSlot::chongBangRankAward, r);
    }
    sc_Rank_RankAwardInfo* getChongBangActivityRankAwardData() const {
        return get<sc_Rank_RankAwardInfo>(DetailSlot::chongBangRankAward);
    }
    void setLianMengChongBangActivityRankAwardData(const sc_Alliance_RankAwardInfo& r) {
        set(DetailSlot::lianMengChongBangRankAward, r);
    }
    sc_Alliance_RankAwardInfo* getLianMengChongBangActivityRankAwardData() const {
        return get<sc_Alliance_RankAwardInfo>(DetailSlot::lianMengChongBangRankAward);
    }
    void setYaohouActivityPersonalRankAwardData(const sc_Activity_RankAwardInfo& r) {
        set(DetailSlot::yaohouActivityPersonalRankAwardData, r);
    }
    sc_Activity_RankAwardInfo* getYaohouActivityPersonalRankAwardData() const {
        return get<sc_Activity_RankAwardInfo>(DetailSlot::yaohouActivityPersonalRankAwardData);
    }
    void setYaohouActivityUnionRankAwardData(const sc_Alliance_RankAwardInfo& r) {
        set(DetailSlot::yaohouActivityUnionRankAwardData, r);
    }
    sc_Alliance_RankAwardInfo* getYaohouActivityUnionRankAwardData() const {
        return get<sc_Alliance_RankAwardInfo>(DetailSlot::yaohouActivityUnionRankAwardData);
    }

    // The punishment re-rank: adds one punishment's score to the stored own total and moves the
    // player up the stored ranking past every row with a strictly lower score (rows from the new
    // place down shift one place; a player not ranked joins at the end while the ranking has
    // fewer than 100 rows). The player's own row is the one at the stored place, never a row
    // found by name: a namesake above the player keeps its own total. Nothing stored: nothing
    // happens (a re-list does not empty the slot; a login does).
    void setChengFaSelfScoreData(std::int64_t score, const std::string& playerName, std::int16_t title);

    // The hunt's kill records (the flist of the main information 1831): a copy of the first
    // record of that kill id in list order, or none (nothing stored, no such kill).
    std::optional<p_activityExplorefight_record> getYaohouActivityJiShaJiLuRankDataByKillId(
        std::int32_t killid) const;

    // The hunt's fought retainers for the current target (the guests list of 1833). Before the
    // first fight information the list is empty and the operations do nothing harmful.
    void setYaohouActivityFightedGuestList(std::vector<std::int32_t> list) { fought_ = std::move(list); }
    const std::vector<std::int32_t>& getYaohouActivityFightedGuestList() const { return fought_; }
    void addGustToYaohouActivituFightedList(std::int32_t sid) { fought_.push_back(sid); }
    bool isHavaCurGuestInGuestList(std::int32_t sid) const;
    void removeHaveCurGuestInGuestList(std::int32_t sid);

    void clear();
    // {"slotName": reply json, ...} of the slots that hold something.
    void toJson(nlohmann::json& out) const;

private:
    static std::size_t index(DetailSlot s) { return static_cast<std::size_t>(s); }
    std::array<std::shared_ptr<MsgData>, static_cast<std::size_t>(DetailSlot::count)> slots_;
    std::vector<std::int32_t> fought_;
};

// The re-rank itself, on any ranking (exposed for the punishment fight window's own use).
void reRank(ActivityRanking& ranking, std::int64_t score, const std::string& playerName, std::int16_t title);

}  // namespace game
