/*
 * Answers a contest arena purchase or one-key arrest by checking the request, changing the
 * account's OfficeArena in place and writing the reply. Both need a mission under way. A purchase
 * marks buyAdd and stores its bonus; the arrest clears those along with the mission, so a later
 * mission can buy again. Refusals return before any state is touched.
 */
#include "ContestArrestReplies.h"

#include "SandboxLog.h"

#include "client/message/juedi/juediYamenMsgs.h"
#include "client/message/yamen/yamenMsgs.h"

#include <algorithm>

namespace sandbox {

namespace {

constexpr std::int64_t kOneKeyClosedS = 1800;

Bytes buy(OfficeArena& a, Request& r) {
    const std::int8_t index = game::wire::read<game::cs_Juedi_YaMenBUY_FIGHT_ADD_fields>(r.fields).index;
    if (!complete(r.fields) || index < 0 || index > 2) return beginReply(r, result::kMalformed).bytes();
    if (a.missionType == 0 || a.buyAdd != 0) return beginReply(r, contestArrest::kNoMission).bytes();
    // Offers lie flat, four numbers each: index 2 starts at 8, with its price, kind and value at
    // 9, 10 and 11.
    const auto at = static_cast<std::size_t>(4 * index);
    const auto& offers = OfficeArena::kContestOffers;
    const std::int32_t price = offers[at + 1], kind = offers[at + 2], value = offers[at + 3];
    if (a.currency < price) return beginReply(r, contestArrest::kTooLittleCurrency).bytes();
    a.currency -= price;
    // Stored one-based because 0 means nothing bought, which the mission check above relies on.
    a.buyAdd = index + 1;
    // A life offer's value counts ten-thousandths of the maximum: 500 would add 300,000,000 of
    // 6,000,000,000.
    if (kind == 1)
        a.lifeAdd += OfficeArena::kMaxLife / 10'000 * value;
    else if (kind == 2)
        a.fightAddBonus = value;
    else
        a.skillAddBonus = value;
    logInfo("contest arena offer " + std::to_string(index + 1) + " bought for " + std::to_string(price) +
            ", " + std::to_string(a.currency) + " arena currency left");
    host::ByteBuffer out = beginReply(r, result::kOk);
    writeFightInfo(out, a);
    return out.bytes();
}

Bytes oneKey(OfficeArena& a, std::int64_t roundLeftS, std::int64_t nowMs, Request& r) {
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    if (a.missionType == 0) return beginReply(r, contestArrest::kNoMission).bytes();
    // The caller passes 0 once the contest is over, so this refuses a finished contest too; 1800
    // is refused, 1801 passes.
    if (roundLeftS <= kOneKeyClosedS) return beginReply(r, contestArrest::kRoundEnding).bytes();
    // The clamp bounds the rewards: two defenders standing give 12 score, 8 currency and 24 book
    // experience.
    const std::int32_t beaten = std::clamp(a.standing, 0, 3);
    game::sc_YaMenONE_KEY_FIGHT won;
    won.win = true;
    won.winCount = beaten;
    won.totalAddScore = 6 * beaten;
    won.totalAddYamenCurrency = 4 * beaten;  // arena currency
    won.totalAddBookExp = 12 * beaten;
    // The streak award of the third win: kind 20, 8 arena currency.
    won.winCountAward = {20, 0, 8};
    host::ByteBuffer out = beginReply(r, result::kOk);
    game::wire::writeFields(out, won);
    a.currency += 4 * beaten;
    a.winCount += beaten;
    a.standing = 0;
    a.missionType = 0;
    a.buyAdd = 0;
    a.lifeAdd = 0;
    a.fightAddBonus = a.skillAddBonus = 0;
    a.cdEndMs = nowMs + 2000;
    logInfo("contest arena one-key arrest: " + std::to_string(beaten) + " defenders");
    return out.bytes();
}

}  // namespace

Bytes ContestArrestReplies::answer(OfficeArena& arena, std::int64_t roundLeftS, std::int64_t nowMs,
                                   Request& r) {
    return r.command == 4 ? buy(arena, r) : oneKey(arena, roundLeftS, nowMs, r);
}

}  // namespace sandbox
