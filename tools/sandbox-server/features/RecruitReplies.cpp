/*
 * Answers the two recruitment requests, the offers of an activity and the recruiting of one guest,
 * from a fixed table of activities and token prices. A request is decoded, checked for
 * completeness and matched to its activity; the listing then marks which guests the account holds,
 * while a recruit goes on through the offer, ownership and price checks. Only after the charge
 * succeeds is a fresh guest built and added to the roster, with the pushes queued for the caller.
 * The roster and purse are passed in, so the tables here are never changed by a request.
 */
#include "RecruitReplies.h"

#include "Awards.h"
#include "SandboxLog.h"

#include "client/message/recruit/recruitMsgs.h"

namespace sandbox {

namespace {

struct Offer {
    std::int32_t guestid;
    std::int32_t need;
};

}  // namespace

// Builds a new guest whose values are the same for every sid except the sid itself and the books.
// An sid absent from the table, such as 1101, is not an error: it gets a guest with no books.
Guest recruited(std::int32_t sid) {
    struct Books {
        std::int32_t sid;
        std::vector<std::int16_t> ids;
    };
    static const std::vector<Books> books{{1111, {3121, 3206, 3306, 3406}},
                                          {1112, {3101, 3106, 3111, 3121, 3136, 3201, 3301, 3401}},
                                          {1113, {3136, 3236, 3306}},
                                          {1114, {3141, 3206, 3301, 3406}},
                                          // the nl_book of the later t_menke rows
                                          {1115, {3101, 3206, 3306, 3406}},
                                          {1116, {3106, 3201, 3301, 3401}},
                                          {1117, {3121, 3206, 3306, 3406}},
                                          {1118, {3136, 3236, 3306}},
                                          {1119, {3141, 3206, 3301, 3406}},
                                          {1120, {3101, 3206, 3306, 3406}},
                                          {1121, {3106, 3201, 3301, 3401}},
                                          {1122, {3121, 3206, 3306, 3406}},
                                          {1123, {3136, 3236, 3306}},
                                          {1124, {3141, 3206, 3301, 3406}},
                                          {1125, {3101, 3206, 3306, 3406}},
                                          {1126, {3106, 3201, 3301, 3401}},
                                          {1127, {3121, 3206, 3306, 3406}},
                                          {1128, {3136, 3236, 3306}},
                                          {1129, {3141, 3206, 3301, 3406}},
                                          {1135, {3136, 3206, 3306, 3406}},
                                          {1136, {3141, 3236, 3301, 3406}}};
    Guest g{.sid = sid,
            .level = 1,
            .title = 2200,
            .moneyexp = 0,
            .bookexp = 0,
            .skillexp = 0,
            .fight = 1'200,
            .intelligence = 1'100,
            .politics = 1'000,
            .charm = 900,
            .skills = {{4101, 1}, {4102, 1}},
            .books = {},
            .halos = {},
            .star = 1,
            .curskin = 0,
            .skins = {}};
    // Each book id is stored paired with 1, so 1113 ends up with {3136, 1}, {3236, 1} and {3306,
    // 1}.
    for (const Books& b : books)
        if (b.sid == sid)
            for (const std::int16_t id : b.ids) g.books.emplace_back(id, 1);
    return g;
}

namespace {
// The price belongs to the offer, not to the guest: 1113 needs 45 tokens in activity 301, 50 in
// 302 and 15 in 303.
struct Activity {
    std::int32_t sid;
    std::vector<Offer> offers;  // in the server's order, not the shown one
};

// One retainer every role has (1101 to 1104) and two to recruit, one within the starting tokens.
const std::vector<Activity>& activities() {
    static const std::vector<Activity> list{
        {300, {{1112, 60}, {1101, 10}, {1111, 20}}},
        {301, {{1112, 30}, {1102, 10}, {1113, 45}}},
        {302, {{1114, 25}, {1103, 10}, {1113, 50}}},
        {303, {{1114, 35}, {1113, 15}, {1104, 10}}},
    };
    return list;
}

// The pointer leads into the static list, so it stays valid after the call; an sid outside 300 to
// 303 gives null, which the caller must test.
const Activity* activityOf(std::int32_t sid) {
    for (const Activity& a : activities())
        if (a.sid == sid) return &a;
    return nullptr;
}

}  // namespace

// The check must come before answer(), which does not test the block and takes a command other
// than 24 or 25 down mixed branches.
bool RecruitReplies::serves(const Request& r) {
    return r.block == 1800 && (r.command == 24 || r.command == 25);
}

std::optional<Bytes> RecruitReplies::answer(const std::string& accountId, Request& r, RetainerRoster& retainers,
                                            Purse& purse, std::vector<Bytes>& pushes,
                                            std::vector<Bytes>& pushesAfter) {
    std::int32_t sid = 0;
    std::int32_t guestid = 0;
    if (r.command == 25) {
        const auto get = game::wire::read<game::cs_Recruit_RecruitGet_fields>(r.fields);
        sid = get.sid;
        guestid = get.guestid;
    } else {
        sid = game::wire::read<game::cs_Recruit_RecruitInfo_fields>(r.fields).sid;
    }
    // Both ids are used only after this check, so a truncated request changes nothing.
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    const Activity* activity = activityOf(sid);
    if (!activity) {
        logWarning("recruitment: no activity " + std::to_string(sid));
        return beginReply(r, recruit::kUnknown).bytes();
    }
    if (r.command == 24) {
        game::sc_Recruit_RecruitInfo info;
        for (const Offer& o : activity->offers) {
            game::p_recruitactivity_award offer;
            offer.guestid = o.guestid;
            offer.itemid = recruit::kToken;
            offer.itemneedcount = o.need;
            // The same roster test makes a recruit request end in kOwned, so the list and the
            // refusal agree.
            offer.iscollect = retainers.has(accountId, o.guestid) ? 1 : 0;
            info.awardlist.push_back(offer);
        }
        host::ByteBuffer out = beginReply(r, result::kOk);
        game::wire::writeFields(out, info);
        return out.bytes();
    }
    const Offer* offer = nullptr;
    // The guest must be offered by this very activity: 1114 is refused under 301 though 302 has
    // it. Ids do not repeat within an activity, so running on past the match is harmless.
    for (const Offer& o : activity->offers)
        if (o.guestid == guestid) offer = &o;
    if (!offer) return beginReply(r, recruit::kUnknown).bytes();
    if (retainers.has(accountId, guestid)) return beginReply(r, recruit::kOwned).bytes();
    // The charge stands last among the checks, so no refusal above it costs tokens, and a failed
    // charge leaves the roster as it was.
    if (!purse.chargeItem(recruit::kToken, offer->need)) return beginReply(r, kShortOfItems).bytes();
    host::ByteBuffer guest = beginPush(30024);
    retainers.write(guest, retainers.add(accountId, recruited(guestid)));
    // The flag picks the list for both the guest push and the power push, which keeps the guest
    // ahead of the power that counts him.
    std::vector<Bytes>& told = guestPushAfter_ ? pushesAfter : pushes;
    told.push_back(guest.bytes());
    // He counts in the role's power from now on.
    retainers.pushPower(accountId, told);
    game::sc_Recruit_RecruitGet got;
    got.guestid = guestid;
    host::ByteBuffer out = beginReply(r, result::kOk);
    game::wire::writeFields(out, got);
    return out.bytes();
}

}  // namespace sandbox
