/*
 * Answers the camp war's side requests from fixed tables (goods, award bands, scripted rankings,
 * records) mixed with the player's own war figures. A request passes serves(), then gets the
 * player's Side, which is made on first use and keeps exchanges left, items used and awards
 * claimed; a CampWarView supplies phase, camp scores and time. Each case reads its fields, asks
 * complete() and runs its refusals before it changes the Side, the player's points or the purse.
 * The ranking helpers are shared by the ranking window, the award window and the claim, so all
 * three agree on a player's place.
 */
#include "CampWarSideReplies.h"

#include "CampWarReplies.h"
#include "Prizes.h"
#include "SandboxLog.h"

#include "client/message/dwzhengduo/battleMsgs.h"
#include "client/message/records/activityRecords.h"

#include <algorithm>
#include <array>

namespace sandbox {

namespace {

struct Good {
    // count is the number of exchanges each player starts with, not the size of one purchase: an
    // exchange gives one item. price is in points of scoreCurrent, so emptying the shop costs 5*20
    // + 3*50 + 1*200 = 450.
    std::int32_t item, count, price;
};
constexpr std::array<Good, 3> kGoods{{{5952, 5, 20}, {5953, 3, 50}, {5954, 1, 200}}};
// The items command 14 accepts. 5954 is sold in the shop but is not among them, so using it is
// refused with kNoItem.
constexpr std::array<std::int32_t, 2> kWarItems{5952, 5953};

// {startrank, endrank, prizeid} of the three rankings; the award window lists each band's t_prize
// row, which a claim credits whole.
struct Band {
    // Both ends are inclusive. Bands start at 1, so rank 0 (not ranked) matches none of them.
    std::int32_t start, end, prize;
};
// Kind 0 is the camp ranking; 1 (personal) and 2 (kills) share one table. The award list and the
// claim both read the bands here, so what is shown is what is paid.
const std::vector<Band>& bandsOf(int kind) {
    static const std::vector<Band> camp{{1, 1, 27}, {2, 2, 24}};
    static const std::vector<Band> ranked{{1, 1, 27}, {2, 3, 24}, {4, 10, 10}};
    return kind == 0 ? camp : ranked;
}

// The scripted players of the rankings: 60 by score, 40 by kills, names of two to four characters.
struct Ranked {
    std::string name;
    std::int32_t camp;
    std::int32_t value;
};
// Values fall by step, so index order is already rank order, which listOf relies on. Camps
// alternate 1, 2. The family name changes with each entry and the given name every ten, so names
// repeat only after 70. For i = 12 in the personal list: family 2, given 1, camp 1, value 3000 -
// 12*45 = 2460.
std::vector<Ranked> scripted(int count, std::int32_t top, std::int32_t step) {
    static const char* const kFamily[] = {"欧阳", "慕容", "上官", "司马", "诸葛",
                                          "长孙", "独孤", "东方", "南宫", "令狐"};
    static const char* const kGiven[] = {"青龙", "白虎", "朱雀", "玄武", "麒麟", "云", "风"};
    std::vector<Ranked> out;
    for (int i = 0; i < count; ++i)
        out.push_back({std::string(kFamily[i % 10]) + kGiven[(i / 10) % 7], 1 + i % 2, top - i * step});
    return out;
}
const std::vector<Ranked>& personalList() {
    static const std::vector<Ranked> list = scripted(60, 3000, 45);
    return list;
}
const std::vector<Ranked>& killList() {
    static const std::vector<Ranked> list = scripted(40, 80, 2);
    return list;
}
// The player's place among the scripted by value (a tie ranks the player below); 0 for no value.
std::int32_t placeAmong(const std::vector<Ranked>& list, std::int32_t value) {
    if (value <= 0) return 0;
    std::int32_t place = 1;
    // Counts everyone at or above the value. A score of 2910 has 3000, 2955 and 2910 ahead of or
    // level with it, giving place 4; a value below the whole list gives size + 1.
    for (const Ranked& r : list) place += r.value >= value;
    return place;
}

game::p_battle_formation_rank rankOf(std::int32_t rank, const std::string& name, std::int32_t camp,
                                     std::int32_t score) {
    game::p_battle_formation_rank row;
    row.rank = rank;
    row.name = name;
    row.campID = camp;
    row.score = score;
    return row;
}

// The list with the player in its place (when ranked).
std::vector<game::p_battle_formation_rank> listOf(const std::vector<Ranked>& list, const WarPlayer& p,
                                                  std::int32_t value, std::int32_t place) {
    std::vector<game::p_battle_formation_rank> out;
    std::int32_t rank = 1;
    // Runs one step past the last scripted entry so that a player ranked below all of them is
    // still added. Inserting the player uses up a rank, which moves the later entries down by one
    // and keeps the numbering unbroken.
    for (std::size_t i = 0; i <= list.size(); ++i) {
        if (place && rank == place) out.push_back(rankOf(rank++, p.name, p.campID, value));
        if (i < list.size()) out.push_back(rankOf(rank++, list[i].name, list[i].camp, list[i].value));
    }
    return out;
}

// Logs the reason and builds a reply holding just the code, with no fields after it.
Bytes refused(const Request& r, std::int16_t code, const char* what) {
    logInfo(std::string("camp war request refused: ") + what);
    return beginReply(r, code).bytes();
}

// The records: every kind once, against players and garrisons, over the last hour.
struct Record {
    std::int32_t type;
    std::int32_t ago;  // seconds
    std::string args;
};
// Entries run from oldest to newest. Kinds 8 and 9 appear several times because their argument
// strings differ in length and order. An unnamed player gets a substitute name so that no part
// between the separators is empty.
std::vector<Record> records(const WarPlayer& p) {
    const std::string me = p.name.empty() ? "无名" : p.name;
    return {
        {1, 3600, "5&&0&&1"},
        {1, 3300, "4&&2&&1"},
        {2, 3000, "2&&慕容白虎&&1&&欧阳青龙"},
        {3, 2700, "1&&欧阳青龙&&2&&慕容白虎"},
        {4, 2400, "2&&慕容白虎&&5"},
        {5, 2100, "1&&欧阳青龙&&2&&慕容白虎&&5"},
        {6, 1800, "2&&" + me + "&&12"},
        {7, 1500, "2&&300"},
        {8, 1200, "1&&6&&2&&慕容白虎&&" + me + "&&40"},
        {8, 1100, "1&&7&&0&&守城兵&&" + me + "&&25"},
        {8, 1000, "2&&8&&1&&欧阳青龙&&2&&慕容白虎&&30"},
        {8, 900, "0&&2&&2&&慕容白虎&&15"},
        {9, 600, "1&&9&&2&&慕容白虎&&" + me + "&&2"},
        {9, 500, "1&&10&&0&&守城兵&&" + me + "&&2"},
        {9, 300, "0&&2&&2&&慕容白虎&&1"},
    };
}

}  // namespace

// Must match the switch in answer(): its default case writes the records, so a command added here
// without a case of its own would be answered with them.
bool CampWarSideReplies::serves(int command) {
    return command == 8 || command == 10 || command == 11 || command == 14 || command == 17 ||
           command == 18 || command == 19;
}

CampWarSideReplies::Side& CampWarSideReplies::side(std::int64_t playerId) {
    // try_emplace leaves an existing entry alone, so the stock is filled once per player and later
    // requests see what is left of it.
    auto [it, added] = sides_.try_emplace(playerId);
    if (added) {
        for (const Good& g : kGoods) it->second.left[g.item] = g.count;
    }
    return it->second;
}

// Looks the player up without creating a Side, which keeps it const; a player without one has used
// nothing. Both war items count alike. The first bonus reaches its cap of 50 at 10 items; the
// second is 48 at 16 and capped at 17.
std::pair<std::int32_t, std::int32_t> CampWarSideReplies::itemBonus(std::int64_t playerId) const {
    auto it = sides_.find(playerId);
    const std::int32_t used = it == sides_.end() ? 0 : it->second.used;
    return {std::min(50, 5 * used), std::min(50, 3 * used)};
}

std::int32_t CampWarSideReplies::personalRank(const WarPlayer& p) {
    // Ranks by scoreHistory, not scoreCurrent, so spending points in the shop doesn't cost the
    // player a place.
    return placeAmong(personalList(), p.scoreHistory);
}

std::int32_t CampWarSideReplies::killRank(const WarPlayer& p) {
    return placeAmong(killList(), p.kills);
}

std::optional<Bytes> CampWarSideReplies::answer(Request& r, WarPlayer& p, std::int64_t me,
                                                const CampWarView& war, Purse& purse) {
    // nullopt means the request is not one of these commands; it returns before any field is read
    // or a Side is created.
    if (r.block != 9100 || !serves(r.command)) return std::nullopt;
    host::ByteBuffer& in = r.fields;
    Side& s = side(me);
    // True on both sides or false on both sides means the player's camp leads. With 120 to 95,
    // camp 1 gets rank 1 and camp 2 rank 2; a tie puts camp 1 first. Without a camp the rank is 0.
    const std::int32_t campRank =
        p.campID == 0 ? 0 : ((war.campScore1 >= war.campScore2) == (p.campID == 1) ? 1 : 2);
    switch (r.command) {
        case 8: {
            if (!complete(in)) return refused(r, result::kMalformed, "ranks");
            const std::int32_t personal = personalRank(p), kill = killRank(p);
            game::sc_BattlePaihangbang ranks;
            ranks.myrank_camp = rankOf(campRank, "", p.campID,
                                       p.campID == 1   ? war.campScore1
                                       : p.campID == 2 ? war.campScore2
                                                       : 0);
            ranks.myrank_personal = rankOf(personal, p.name, p.campID, p.scoreHistory);
            ranks.myrank_kill = rankOf(kill, p.name, p.campID, p.kills);
            // Uses the same >= as campRank, so on a tie the two rows and the player's own camp
            // rank still agree.
            const bool oneLeads = war.campScore1 >= war.campScore2;
            ranks.ranks_camp = {rankOf(1, "", oneLeads ? 1 : 2, oneLeads ? war.campScore1 : war.campScore2),
                                rankOf(2, "", oneLeads ? 2 : 1, oneLeads ? war.campScore2 : war.campScore1)};
            ranks.ranks_personal = listOf(personalList(), p, p.scoreHistory, personal);
            ranks.ranks_kill = listOf(killList(), p, p.kills, kill);
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, ranks);
            return out.bytes();
        }
        case 10: {
            if (!complete(in)) return refused(r, result::kMalformed, "shop");
            game::sc_BattleGetShopInfo shop;
            shop.shopscore = p.scoreCurrent;
            for (const Good& g : kGoods) {
                game::p_activity_fightshop good;
                good.itemid = g.item;
                good.buycount = s.left[g.item];
                good.price = g.price;
                shop.teams.push_back(good);
            }
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, shop);
            return out.bytes();
        }
        case 11: {
            const std::int32_t item = game::wire::read<game::cs_BattleExchange_fields>(in).itemID;
            if (!complete(in)) return refused(r, result::kMalformed, "exchange");
            auto good =
                std::find_if(kGoods.begin(), kGoods.end(), [item](const Good& g) { return g.item == item; });
            // Checked before s.left[item] is touched, since indexing the map with an unknown item
            // would add an entry for it.
            if (good == kGoods.end()) return refused(r, campwar::kSoldOut, "an item the shop does not sell");
            if (s.left[item] <= 0) return refused(r, campwar::kSoldOut, "no exchanges left");
            if (p.scoreCurrent < good->price) return refused(r, campwar::kNoPoints, "too few points");
            // Stock and points go down together, and only after every refusal has been passed, so
            // a refused exchange costs nothing.
            --s.left[item];
            p.scoreCurrent -= good->price;
            purse.creditItems({{item, 1}});
            return beginReply(r, result::kOk).bytes();
        }
        case 14: {
            const std::int32_t item = game::wire::read<game::cs_BattleUseItem_fields>(in).itemSid;
            if (!complete(in)) return refused(r, result::kMalformed, "item");
            if (war.phase != 2 || !p.applied)
                return refused(r, campwar::kWrongPhase, "an item outside the fighting");
            if (std::find(kWarItems.begin(), kWarItems.end(), item) == kWarItems.end())
                return refused(r, campwar::kNoItem, "not a war item");
            // Comes last because it takes the item from the bag: a wrong phase or a wrong item
            // must be refused before anything is charged. The use is counted only once the charge
            // succeeds.
            if (!purse.chargeItem(item, 1)) return refused(r, kShortOfItems, "a war item not held");
            ++s.used;
            return beginReply(r, result::kOk).bytes();
        }
        case 17: {
            if (!complete(in)) return refused(r, result::kMalformed, "award list");
            // Turns one kind's band table into wire rows, in table order.
            const auto bands = [](int kind) {
                std::vector<game::p_activity_rankaward> out;
                for (const Band& b : bandsOf(kind)) {
                    game::p_activity_rankaward band;
                    band.startrank = b.start;
                    band.endrank = b.end;
                    band.prizeid = b.prize;
                    out.push_back(band);
                }
                return out;
            };
            game::sc_BattleGetAwardList awards;
            awards.myrank_camp = campRank;
            awards.myrank_personal = personalRank(p);
            awards.myrank_kill = killRank(p);
            awards.got_camp = s.got[0];
            awards.got_personal = s.got[1];
            awards.got_kill = s.got[2];
            awards.awards_camp = bands(0);
            awards.awards_personal = bands(1);
            awards.awards_kill = bands(2);
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, awards);
            return out.bytes();
        }
        case 18: {
            const std::int32_t kind = game::wire::read<game::cs_BattleGetAward_fields>(in).awardType;
            // The range check also guards s.got[kind], which has three entries.
            if (!complete(in) || kind < 0 || kind > 2) return refused(r, result::kMalformed, "award");
            if (war.phase != 3) return refused(r, campwar::kWrongPhase, "an award outside the award phase");
            if (p.campID == 0) return refused(r, campwar::kNotApplied, "an award without a camp");
            if (s.got[kind]) return refused(r, campwar::kClaimed, "an award claimed before");
            // The rank is worked out at the moment of the claim, from the current scores. A
            // scoreHistory of 2596 has nine scripted players above it, so place 10 and the last
            // band; 2595 ties with the tenth and falls to place 11, outside the bands.
            const std::int32_t rank = kind == 0 ? campRank : kind == 1 ? personalRank(p) : killRank(p);
            const Band* band = nullptr;
            for (const Band& b : bandsOf(kind))
                if (rank >= b.start && rank <= b.end) band = &b;
            // Catches personal and kill ranks of 0 as well as those past 10. The camp award needs
            // no such check: with a camp joined, campRank is 1 or 2, and both have a band.
            if (kind != 0 && !band) return refused(r, campwar::kNotEarned, "a rank past the bands");
            // Set only after all refusals, so a player turned away for phase or rank can claim
            // later.
            s.got[kind] = true;
            (void)creditPrize(prizeOf(band ? band->prize : bandsOf(0).back().prize), purse);
            return beginReply(r, result::kOk).bytes();
        }
        default: {  // 19
            if (!complete(in)) return refused(r, result::kMalformed, "records");
            game::sc_BattleGetRecord log;
            for (const Record& rec : records(p)) {
                game::p_alliance_log entry;
                entry.type = rec.type;
                // Times are in seconds and counted back from the request's own time, so the
                // entries keep the same age whenever the list is opened. With nowMs = 7,200,500,
                // an entry 3600 s old gets 7200 - 3600 = 3600.
                entry.time = static_cast<std::int32_t>(war.nowMs / 1000 - rec.ago);
                entry.args = rec.args;
                log.record.push_back(entry);
            }
            host::ByteBuffer out = beginReply(r, result::kOk);
            game::wire::writeFields(out, log);
            return out.bytes();
        }
    }
}

}  // namespace sandbox
