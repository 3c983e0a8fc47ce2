/*
 * Plays the arenas of blocks 7700, 2600 and 3100 with one set of commands, each block keeping its
 * own Arena per account. A mission (2) sets the opponent's three defenders up, fights (3) follow a
 * fixed script until none stands or a fight is lost, and a short cooldown then holds back the next
 * mission. The reply is written into one buffer while the state changes, and most commands share
 * the fight info, offers and defenders blocks. Ranks, logs and the pursuit lookup are made up of
 * fixed people.
 */
#include "YamenReplies.h"

#include "GlobalTable.h"
#include "SandboxLog.h"

#include <algorithm>
#include <array>
#include <vector>

namespace sandbox {

namespace {

// Beyond 32 bits, as player ids are written as longs.
constexpr std::int64_t kOpponentId = 5'000'000'123;
constexpr std::int32_t kOpponentServer = 7;
constexpr std::int32_t kDefenders[3] = {1101, 1102, 1103};
// The own and cross-server arenas' three offers: price kind (11 arena currency, 3 gold), price,
// bonus kind, bonus.
constexpr std::array<std::int32_t, 12> kArenaOffers{11, 30, 1, 2000, 3, 100, 2, 2500, 3, 300, 3, 5000};
// The offer kind charged to the purse; any other kind is paid from the arena's own currency.
constexpr std::int32_t kGoldKind = 3;

// The scripts of a normal chain's three fights, then the one of a lost fight.
constexpr const char* kWon =
    "atkLife=6000000000;defLife=900;isSelf=true;isCrit=false;hurt=500;isSelf=false;isCrit=false;hurt=300;"
    "isSelf=true;isCrit=false;hurt=450;isWin=1;defMenkeCount=2";
// Picks up the own life where kWon left it: 6000000000 - 300 = 5999999700. The two hits of 800 and
// 900 exceed the defender's 1200.
constexpr const char* kCritical =
    "atkLife=5999999700;defLife=1200;isSelf=true;isCrit=true;hurt=800;isSelf=false;isCrit=true;hurt=700;"
    "isSelf=true;isCrit=true;hurt=900;isWin=1;defMenkeCount=1";
// Follows on from the 700 lost in the second fight: 5999999700 - 700 = 5999999000.
constexpr const char* kThirdWin =
    "atkLife=5999999000;defLife=700;isSelf=true;isCrit=false;hurt=700;isWin=1;defMenkeCount=0";
// The one blow of 3200 exceeds the own life of 3000, and all three defenders remain.
constexpr const char* kLost =
    "atkLife=3000;defLife=5000;isSelf=true;isCrit=false;hurt=400;isSelf=false;isCrit=true;hurt=3200;"
    "isWin=0;defMenkeCount=3";

// The elimination contest's fights: the same chain between retainers of other servers, whose
// lives run into the billions on both sides; the own retainer's life follows the fight info's
// (1000 lost a fight).
constexpr const char* kContestWon =
    "atkLife=6000000000;defLife=4200000000;isSelf=true;isCrit=false;hurt=2500000000;isSelf=false;"
    "isCrit=false;hurt=1000;isSelf=true;isCrit=false;hurt=2500000000;isWin=1;defMenkeCount=2";
constexpr const char* kContestCritical =
    "atkLife=5999999000;defLife=5100000000;isSelf=true;isCrit=true;hurt=3000000000;isSelf=false;"
    "isCrit=true;hurt=1000;isSelf=true;isCrit=true;hurt=3000000000;isWin=1;defMenkeCount=1";
constexpr const char* kContestThirdWin =
    "atkLife=5999998000;defLife=3300000000;isSelf=false;isCrit=false;hurt=1000;isSelf=true;"
    "isCrit=false;hurt=3300000000;isWin=1;defMenkeCount=0";
// The blow equals the whole own life of 6000000000, while the defender keeps 6000000000 of its
// 8000000000.
constexpr const char* kContestLost =
    "atkLife=6000000000;defLife=8000000000;isSelf=true;isCrit=false;hurt=2000000000;isSelf=false;"
    "isCrit=true;hurt=6000000000;isWin=0;defMenkeCount=3";

// The scripts one arena plays from; chain is indexed by the number of fights already done in the
// mission.
struct Scripts {
    const char* chain[3];  // a normal mission's fights in turn
    const char* lost;
};
constexpr Scripts kArenaScripts{{kWon, kCritical, kThirdWin}, kLost};
constexpr Scripts kContestScripts{{kContestWon, kContestCritical, kContestThirdWin}, kContestLost};

// A list goes out as a short count and then its ints, so an empty list is just a 0.
void ints(host::ByteBuffer& b, std::initializer_list<std::int32_t> values) {
    b.WriteShort(static_cast<std::int16_t>(values.size()));
    for (std::int32_t v : values) b.WriteInt(v);
}

// The cross-server arenas put the server and a second number, ten times the server, ahead of the
// same fields.
void player(host::ByteBuffer& b, bool cross, std::int32_t server, std::int64_t id, const char* name,
            std::int32_t level, std::int32_t score) {
    if (cross) {
        b.WriteInt(server);
        b.WriteInt(server * 10);
    }
    b.WriteLong(id);
    b.WriteUTF(name);
    b.WriteInt(level);
    b.WriteInt(score);
}

// One log entry, with the sandbox's own role as the fixed other side. The cross-server prefix
// names kOpponentServer for each attacker passed in.
void fightLog(host::ByteBuffer& b, bool cross, std::int64_t attacker, const char* name, std::int32_t menke,
              bool killAll, std::int32_t kills, std::int64_t timeMs, std::int32_t change,
              std::int32_t missionType) {
    if (cross) {
        b.WriteInt(kOpponentServer);
        b.WriteInt(kOpponentServer * 10);
    }
    b.WriteLong(attacker);
    b.WriteUTF(name);
    b.WriteInt(318);
    b.WriteInt(0);
    b.WriteInt(5);
    b.WriteLong(12'345'678'901);
    b.WriteInt(menke);
    b.WriteBoolean(killAll);
    b.WriteInt(kills);
    b.WriteLong(timeMs);
    b.WriteInt(change);
    b.WriteLong(100001);
    b.WriteUTF("沙盒官员");
    b.WriteInt(missionType);
}

}  // namespace

// The block that the state, mission, fight and purchase replies have in common. It reads the Arena
// as it stands, so callers change the state before writing it, or afterwards where the client
// should still see the old one.
void YamenReplies::writeFightInfo(host::ByteBuffer& b, const Arena& a) {
    // The score rises by 2 a win: 260 at the start of a mission, 266 after three.
    for (std::int32_t v : {260 + 2 * a.winCount, a.menKeSid, 1800, a.winCount}) b.WriteInt(v);
    b.WriteLong(kMaxLife);
    // Each fight costs 1000 life and lifeAdd gives some back, but not beyond kMaxLife: after two
    // fights without it, 2000 are gone.
    b.WriteLong(std::min(kMaxLife, kMaxLife - 1000 * a.fights + a.lifeAdd));
    // Outside a mission the total and the standing defenders both go out as 0, whatever standing
    // holds.
    for (std::int32_t v : {1500 + a.fightAddBonus, 2500 + a.skillAddBonus, a.currency, a.buyAdd,
                           a.missionType ? 3 : 0, a.missionType ? a.standing : 0})
        b.WriteInt(v);
    b.WriteByte(a.missionType);
    if (a.missionType)
        ints(b, {a.menKeSid});
    else
        ints(b, {});
}

// One extra mission for every full five guests of kArenaLevel or higher: 14 such guests give 2.
std::int32_t YamenReplies::extraMissionsOf(const std::vector<Guest>& guests) {
    const auto atLevel =
        std::count_if(guests.begin(), guests.end(), [](const Guest& g) { return g.level >= kArenaLevel; });
    return static_cast<std::int32_t>(atLevel / 5);
}

// Without a purse nothing is charged and the limit on extra missions is not applied; without a
// caged check no retainer is refused. Nothing is returned for a command outside 1 .. 11.
std::optional<Bytes> YamenReplies::answer(const std::string& accountId, std::int64_t nowMs, Request& r,
                                          Purse* purse, std::int32_t extraMissions,
                                          const CagedCheck& caged) {
    const bool cross = r.block != 7700;
    // Creates the account's state on first use, separately for each block, so a mission in one
    // arena does not touch the others.
    Arena& a = arenas_[r.block == 7700 ? 0 : r.block == 2600 ? 1 : 2][accountId];
    // The extra missions are a day's: a new day of the world's clock starts them from none.
    const std::int64_t today = nowMs / 86'400'000;
    // Days are whole multiples of 86,400,000 ms of nowMs. A negative a.day marks a state not yet
    // used, whose itemCount is kept; surplus is not reset by a new day.
    if (a.day != today) {
        if (a.day >= 0) a.itemCount = 0;
        a.day = today;
    }
    // Comes ahead of the command's own fields in every request of this block, so it has to be read
    // before the switch.
    if (r.block == 2600) r.fields.ReadLong();  // the activity's database id
    const auto fightInfo = [&](host::ByteBuffer& b) { writeFightInfo(b, a); };
    const auto offers = [&](host::ByteBuffer& b) {
        if (r.block == 3100) {
            b.WriteShort(static_cast<std::int16_t>(kContestOffers.size()));
            for (std::int32_t v : kContestOffers) b.WriteInt(v);
        } else {
            b.WriteShort(static_cast<std::int16_t>(kArenaOffers.size()));
            for (std::int32_t v : kArenaOffers) b.WriteInt(v);
        }
    };
    const auto opponent = [&](host::ByteBuffer& b) {
        b.WriteShort(1);
        player(b, cross, kOpponentServer, kOpponentId, "知府李四", 5, 318);
    };
    // The defenders fall from the front: with 2 standing the loop starts at i = 1 and writes 1102
    // and 1103. The clamp keeps the index inside kDefenders.
    const auto defenders = [&](host::ByteBuffer& b) {
        const int standing = std::clamp(a.standing, 0, 3);
        b.WriteShort(static_cast<std::int16_t>(standing));
        for (int i = 3 - standing; i < 3; ++i)
            for (std::int32_t v : {kDefenders[i], 80 + i, 2200, 4321 + i}) b.WriteInt(v);
    };
    // Whole seconds, rounded up, so 1 ms left still counts as 1 and the client sees 0 only when
    // the rest is over.
    const auto cdLeft = [&] {
        return static_cast<std::int32_t>(std::max<std::int64_t>(0, (a.cdEndMs - nowMs + 999) / 1000));
    };

    // Begun as a success; a refusal returns a new reply instead, dropping whatever was written
    // here.
    host::ByteBuffer b = beginReply(r, result::kOk);
    switch (r.command) {
        case 1:  // state
            // A negative end means no cooldown was ever set; the first look at the arena starts
            // one of two seconds, later ones leave it running.
            if (a.cdEndMs < 0) a.cdEndMs = nowMs + 2000;
            b.WriteInt(cdLeft());
            b.WriteInt(a.surplus);
            b.WriteInt(a.itemCount);
            fightInfo(b);
            offers(b);
            opponent(b);
            defenders(b);
            break;
        case 2: {  // mission
            const std::int8_t type = r.fields.ReadByte();
            if (cross) r.fields.ReadInt();
            r.fields.ReadLong();
            const std::int32_t sid = r.fields.ReadInt();
            if (r.fields.failed() || type < 1 || type > 4) return beginReply(r, result::kMalformed).bytes();
            if (cdLeft() > 0) return beginReply(r, result::kResting).bytes();
            if (r.fields.remaining() != 0) break;  // refused as malformed, nothing started
            // A sid of 0 names no retainer and skips the check.
            if (sid != 0 && caged && caged(sid)) return beginReply(r, kInExile).bytes();
            // A pursuit takes a pursuit token, a revenge or a challenge a revenge token.
            if (purse && type != 1 && !purse->chargeItem(type == 3 ? kPursuitToken : kRevengeToken, 1))
                return beginReply(r, kShortOfItems).bytes();
            a.missionType = type;
            // A normal mission is fought by retainer 1101 whatever the request names; the other
            // types use the named one, or 1101 for 0.
            a.menKeSid = type == 1 ? 1101 : (sid ? sid : 1101);
            a.winCount = 0;
            a.standing = 3;
            // Counts for both the life shown and the script played, so each mission starts at full
            // life with the first script.
            a.fights = 0;
            a.buyAdd = 0;
            a.lifeAdd = 0;
            a.fightAddBonus = a.skillAddBonus = 0;
            // Only normal missions use up the surplus; the other types are paid for with their
            // token.
            if (type == 1) --a.surplus;
            // Counts missions started in block 7700 alone.
            if (r.block == 7700) ++missions_[accountId];
            fightInfo(b);
            offers(b);
            opponent(b);
            defenders(b);
            break;
        }
        case 3: {  // one fight
            r.fields.ReadInt();
            if (a.missionType == 0) return beginReply(r, result::kNotStarted).bytes();
            // A normal mission wins its three fights in turn; types 2 to 4 lose their first fight
            // and end there.
            const bool lose = a.missionType != 1;
            const Scripts& scripts = r.block == 3100 ? kContestScripts : kArenaScripts;
            // Read before fights goes up, so the first fight plays chain[0]; the clamp holds the
            // index within the three scripts.
            const char* script = lose ? scripts.lost : scripts.chain[std::clamp(a.fights, 0, 2)];
            ++a.fights;
            if (!lose) {
                ++a.winCount;
                --a.standing;
            }
            const bool end = lose || a.standing <= 0;
            b.WriteBoolean(end);
            b.WriteUTF(script);
            b.WriteInt(end ? 600 : 0);
            // A bought offer lasts one fight: clearing buyAdd allows another purchase before the
            // next one.
            a.buyAdd = 0;
            a.fightAddBonus = a.skillAddBonus = 0;
            fightInfo(b);
            offers(b);
            for (std::int32_t v : {20, 0, 12}) b.WriteInt(v);
            defenders(b);
            // Ended only after fightInfo has been written, because that leaves out the mission's
            // numbers once missionType is 0.
            if (end) {
                a.missionType = 0;
                a.cdEndMs = nowMs + 2000;
            }
            break;
        }
        case 4: {  // buy an offer
            const std::int8_t index = r.fields.ReadByte();
            if (index < 0 || index > 2) return beginReply(r, result::kMalformed).bytes();
            // One offer between fights; the next fight clears the mark.
            if (a.buyAdd != 0) return beginReply(r, result::kClaimedAlready).bytes();
            // Leaves before anything is charged; the check after the switch turns it into a
            // malformed reply.
            if (r.fields.failed() || r.fields.remaining() != 0) break;
            if (purse) {
                // An offer takes four ints, kind and price first: index 1 reads elements 4 and 5,
                // 100 gold, and index 0 is 30 of the currency.
                const std::int32_t kind = kArenaOffers[static_cast<std::size_t>(4 * index)];
                const std::int32_t price = kArenaOffers[static_cast<std::size_t>(4 * index + 1)];
                if (kind == kGoldKind) {
                    if (!purse->chargeGold(price)) return beginReply(r, kShortOfGold).bytes();
                } else {
                    if (a.currency < price) return beginReply(r, kShortOfCurrency).bytes();
                    a.currency -= price;
                }
            }
            // Stored one higher than the index so that 0 can mean nothing bought.
            a.buyAdd = index + 1;
            fightInfo(b);
            break;
        }
        // Three ranked players, then the own rank 3 and the own row again, which has to match the
        // third.
        case 5:  // rank
            b.WriteShort(3);
            player(b, cross, kOpponentServer, kOpponentId, "知府李四", 5, 318);
            player(b, cross, 3, 5'000'000'456, "通判王五", 4, 301);
            player(b, cross, 1, 100001, "沙盒官员", 1, 260);
            b.WriteInt(3);
            player(b, cross, 1, 100001, "沙盒官员", 1, 260);
            break;
        case 6:  // server log
            b.WriteLong(kOpponentId);
            if (cross) b.WriteInt(kOpponentServer);
            b.WriteUTF("知府李四");
            // The count must equal the fightLog calls that follow, or the client reads the rest
            // out of step.
            b.WriteShort(2);
            fightLog(b, cross, kOpponentId, "知府李四", 1102, true, 3, nowMs - 3'600'000, 6, 1);
            fightLog(b, cross, 5'000'000'456, "通判王五", 1103, false, 1, nowMs - 90'000'000, -1, 3);
            break;
        // Two lists, each with its own count: one entry, then two.
        case 7:  // own logs
            b.WriteShort(1);
            fightLog(b, cross, kOpponentId, "知府李四", 1102, false, 2, nowMs - 7'200'000, 0, 1);
            b.WriteShort(2);
            fightLog(b, cross, 5'000'000'456, "通判王五", 1103, true, 3, nowMs - 90'000'000, -2, 2);
            // 2,700,000,000 ms is 31.25 days, more than a signed 32-bit number holds.
            fightLog(b, cross, kOpponentId, "知府李四", 1102, false, 1, nowMs - 2'700'000'000LL, -1, 1);
            break;
        // The server and id asked for are sent back, and the person found is the same for each id.
        case 8: {  // pursuit lookup
            std::int32_t server = 1;
            if (cross) server = r.fields.ReadInt();
            const std::int64_t id = r.fields.ReadLong();
            if (cross) b.WriteInt(server);
            b.WriteLong(id);
            b.WriteUTF("巡按赵六");
            b.WriteUTF("head_3");
            b.WriteInt(6);
            b.WriteInt(5);
            b.WriteLong(8'800'000'000);
            b.WriteInt(0);
            b.WriteUTF("");
            b.WriteInt(cross ? -1 : 12);
            b.WriteInt(410);
            b.WriteInt(25);
            break;
        }
        case 9:  // one-key arrest
            if (a.missionType == 0) return beginReply(r, result::kNotStarted).bytes();
            b.WriteBoolean(true);
            // Written before standing is cleared below: with 3 defenders left the reply carries 3
            // and then 6 three times.
            b.WriteInt(a.standing);
            b.WriteInt(2 * a.standing);
            b.WriteInt(2 * a.standing);
            b.WriteInt(2 * a.standing);
            ints(b, {20, 0, 8, 0, 0, 0});
            a.missionType = 0;
            a.standing = 0;
            a.cdEndMs = nowMs + 2000;
            break;
        case 10:  // extra mission, for one item
            if (r.fields.remaining() != 0) break;
            // Tested before the item is charged, so a player at the day's limit keeps it.
            if (purse && a.itemCount >= extraMissions) return beginReply(r, kNoMoreExtraMissions).bytes();
            if (purse && !purse->chargeItem(kExtraMissionItem, 1))
                return beginReply(r, kShortOfItems).bytes();
            ++a.itemCount;  // the extra missions used
            ++a.surplus;
            b.WriteInt(a.surplus);
            b.WriteInt(a.itemCount);
            break;
        case 11: {  // clear the cooldown: gold for every started minute left
            if (r.fields.remaining() != 0) break;
            const std::vector<std::int64_t> rate = globalInts(globals::kArenaRestGoldPerMinute);
            // 1 to 60 seconds left cost one minute, 61 cost two, and (0 + 59) / 60 is 0, so an
            // ended cooldown is free. A missing rate also makes it free.
            const std::int64_t cost = (cdLeft() + 59) / 60 * (rate.empty() ? 0 : rate[0]);
            if (purse && !purse->chargeGold(cost)) return beginReply(r, kShortOfGold).bytes();
            // Set to now rather than to a negative value, which the state command would take as
            // never set and answer with a new cooldown.
            a.cdEndMs = nowMs;
            break;
        }
        default:
            return std::nullopt;
    }
    // The common end of every command that breaks: a failed read or leftover bytes discard the
    // reply built so far. The early breaks above count on it for their refusal.
    if (r.fields.failed() || r.fields.remaining() != 0) {
        logError("arena request " + std::to_string(r.block) + "/" + std::to_string(r.command) +
                 " is malformed");
        return beginReply(r, result::kMalformed).bytes();
    }
    return b.bytes();
}

}  // namespace sandbox
