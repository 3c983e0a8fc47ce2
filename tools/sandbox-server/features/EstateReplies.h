#pragma once
// The sandbox's estate and affairs, one state per account, kept on the world's clock: the three
// estate counters (block 6000: collect 1 to 3, one-key 5, state 6), the affairs cases (block
// 7000: state 2, answer 3), the player's level and office (7000: totals 4, promotion 1) and the
// totals of money, food and soldiers that the gains change. A counter below its cap gains one
// every period, whoever asks; every gain comes with the player-state push of its new total, a
// level reached by political achievement or a promotion with the level push. The pushes go out
// just before their reply, so the reply's handler already sees the new totals and office.

#include "EstateState.h"
#include "PromotionReply.h"
#include "Protocol.h"
#include "Purse.h"
#include "Retainers.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {
struct PlayerRecordFields;
}

namespace sandbox {

// What the promotion totals (7000, 4) report of the role beside its level: its power, its
// confidantes' intimacy, its household's counts.
struct PromotionTotals {
    std::int64_t power = 0, wifeIntimacy = 0;
    std::int32_t wifeCount = 0, guestCount = 0, childrenCount = 0, marriageCount = 0;
    std::int32_t guestTitleCount = 0;  // retainers above the first title
    std::int32_t chapterSid = 1;       // the chapter reached, counted from 1 in the campaign
    std::int64_t xunFangCount = 0, yaMenFightCount = 0;  // visits made, arena missions sent
};

class EstateReplies {
public:
    using ClockMs = std::function<std::int64_t()>;
    explicit EstateReplies(ClockMs clock) : clock_(std::move(clock)) {}
    // The writer of the promotion's reply, the profile's; the world sets it.
    void setPromotionReply(PromotionReply reply) { promotionReply_ = std::move(reply); }

    // Whether (block, command) is one of the requests above.
    static bool serves(int block, int command);
    // The reply body; the pushes to send just before it are appended to `pushes`.
    // `powers` are the role's retainers' attributes, which the yields and the affairs answers follow;
    // an affairs case's items go to the bag through `purse`.
    std::optional<Bytes> answer(const std::string& accountId, Request& request,
                                const RetainerPowers& powers, std::vector<Bytes>& pushes, Purse& purse,
                                const PromotionTotals& totals = {});
    // The state of an account, brought up to now (a new account starts with a fresh role's).
    EstateState& of(const std::string& accountId);
    // Political achievement: the level rises through the level rows; the level push (with that
    // reason) is appended to `pushes`, and the level it reached waits in `prizesDue` for its prize
    // (the highest only, when it crossed several: the popup shows that level's alone).
    static void gainExp(EstateState& s, std::int32_t exp, std::vector<Bytes>& pushes,
                        std::int16_t reasonType = 7003);
    // Pays the prize of every level in `prizesDue` (the t_prize row its level row names, as the
    // level-up popup shows it): silver, gold and items through the purse, food with its push.
    static void payLevelPrizes(EstateState& s, Purse& purse, std::vector<Bytes>& pushes);
    // Silver gained on another road (a stage wave): the total grows, pushed (30003).
    static void gainMoney(EstateState& s, std::int64_t money, std::vector<Bytes>& pushes);

private:
    Bytes collect(EstateState& s, Request& r, int which, std::int64_t gain, std::vector<Bytes>& pushes);
    Bytes oneKey(EstateState& s, Request& r, const std::array<std::int64_t, 3>& each,
                 std::vector<Bytes>& pushes);
    Bytes answerCase(EstateState& s, Request& r, const RetainerPowers& powers,
                     std::vector<Bytes>& pushes, Purse& purse);

    ClockMs clock_;
    PromotionReply promotionReply_;
    std::map<std::string, EstateState> byAccount_;
};

// The estate part of the player record: business, agriculture and recruit with their cooldowns.
void fillEstateFields(game::PlayerRecordFields& record, const EstateState& s, std::int64_t nowMs);

}  // namespace sandbox
