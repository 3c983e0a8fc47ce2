/*
 * Answers the arena requests of three kinds of block (7700 for the own server, 2600 and 3100
 * across servers), with a separate Arena per kind and account. Fights are not computed: the
 * mission type and the number of fights made choose a fixed script, and the opponent, ranks and
 * logs are fixed too. A mission (command 2) has to be started before single fights (3) or the
 * one-key arrest (9); its end starts a rest, which refuses the next mission until it runs out or
 * is bought off (11). A command that returns rows fills one reply record, and put writes it in the
 * own server's or the cross-server layout. A request with bytes left unread is turned into a
 * malformed reply after the switch.
 */
#include "YamenReplies.h"

#include "GlobalTable.h"
#include "SandboxLog.h"
#include "TableCells.h"

#include "client/message/yamen/yamenMsgs.h"

#include <algorithm>
#include <array>
#include <vector>

namespace sandbox {

namespace {

constexpr std::int64_t kOpponentId = 5'000'000'123;
constexpr std::int32_t kOpponentServer = 7;
// The order counts: defenders leave from the front as they are beaten.
constexpr std::int32_t kDefenders[3] = {1101, 1102, 1103};
// The own and cross-server arenas' three offers: price kind (11 arena currency, 3 gold), price,
// bonus kind, bonus.
constexpr std::array<std::int32_t, 12> kArenaOffers{11, 30, 1, 2000, 3, 100, 2, 2500, 3, 300, 3, 5000};
// An offer of this price kind is charged to the purse; command 4 takes the price of another kind
// from the arena currency.
constexpr std::int32_t kGoldKind = 3;

// The scripts of a normal chain's three fights, then the one of a lost fight. The own retainer
// loses 1000 a fight, as the fight info's life (the stored one) says after it.
constexpr const char* kWon =
    "atkLife=6000000000;defLife=900;isSelf=true;isCrit=false;hurt=500;isSelf=false;isCrit=false;hurt=1000;"
    "isSelf=true;isCrit=false;hurt=450;isWin=1;defMenkeCount=2";
// Starts at 5999999000, the first script's 6000000000 less the 1000 lost there. Its own hits of
// 800 and 900 exceed the defender's 1200, in line with isWin=1. Along the chain defMenkeCount goes
// 2, 1, 0, like the standing defenders after each win, so a changed number has to keep these sums
// true.
constexpr const char* kCritical =
    "atkLife=5999999000;defLife=1200;isSelf=true;isCrit=true;hurt=800;isSelf=false;isCrit=true;hurt=1000;"
    "isSelf=true;isCrit=true;hurt=900;isWin=1;defMenkeCount=1";
// The opponent strikes first here, and the single hit of 700 takes the defender's whole life of
// 700.
constexpr const char* kThirdWin =
    "atkLife=5999998000;defLife=700;isSelf=false;isCrit=false;hurt=1000;isSelf=true;isCrit=false;hurt=700;"
    "isWin=1;defMenkeCount=0";
// One hit of 3200 exceeds the own life of 3000. All three defenders are still there, as a loss
// does not lower the standing count.
constexpr const char* kLost =
    "atkLife=3000;defLife=5000;isSelf=true;isCrit=false;hurt=400;isSelf=false;isCrit=true;hurt=3200;"
    "isWin=0;defMenkeCount=3";

// The elimination contest's fights: the same chain between retainers of other servers, whose
// lives run into the billions on both sides; the own retainer's life follows the fight info's
// (1000 lost a fight).
constexpr const char* kContestWon =
    "atkLife=6000000000;defLife=4200000000;isSelf=true;isCrit=false;hurt=2500000000;isSelf=false;"
    "isCrit=false;hurt=1000;isSelf=true;isCrit=false;hurt=2500000000;isWin=1;defMenkeCount=2";
// Both hits of 3000000000 together pass the defender's 5100000000. Each alone is above 2147483647,
// so lives and hits do not fit a signed 32-bit number.
constexpr const char* kContestCritical =
    "atkLife=5999999000;defLife=5100000000;isSelf=true;isCrit=true;hurt=3000000000;isSelf=false;"
    "isCrit=true;hurt=1000;isSelf=true;isCrit=true;hurt=3000000000;isWin=1;defMenkeCount=1";
constexpr const char* kContestThirdWin =
    "atkLife=5999998000;defLife=3300000000;isSelf=false;isCrit=false;hurt=1000;isSelf=true;"
    "isCrit=false;hurt=3300000000;isWin=1;defMenkeCount=0";
// The own hit leaves the defender 6000000000 of 8000000000, and the answering hit takes exactly
// the own 6000000000.
constexpr const char* kContestLost =
    "atkLife=6000000000;defLife=8000000000;isSelf=true;isCrit=false;hurt=2000000000;isSelf=false;"
    "isCrit=true;hurt=6000000000;isWin=0;defMenkeCount=3";

// One set of fight scripts. Command 3 picks the set by block and then a script by mission type and
// fight number, so the two sets have to keep the same order of fights.
struct Scripts {
    const char* chain[3];  // a normal mission's fights in turn
    const char* lost;
};
// Used for block 7700 and for 2600; only 3100 takes the contest's set.
constexpr Scripts kArenaScripts{{kWon, kCritical, kThirdWin}, kLost};
constexpr Scripts kContestScripts{{kContestWon, kContestCritical, kContestThirdWin}, kContestLost};

// Fills a player row with the server fields included, for example server 7 with sort id 70. The
// own server's layout drops them again through ownRow.
game::YamenPlayer player(std::int32_t server, std::int64_t id, const char* name, std::int32_t level,
                         std::int32_t score) {
    game::YamenPlayer p;
    p.serverId = server;
    p.serverSortId = server * 10;
    p.playerId = id;
    p.name = name;
    p.level = level;
    p.score = score;
    return p;
}

// Builds a log row whose attacker varies in id and name only; server, score, level and power are
// fixed. The defender is the same player 100001 that answer uses as the own player.
game::YamenLog fightLog(std::int64_t attacker, const char* name, std::int32_t menke, bool killAll,
                        std::int32_t kills, std::int64_t timeMs, std::int32_t change,
                        std::int32_t missionType) {
    game::YamenLog l;
    l.attackServerId = kOpponentServer;
    l.attackServerSortId = kOpponentServer * 10;
    l.attackPlayerId = attacker;
    l.attackPlayerName = name;
    l.attackScore = 318;
    l.jueweiSid = 0;
    l.attackLv = 5;
    l.attackPower = 12'345'678'901;
    l.attackMenKeSid = menke;
    l.killAll = killAll;
    l.killCount = kills;
    l.time = timeMs;
    l.changeScore = change;
    l.defPlayerId = 100001;
    l.defPlayerName = "沙盒官员";
    l.missionType = missionType;
    return l;
}

// The own server's rows, which carry no server ids.
game::p_yamen_simpleInfo ownRow(const game::YamenPlayer& p) {
    game::p_yamen_simpleInfo r;
    r.id = p.playerId;
    r.name = p.name;
    r.level = p.level;
    r.score = p.score;
    return r;
}
// Shares the name ownRow with the other two overloads, so that rows can write a list of either
// type by the element type alone.
game::p_yamen_guest_simpleInfo ownRow(const game::YamenGuest& g) {
    game::p_yamen_guest_simpleInfo r;
    r.sid = g.sid;
    r.level = g.level;
    r.title = g.title;
    r.zizhi = g.zizhi;
    return r;
}
// Copies the log field by field except attackServerId and attackServerSortId, which the own
// server's row does not have.
game::p_yamen_fight_log ownRow(const game::YamenLog& l) {
    game::p_yamen_fight_log r;
    r.attackPlayerId = l.attackPlayerId;
    r.attackPlayerName = l.attackPlayerName;
    r.attackScore = l.attackScore;
    r.jueweiSid = l.jueweiSid;
    r.attackLv = l.attackLv;
    r.attackPower = l.attackPower;
    r.attackMenKeSid = l.attackMenKeSid;
    r.killAll = l.killAll;
    r.killCount = l.killCount;
    r.time = l.time;
    r.changeScore = l.changeScore;
    r.defPlayerId = l.defPlayerId;
    r.defPlayerName = l.defPlayerName;
    r.missionType = l.missionType;
    return r;
}

// The replies holding rows are read by decoders that know the block (yamenMsgs.cpp): the
// cross-server layouts are the replies' declared fields; the own server's are written here as
// those decoders read them, field by field with the own server's rows.
template <class Row>
void rows(host::ByteBuffer& b, const std::vector<Row>& list) {
    // The count goes ahead of the rows as a 16-bit number, so a list has to stay within 32767
    // entries.
    b.WriteShort(static_cast<std::int16_t>(list.size()));
    for (const Row& row : list) game::wire::write(b, ownRow(row));
}

void ints(host::ByteBuffer& b, const std::vector<std::int32_t>& values) {
    b.WriteShort(static_cast<std::int16_t>(values.size()));
    for (std::int32_t v : values) b.WriteInt(v);
}

// Each put overload has two branches: the cross-server one writes the record's declared fields,
// the own server's one writes by hand. A field added to a reply has to be placed in the
// hand-written branch too, at the position its decoder expects.
void put(host::ByteBuffer& b, const game::sc_YaMenGET_INFO& r, bool cross) {
    if (cross) return game::wire::writeFields(b, r);
    for (std::int32_t v : {r.cd, r.surplusArrestMissionCount, r.arrestMissionItemCount}) b.WriteInt(v);
    game::wire::write(b, r.myFightInfo);
    ints(b, r.allFightAddList);
    rows(b, r.enemyInfo);
    rows(b, r.enemyMenkeList);
}

// The same body as the state reply, without its three leading numbers.
void put(host::ByteBuffer& b, const game::sc_YaMenmission& r, bool cross) {
    if (cross) return game::wire::writeFields(b, r);
    game::wire::write(b, r.myFightInfo);
    ints(b, r.allFightAddList);
    rows(b, r.enemyInfo);
    rows(b, r.enemyMenkeList);
}

// The three award numbers sit between the offers and the defenders. The values are written without
// names, so a changed order would be read as other fields.
void put(host::ByteBuffer& b, const game::sc_YaMenFIGHT& r, bool cross) {
    if (cross) return game::wire::writeFields(b, r);
    b.WriteBoolean(r.isFightEnd);
    b.WriteUTF(r.fightStr);
    b.WriteInt(r.cd);
    game::wire::write(b, r.yamenFightInfo);
    ints(b, r.allFightAddList);
    for (std::int32_t v : {r.awardType, r.awardSid, r.awardValue}) b.WriteInt(v);
    rows(b, r.defMenKeSimpleInfo);
}

// The own row comes once more after the position, as a single row without a count.
void put(host::ByteBuffer& b, const game::sc_YaMenGET_TOP_RANK& r, bool cross) {
    if (cross) return game::wire::writeFields(b, r);
    rows(b, r.list);
    b.WriteInt(r.mySort);
    game::wire::write(b, ownRow(r.myInfo));
}

// The own server's layout has no place for lastTargetServerId, which command 6 fills for the
// cross-server one.
void put(host::ByteBuffer& b, const game::sc_YaMenGET_SERVER_LOG& r, bool cross) {
    if (cross) return game::wire::writeFields(b, r);
    b.WriteLong(r.lastTargetId);
    b.WriteUTF(r.lastTargetName);
    rows(b, r.serverLog);
}

// Two lists follow each other, each with its own count, so an empty one still takes its two bytes.
void put(host::ByteBuffer& b, const game::sc_YaMenGET_MY_Player_LOG& r, bool cross) {
    if (cross) return game::wire::writeFields(b, r);
    rows(b, r.fangshouLog);
    rows(b, r.jingdiLog);
}

// The own server's card is the cross-server one without its leading server id.
void put(host::ByteBuffer& b, const game::sc_YaMenGET_TARGET_YAMEN& r, bool cross) {
    if (cross) return game::wire::writeFields(b, r);
    b.WriteLong(r.id);
    b.WriteUTF(r.name);
    b.WriteUTF(r.head);
    b.WriteInt(r.level);
    b.WriteInt(r.vipLv);
    b.WriteLong(r.power);
    b.WriteInt(r.newFashionSid);
    b.WriteUTF(r.allPalaceSid);
    for (std::int32_t v : {r.yamenRank, r.yamenScore, r.menkeCount}) b.WriteInt(v);
}

}  // namespace

namespace {

// The fixed gains of a fight as the result panels quote them (t_yaMen row 1, TableCells.h).
std::int32_t arenaGain(std::string_view column) {
    return static_cast<std::int32_t>(tableInt("t_yaMen", 1, column));
}

}  // namespace

std::int32_t YamenReplies::extraMissionsOf(const std::vector<Guest>& guests) {
    // One extra mission for each full five retainers at kArenaLevel or above; the division drops
    // the rest, so 14 of them give 2.
    const auto atLevel =
        std::count_if(guests.begin(), guests.end(), [](const Guest& g) { return g.level >= kArenaLevel; });
    return static_cast<std::int32_t>(atLevel / 5);
}

// The daily state that counts the day's contest missions of a type. 0 means that the type has no
// count, as with type 1, and command 2 then leaves the daily states alone.
std::int16_t YamenReplies::contestDayKey(std::int8_t missionType) {
    return missionType == 2 ? 33 : missionType == 3 ? 32 : missionType == 4 ? 31 : 0;
}

// The price by the missions of the kind already sent today: 1 token for the first, then 2, 4, and
// 8 from the fourth on.
std::int32_t YamenReplies::contestTokens(std::int32_t sent) {
    if (sent <= 0) return 1;
    return sent >= 3 ? 8 : 2 * sent;
}

std::optional<Bytes> YamenReplies::answer(const std::string& accountId, std::int64_t nowMs, Request& r,
                                          Purse* purse, std::int32_t extraMissions, const CagedCheck& caged,
                                          const ArenaExperience& experience,
                                          std::map<std::int16_t, std::int32_t>* dailyStates) {
    const bool cross = r.block != 7700;
    // The index keeps the three kinds of arena apart, so a mission or rest in one does not touch
    // the others. An account's Arena is created here at its first request.
    Arena& a = arenas_[r.block == 7700 ? 0 : r.block == 2600 ? 1 : 2][accountId];
    // The extra missions are a day's: a new day of the world's clock starts them from none.
    const std::int64_t today = nowMs / 86'400'000;
    // Days are counted in whole 86,400,000 ms of the clock passed in. A negative day marks an
    // Arena not yet used, whose first request sets the day without clearing. Only the used extra
    // missions start again; the missions left are kept.
    if (a.day != today) {
        if (a.day >= 0) a.itemCount = 0;
        a.day = today;
    }
    // Read here for each command, because the bytes would otherwise shift the fields the cases
    // read and fail the check after the switch.
    if (r.block == 2600) r.fields.ReadLong();  // the activity's database id
    const std::vector<std::int32_t> offers(r.block == 3100 ? Arena::kContestOffers.begin() : kArenaOffers.begin(),
                                           r.block == 3100 ? Arena::kContestOffers.end() : kArenaOffers.end());
    // Lists the defenders still standing, read at the moment of the call: with 2 standing it gives
    // 1102 and 1103 at levels 81 and 82. A case that changes a.standing has to do so before
    // calling it.
    const auto defenders = [&] {
        const int standing = std::clamp(a.standing, 0, 3);
        std::vector<game::YamenGuest> out;
        for (int i = 3 - standing; i < 3; ++i) {
            game::YamenGuest& g = out.emplace_back();
            g.sid = kDefenders[i];
            g.level = 80 + i;
            g.title = 2200;
            g.zizhi = 4321 + i;
        }
        return out;
    };
    // The rest left in whole seconds, rounded up, so that a single millisecond still counts as 1
    // and a mission is not allowed early. A rest that is over gives 0.
    const auto cdLeft = [&] {
        return static_cast<std::int32_t>(std::max<std::int64_t>(0, (a.cdEndMs - nowMs + 999) / 1000));
    };
    // The book experience a fight's panel names, given to the retainer who fought.
    const auto gainBookExp = [&](std::int64_t amount) {
        // Without a lookup, a found retainer, a positive amount or a push list nothing is
        // credited, so the stored experience does not change without its push.
        Guest* g = experience.retainer ? experience.retainer(a.menKeSid) : nullptr;
        if (!g || amount <= 0 || !experience.pushes) return;
        g->bookexp += amount;
        pushExperience(*g, *experience.pushes);
    };
    const std::vector<game::YamenPlayer> opponent{player(kOpponentServer, kOpponentId, "知府李四", 5, 318)};
    const game::YamenPlayer self = player(1, 100001, "沙盒官员", 1, 260);

    // The reply starts as a success, and the cases add their body to it. A refusal returns a fresh
    // reply instead, and a break leads to the check after the switch.
    host::ByteBuffer b = beginReply(r, result::kOk);
    switch (r.command) {
        case 1: {  // state
            // The very first state request starts a rest of two seconds. Later ends are not
            // negative, so asking again does not restart it.
            if (a.cdEndMs < 0) a.cdEndMs = nowMs + 2000;
            game::sc_YaMenGET_INFO reply;
            reply.cd = cdLeft();
            reply.surplusArrestMissionCount = a.surplus;
            reply.arrestMissionItemCount = a.itemCount;
            reply.myFightInfo = fightInfoOf(a);
            reply.allFightAddList = offers;
            reply.enemyInfo = opponent;
            reply.enemyMenkeList = defenders();
            put(b, reply, cross);
            break;
        }
        case 2: {  // mission
            // By hand for the cross-server blocks: 2600's database id is read ahead for every
            // command, and the contest's requests have no record of their own.
            std::int8_t type = 0;
            std::int32_t sid = 0;
            if (cross) {
                // The type and the retainer are kept; the int and the long between them are read
                // only to move past them.
                type = r.fields.ReadByte();
                r.fields.ReadInt();
                r.fields.ReadLong();
                sid = r.fields.ReadInt();
            } else {
                const auto asked = game::wire::read<game::cs_YaMenmission_fields>(r.fields);
                type = asked.missionType;
                sid = asked.menkeSid;
            }
            if (r.fields.failed() || type < 1 || type > 4) return beginReply(r, result::kMalformed).bytes();
            if (cdLeft() > 0) return beginReply(r, result::kResting).bytes();
            if (r.fields.remaining() != 0) break;  // refused as malformed, nothing started
            // This refusal stands before the token charge, so naming an exiled retainer costs
            // nothing. A sid of 0 names nobody and is not tested.
            if (sid != 0 && caged && caged(sid)) return beginReply(r, kInExile).bytes();
            // A pursuit takes pursuit tokens, a revenge or a challenge revenge tokens: one, or in
            // the contest as many as the day's missions of the kind make it.
            const std::int16_t dayKey = dailyStates ? contestDayKey(type) : 0;
            std::int32_t sentToday = 0;
            if (dayKey)
                if (const auto it = dailyStates->find(dayKey); it != dailyStates->end()) sentToday = it->second;
            // The rising price applies only where a daily count is kept; without daily states, a
            // mission of type 2 to 4 costs one token.
            const std::int32_t tokens = dayKey ? contestTokens(sentToday) : 1;
            if (purse && type != 1 && !purse->chargeItem(type == 3 ? kPursuitToken : kRevengeToken, tokens))
                return beginReply(r, kShortOfItems).bytes();
            // Counted only after the charge went through, so a refused mission does not raise the
            // price of the next.
            if (dayKey) (*dailyStates)[dayKey] = sentToday + 1;
            a.missionType = type;
            // Type 1 fights with retainer 1101 whatever the request names; the other types use the
            // named one, or 1101 when it is 0.
            a.menKeSid = type == 1 ? 1101 : (sid ? sid : 1101);
            a.winCount = 0;
            a.standing = 3;
            a.fights = 0;
            // Bonuses left from an earlier mission are cleared, so the new one starts without them
            // and an offer can be bought again.
            a.buyAdd = 0;
            a.lifeAdd = 0;
            a.fightAddBonus = a.skillAddBonus = 0;
            // Only type 1 uses up one of the missions left; the other types have paid in tokens.
            if (type == 1) --a.surplus;
            // Counts missions started in the own server's arena only.
            if (r.block == 7700) ++missions_[accountId];
            game::sc_YaMenmission reply;
            reply.myFightInfo = fightInfoOf(a);
            reply.allFightAddList = offers;
            reply.enemyInfo = opponent;
            reply.enemyMenkeList = defenders();
            put(b, reply, cross);
            break;
        }
        case 3: {  // one fight
            if (cross)
                r.fields.ReadInt();
            else
                (void)game::wire::read<game::cs_YaMenFIGHT_fields>(r.fields);
            if (a.missionType == 0) return beginReply(r, result::kNotStarted).bytes();
            // The type alone decides the outcome: type 1 wins each fight, the others lose their
            // first and so end there.
            const bool lose = a.missionType != 1;
            const Scripts& scripts = r.block == 3100 ? kContestScripts : kArenaScripts;
            // The script is chosen before the count goes up, so the first fight takes entry 0. The
            // clamp keeps the index inside the three scripts.
            const char* script = lose ? scripts.lost : scripts.chain[std::clamp(a.fights, 0, 2)];
            ++a.fights;
            if (!lose) {
                // The win is booked before the gains, the end test and the defender list, which
                // all read these counts.
                ++a.winCount;
                --a.standing;
            }
            // What the result panel shows is what the fight gives: a streak card names the book
            // experience and its award, a plain win the score, the book experience and the currency,
            // a loss the score it takes.
            if (lose) {
                // A loss cannot take the score below 0.
                a.score = std::max(0, a.score - arenaGain("n_failYaMenScore"));
            } else if (a.winCount % 3 == 0) {
                // The third win in a row gives the table's book experience plus the streak's, but
                // no score or currency; the first two wins give all three.
                gainBookExp(arenaGain("n_winMenKeBookExp") + kStreakBookExp);
            } else {
                a.score += arenaGain("n_winYaMenScore");
                a.currency += arenaGain("n_winYaMenCurrency");
                gainBookExp(arenaGain("n_winMenKeBookExp"));
            }
            // A chain of wins ends when the third defender falls, a lost fight at once.
            const bool end = lose || a.standing <= 0;
            // A bought bonus lasts for one fight. It is cleared before the fight info is built, so
            // the reply shows it gone, and command 4 accepts a new purchase.
            a.buyAdd = 0;
            a.fightAddBonus = a.skillAddBonus = 0;
            game::sc_YaMenFIGHT reply;
            reply.isFightEnd = end;
            reply.fightStr = script;
            reply.cd = end ? 600 : 0;
            reply.yamenFightInfo = fightInfoOf(a);
            reply.allFightAddList = offers;
            reply.awardType = kBookExpAward;
            reply.awardSid = 0;
            reply.awardValue = kStreakBookExp;
            reply.defMenKeSimpleInfo = defenders();
            put(b, reply, cross);
            // The mission is closed after the reply is written, so the fight info still describes
            // the mission as it ran. With type 0, commands 3 and 9 are refused until a new mission
            // starts.
            if (end) {
                a.missionType = 0;
                a.cdEndMs = nowMs + 2000;
            }
            break;
        }
        case 4: {  // buy an offer
            const std::int8_t index =
                cross ? r.fields.ReadByte()
                      : game::wire::read<game::cs_YaMenBUY_FIGHT_ADD_fields>(r.fields).index;
            if (index < 0 || index > 2) return beginReply(r, result::kMalformed).bytes();
            // One offer at a time: a second purchase is refused until a fight or a new mission
            // clears the first.
            if (a.buyAdd != 0) return beginReply(r, result::kClaimedAlready).bytes();
            // Leaves before anything is charged; the check after the switch then answers
            // malformed.
            if (r.fields.failed() || r.fields.remaining() != 0) break;
            if (purse) {
                // An offer takes four entries, so index 1 starts at entry 4: kind 3 and price 100,
                // paid in gold. Index 0 costs 30 of the arena currency.
                const std::int32_t kind = kArenaOffers[static_cast<std::size_t>(4 * index)];
                const std::int32_t price = kArenaOffers[static_cast<std::size_t>(4 * index + 1)];
                if (kind == kGoldKind) {
                    if (!purse->chargeGold(price)) return beginReply(r, kShortOfGold).bytes();
                } else {
                    if (a.currency < price) return beginReply(r, kShortOfCurrency).bytes();
                    a.currency -= price;
                }
            }
            // Stored as index plus one, since 0 means that nothing is bought.
            a.buyAdd = index + 1;
            game::sc_YaMenBUY_FIGHT_ADD reply;
            reply.yamenFightInfo = fightInfoOf(a);
            game::wire::writeFields(b, reply);
            break;
        }
        case 5: {  // rank
            game::sc_YaMenGET_TOP_RANK reply;
            reply.list = {opponent.front(), player(3, 5'000'000'456, "通判王五", 4, 301), self};
            // Has to match the own player's place in the list above, counted from 1.
            reply.mySort = 3;
            reply.myInfo = self;
            put(b, reply, cross);
            break;
        }
        case 6: {  // server log
            game::sc_YaMenGET_SERVER_LOG reply;
            reply.lastTargetId = kOpponentId;
            reply.lastTargetServerId = kOpponentServer;
            reply.lastTargetName = "知府李四";
            reply.serverLog = {
                fightLog(kOpponentId, "知府李四", 1102, true, 3, nowMs - 3'600'000, 6, 1),
                fightLog(5'000'000'456, "通判王五", 1103, false, 1, nowMs - 90'000'000, -1, 3)};
            put(b, reply, cross);
            break;
        }
        case 7: {  // own logs
            game::sc_YaMenGET_MY_Player_LOG reply;
            reply.fangshouLog = {fightLog(kOpponentId, "知府李四", 1102, false, 2, nowMs - 7'200'000, 0, 1)};
            // The two entries are 25 hours and a little over 31 days old.
            reply.jingdiLog = {
                fightLog(5'000'000'456, "通判王五", 1103, true, 3, nowMs - 90'000'000, -2, 2),
                fightLog(kOpponentId, "知府李四", 1102, false, 1, nowMs - 2'700'000'000LL, -1, 1)};
            put(b, reply, cross);
            break;
        }
        case 8: {  // pursuit lookup
            game::sc_YaMenGET_TARGET_YAMEN reply;
            reply.serverId = 1;
            // The own server's request names only a player, so the server stays 1; the
            // cross-server one brings its server id first. The card echoes the id asked for, and
            // the rest of it is the same for each target except the rank, which is -1 across
            // servers.
            if (cross) {
                reply.serverId = r.fields.ReadInt();
                reply.id = r.fields.ReadLong();
            } else {
                reply.id = game::wire::read<game::cs_YaMenGET_TARGET_YAMEN_fields>(r.fields).targetPid;
            }
            reply.name = "巡按赵六";
            reply.head = "head_3";
            reply.level = 6;
            reply.vipLv = 5;
            reply.power = 8'800'000'000;
            reply.newFashionSid = 0;
            reply.allPalaceSid = "";
            reply.yamenRank = cross ? -1 : 12;
            reply.yamenScore = 410;
            reply.menkeCount = 25;
            put(b, reply, cross);
            break;
        }
        case 9: {  // one-key arrest
            if (a.missionType == 0) return beginReply(r, result::kNotStarted).bytes();
            game::sc_YaMenONE_KEY_FIGHT reply;
            reply.win = true;
            // All defenders still standing count as beaten at once, with 2 of each gain per
            // defender. After one won fight 2 are left, which gives 4 score, 4 currency and 4 book
            // experience.
            reply.winCount = a.standing;
            reply.totalAddScore = 2 * a.standing;
            reply.totalAddYamenCurrency = 2 * a.standing;
            reply.totalAddBookExp = 2 * a.standing;
            reply.winCountAward = {20, 0, 8, 0, 0, 0};
            game::wire::writeFields(b, reply);
            a.score += reply.totalAddScore;
            a.currency += reply.totalAddYamenCurrency;
            gainBookExp(reply.totalAddBookExp);
            a.missionType = 0;
            // Cleared only after the gains were worked out from it.
            a.standing = 0;
            a.cdEndMs = nowMs + 2000;
            break;
        }
        case 10: {  // extra mission, for one item
            // Leftover bytes are caught before the item is charged, so a malformed request costs
            // nothing.
            if (r.fields.remaining() != 0) break;
            // The day's limit and the item apply only when a purse is given; without one the
            // mission is simply added. The limit is tested first, so no item is spent on a refused
            // request.
            if (purse && a.itemCount >= extraMissions) return beginReply(r, kNoMoreExtraMissions).bytes();
            if (purse && !purse->chargeItem(kExtraMissionItem, 1))
                return beginReply(r, kShortOfItems).bytes();
            ++a.itemCount;  // the extra missions used
            ++a.surplus;
            game::sc_YaMenAddArrestMissionCount reply;
            reply.surplusArrestMissionCount = a.surplus;
            reply.arrestMissionItemCount = a.itemCount;
            game::wire::writeFields(b, reply);
            break;
        }
        case 11: {  // clear the cooldown: gold for every started minute left
            if (r.fields.remaining() != 0) break;
            const std::vector<std::int64_t> rate = globalInts(globals::kArenaRestGoldPerMinute);
            // Started minutes count in full: 61 seconds left make 2 minutes, and a rest already
            // over makes 0 and costs nothing. A missing rate also gives a price of 0.
            const std::int64_t cost = (cdLeft() + 59) / 60 * (rate.empty() ? 0 : rate[0]);
            if (purse && !purse->chargeGold(cost)) return beginReply(r, kShortOfGold).bytes();
            // Set to now and not to a negative value, which the state command would take for a
            // first visit and answer with a new rest.
            a.cdEndMs = nowMs;
            break;
        }
        default:
            return std::nullopt;
    }
    // Shared end of the cases that break. It drops the reply built so far when the request was too
    // short or not read to its end, so a case has to consume all the fields its request carries.
    if (r.fields.failed() || r.fields.remaining() != 0) {
        logError("arena request " + std::to_string(r.block) + "/" + std::to_string(r.command) +
                 " is malformed");
        return beginReply(r, result::kMalformed).bytes();
    }
    return b.bytes();
}

}  // namespace sandbox
