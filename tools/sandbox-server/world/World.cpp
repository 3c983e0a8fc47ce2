/*
 * Takes the bytes of one client request, routes them by block and command to the object that keeps
 * that part of the game, and gives back a reply with the pushes that go with it. The session's
 * account id is the key that ties the stores together: accounts, estates, bags, retainers and the
 * rest are looked up by it for each request. The account check or a reconnect puts the id into the
 * session, and a login, a role creation or a reconnect marks it logged in. Money, gold and items
 * move through a Purse built over the stored values, which notes its pushes in the list it is
 * given. The grant and set methods change the same state outside a request and hand their pushes
 * to the caller. Most times are milliseconds, divided by 1000 where a callee wants seconds.
 */
#include "World.h"

#include "ActivityChatReplies.h"
#include "NoticeReplies.h"
#include "ProfileReplies.h"
#include "MenkeReplies.h"
#include "EventReplies.h"
#include "CareerReplies.h"
#include "DirectBuyReplies.h"
#include "ItemReplies.h"
#include "ContestReplies.h"
#include "SchoolReplies.h"
#include "Purse.h"
#include "Records.h"
#include "SandboxLog.h"

#include "client/message/item/itemMsgs.h"
#include "client/message/login/loginMsgs.h"
#include "client/message/message_heart.h"
#include "client/message/player/playerMsgs.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <utility>

namespace sandbox {

namespace {

// Wall-clock milliseconds. It is passed as a function rather than read directly, so a world built
// with another clock can run at a chosen time.
std::int64_t systemNowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The twelve fields of the account check, which the reconnect repeats. Only the ones the
// sandbox uses are kept; the token is read and dropped.
struct ChannelLogin {
    std::int32_t serverId = 0;
    std::string accountId;
    std::string channelCode;
    std::string version;
};

// Moves the kept strings out of the decoded record. It does not report a short or overlong
// request: both callers must test complete(r.fields) before they use what it returns.
ChannelLogin readChannelLogin(host::ByteBuffer& b) {
    game::CerifyFields f = game::wire::read<game::CerifyFields>(b);
    // sdkToken: never kept, never logged
    return ChannelLogin{f.serverId, std::move(f.sdkId), std::move(f.channelCode), std::move(f.version)};
}

// Counted in bytes, as std::string::size does, not in characters: a name whose characters take
// three UTF-8 bytes each fits 12 of them.
constexpr std::size_t kMaxNameBytes = 36;

// The direct purchases' acts on the household, by the confidantes' and the children's rules.
const HouseholdCare& householdCare() {
    // Built on the first call and shared afterwards. The lambdas capture nothing and get the role
    // as an argument, so one table serves each account. They are matched to the members of
    // HouseholdCare by position: seeding, the young child test, energy, then vitality. Reordering
    // the members there means reordering them here.
    static const HouseholdCare care{
        [](Role& role, std::int64_t nowMs) {
            seedConfidantes(role.confidantes, role.id, nowMs);
            seedChildren(role.children, role.id, nowMs);
        },
        [](Role& role, std::int64_t childId, std::int64_t nowMs) {
            return hasYoungChild(role.children, role.confidantes, childId, nowMs);
        },
        [](Role& role, std::int32_t pills, std::int64_t nowMs) {
            restoreEnergy(role.confidantes, pills, nowMs);
        },
        [](Role& role, std::int64_t childId, std::int32_t pills, std::int64_t nowMs) {
            restoreVitality(role.children, role.confidantes, childId, pills, nowMs);
        },
    };
    return care;
}

}  // namespace

// The plain world runs on the wall clock; the constructor it delegates to takes any clock
// function.
World::World() : World(systemNowMs) {}

// False when the account is unknown or has no role yet. The level is held in two places, the role
// and the estate, and both must be written together, as createRole also does; otherwise the player
// card and the palace, which read the estate's, would show another level than the role's.
bool World::setLevel(const std::string& accountId, std::int32_t level) {
    auto it = accounts_.find(accountId);
    if (it == accounts_.end() || !it->second.role) return false;
    it->second.role->level = level;
    estate_.of(accountId).level = level;  // the player record takes the level from there
    return true;
}

// The result points at the stored estate, not at a copy, so the caller sees the new grade along
// with the current values of the rest. Null means that there is no such role and nothing was
// changed.
const EstateState* World::setGrade(const std::string& accountId, std::int32_t grade) {
    auto it = accounts_.find(accountId);
    if (it == accounts_.end() || !it->second.role) return nullptr;
    EstateState& e = estate_.of(accountId);
    e.grade = grade;
    return &e;
}

// Tries three sources in a fixed order and gives the first push that one of them makes for the
// kind: the alliance boss, the hero hall, then the alliance itself. The hero hall's push is made
// from the kind alone, so the membership test has to be made here; an account without an alliance
// goes on to the last source.
std::optional<Bytes> World::alliancePush(const std::string& accountId, const std::string& kind) {
    auto it = accounts_.find(accountId);
    if (it == accounts_.end() || !it->second.role) return std::nullopt;
    if (std::optional<Bytes> boss = allianceBoss_.push(alliance_, accountId, kind, nowMs())) return boss;
    if (std::optional<Bytes> hall = HeroHallReplies::push(kind); hall && alliance_.own(accountId))
        return hall;
    return alliance_.push(accountId, *it->second.role, kind, nowMs());
}

// The entry point for a request: lets answerRequest do the work, then adds the pushes that follow
// from its effects, whichever handler caused them. Handlers therefore need not check level prizes
// or the main task themselves. This part also runs after a refused or silent request, as long as
// the session's account has a role.
Outcome World::handle(SessionState& session, const Bytes& body) {
    Outcome out = answerRequest(session, body);
    // The prizes of the levels the request's political achievement reached, after its level push
    // and before its reply, whichever road gave the achievement.
    if (roleOf(session.accountId)) {
        // The role is looked up after the answer, not before, because the request itself may have
        // created it or tied the session to an account.
        EstateState& estate = estate_.of(session.accountId);
        if (!estate.prizesDue.empty()) {
            // The purse writes to the same list the level push is already in, which is what puts
            // the prizes behind it.
            Purse purse = purseOf(session.accountId, out.pushes);
            EstateReplies::payLevelPrizes(estate, purse, out.pushes);
        }
        // The main task moved by what the request did (a stage win, a retainer's level-up).
        if (std::optional<Bytes> task = tasks_.mainProgressPush(session.accountId, retainerLevelOf(session.accountId),
                                                                guanqia_.of(session.accountId).wins))
            out.pushes.push_back(std::move(*task));
    }
    return out;
}

// Finds who answers a request. The tests run from top to bottom and the first match wins, either
// by filling out.reply and returning, or by setting handler, which turns off the later tests that
// begin with !handler and is called at the end. A new test must therefore stand before any broader
// one that would also take its requests. An Outcome without a reply means that nothing is
// answered: the header was cut short or the block is silenced.
Outcome World::answerRequest(SessionState& session, const Bytes& body) {
    Outcome out;
    std::optional<Request> parsed = parseRequest(body);
    if (!parsed) {
        logError("request of " + std::to_string(body.size()) + " bytes is cut short in its header; dropped");
        return out;
    }
    Request& r = *parsed;
    // Counted as soon as the header can be read, so silenced blocks and requests refused below
    // show in statsText too. A block seen for the first time starts from 0.
    ++received_[r.block];
    logInfo("recv block=" + std::to_string(r.block) + " cmd=" + std::to_string(r.command) +
            " uid=" + std::to_string(r.uniqueId));
    // The header carries the block id twice. When the two differ the fields after it can't be
    // relied on, so the request is refused before any handler reads them.
    if (r.blockAgain != r.block) {
        logError("request block ids differ (" + std::to_string(r.block) + ", " +
                 std::to_string(r.blockAgain) + "); answered as malformed");
        out.reply = beginReply(r, result::kMalformed).bytes();
        return out;
    }
    // Tested before the routing, so a silenced request is not carried out at all, rather than
    // carried out without an answer.
    if (isSilent(r.block)) {
        logInfo("block " + std::to_string(r.block) + " is silent; no answer");
        return out;
    }

    // Stays null until a member function is chosen. The session requests, blocks 1000 to 1005, are
    // taken here for command 0 alone; another command of those blocks goes on to the tests below.
    Handler handler = nullptr;
    if (r.command == 0) {
        switch (r.block) {
            case 1000:
                handler = &World::cerify;
                break;
            case 1001:
                handler = &World::login;
                break;
            case 1002:
                handler = &World::createRole;
                break;
            case 1003:
                handler = &World::heart;
                break;
            case 1004:
                handler = &World::exit;
                break;
            case 1005:
                handler = &World::reconnect;
                break;
            default:
                break;
        }
    }
    if (r.block == 7600 && r.command == 6) handler = &World::setClientStates;
    if (r.block == 4000 && r.command == 5) handler = &World::renameRole;
    if (r.block == 7600 && r.command == 1) handler = &World::playerCard;
    if (r.block == 7600 && r.command == 2) handler = &World::rewardCode;
    // This test and the three after it, for the activity chat, the mail and the chat, don't look
    // at handler: a request that one of them serves is answered there even if a member function
    // was picked above.
    if (CampChatReplies::serves(r)) {
        const Role* role = roleOf(session.accountId);
        // Player 0 with an empty name stands for a session without a role, here and in the calls
        // below that pass an id and a name.
        const std::int64_t id = role ? role->id : 0;
        out.reply = campChat_.answer(id, role ? role->name : "", campWar_.campOf(id), r, nowMs(), out.pushes);
        return out;
    }
    if (ActivityChatReplies::serves(r)) {
        out.reply = ActivityChatReplies::answer(r);
        return out;
    }
    if (MailReplies::serves(r)) {
        const Role* role = roleOf(session.accountId);
        Purse purse = purseOf(session.accountId, out.pushes);
        out.reply = mail_.answer(session.accountId, role ? role->id : 0, r, purse);
        return out;
    }
    if (ChatReplies::serves(r)) {
        const Role* role = roleOf(session.accountId);
        Purse purse = purseOf(session.accountId, out.pushes);
        OwnRanking own;
        // The totals are worked out for block 1400 alone, because promotionTotals walks the
        // retainers, the confidantes and the marriages and seeds the household on the way. Other
        // chat requests, and sessions without a role, pass the default standing.
        if (role && r.block == 1400) {
            const PromotionTotals totals = promotionTotals(session.accountId);
            own = {totals.power, guanqia_.waveOf(session.accountId), totals.wifeIntimacy,
                   estate_.of(session.accountId).grade};
        }
        out.reply = chat_.answer(session.accountId, role ? role->id : 0, role ? role->name : "", r, nowMs(),
                                 out.pushes, purse, estate_.of(session.accountId), own);
        return out;
    }
    // Brings the alliance's view of the player up to date with the level and the total power
    // before a request of this block is answered. It gives no reply itself; the request goes on to
    // the tests below.
    if (r.block == 8100) {
        if (const Role* role = roleOf(session.accountId))
            alliance_.followPlayer(session.accountId, *role, estate_.of(session.accountId).level,
                                   menke_.powersOf(session.accountId).total());
    }
    if (!handler && HeroHallReplies::serves(r)) {
        // Without a logged-in role this block does not refuse the request but lets it fall
        // through, so a later test or the fixed replies may still answer it. The alliance boss and
        // the alliance below work the same way.
        auto it = accounts_.find(session.accountId);
        if (session.loggedIn && it != accounts_.end() && it->second.role) {
            Purse purse = purseOf(session.accountId, out.pushes);
            // The lambda keeps its own copy of the account id but holds out by reference, so it
            // may be called during this answer and must not be kept beyond it.
            const std::string account = session.accountId;
            // A bond's share is the retainer's: credited where his attributes are kept.
            const HeroHallReplies::BondBonus bonds = [&, account](std::int32_t sid, const auto& bonus) {
                menke_.setBondBonus(account, sid, bonus, out.pushes);
            };
            out.reply = heroHall_.answer(alliance_, session.accountId, *it->second.role,
                                         menke_.guestsOf(session.accountId), r, nowMs(), purse,
                                         out.pushes, out.pushesAfter, bonds);
            return out;
        }
    }
    if (!handler && AllianceBossReplies::serves(r)) {
        auto it = accounts_.find(session.accountId);
        if (session.loggedIn && it != accounts_.end() && it->second.role) {
            Purse purse = purseOf(session.accountId, out.pushes);
            out.reply = allianceBoss_.answer(alliance_, session.accountId, *it->second.role,
                                             menke_.guestsOf(session.accountId), r, nowMs(), purse,
                                             out.pushes, out.pushesAfter, cagedOf(session.accountId));
            return out;
        }
    }
    if (!handler && AllianceReplies::serves(r)) {
        auto it = accounts_.find(session.accountId);
        if (session.loggedIn && it != accounts_.end() && it->second.role) {
            Purse purse = purseOf(session.accountId, out.pushes);
            out.reply = alliance_.answer(session.accountId, *it->second.role, r, nowMs(), out.pushes,
                                         out.pushesAfter, purse);
            return out;
        }
    }
    if (!handler && AllianceWarReplies::serves(r)) {
        auto it = accounts_.find(session.accountId);
        const Role* role = roleOf(session.accountId);
        Alliance* a = alliance_.own(session.accountId);
        // Dereferencing the iterator here rests on the test of role: roleOf makes the same lookup,
        // so a non-null role means that the account was found and has one.
        const AllianceMember* me = a && role ? alliance_.self(*a, *it->second.role) : nullptr;
        Purse purse = purseOf(session.accountId, out.pushes);
        // The conditionals cover three cases. Without an alliance the call gets id 0, an empty
        // name, position 3, no exp pointer and level 1. With an alliance but no member record for
        // the player the position is 0. With both, the member's own position is passed, and the
        // exp pointer leads to the alliance's stored value.
        out.reply = allianceWar_.answer(session.accountId, role ? role->name : "", a ? a->id : 0,
                                        a ? a->name : "", r, nowMs(), purse, out.pushes,
                                        a ? (me ? me->position : 0) : 3, a ? &a->exp : nullptr,
                                        a ? a->level : 1,
                                        [this, account = session.accountId](std::int32_t sid) {
                                            return menke_.fightPowerOf(account, sid);
                                        });
        return out;
    }
    if (!handler && TaskReplies::serves(r.block, r.command)) handler = &World::taskReply;
    if (!handler && TradeReplies::serves(r.block, r.command)) handler = &World::tradeReply;
    if (!handler && PalaceReplies::serves(r.block, r.command)) handler = &World::palaceReply;
    if (!handler && EstateReplies::serves(r.block, r.command)) {
        Purse purse = purseOf(session.accountId, out.pushes);
        // The totals are gathered anew for each estate request, so conditions that count
        // retainers, children or fights are judged on the state at this moment and not on a stored
        // count.
        out.reply = estate_.answer(session.accountId, r, menke_.powersOf(session.accountId), out.pushes,
                                   purse, promotionTotals(session.accountId));
        return out;
    }
    if (!handler && GuanqiaReplies::serves(r.block, r.command)) {
        out.reply = guanqia_.answer(session.accountId, r, estate_.of(session.accountId), out.pushes);
        return out;
    }
    if (!handler && XunfangReplies::serves(r)) {
        Purse purse = purseOf(session.accountId, out.pushes);
        EstateState& estate = estate_.of(session.accountId);
        // Food and soldiers are kept on the estate and not in the purse, so handlers that may deal
        // in them as well as in silver, gold and items get the three together.
        Means means{purse, estate.food, estate.soldier};
        const Role* role = roleOf(session.accountId);
        out.reply = xunfang_.answer(session.accountId, role ? role->vipLv : 0, r, nowMs() / 1000, means,
                                    out.pushes);
        return out;
    }
    // Purchases and item use share one gate: without a logged-in role they are refused with
    // kNoRole before a purse exists, so nothing can be charged. Both then work on the stored role
    // itself.
    if (!handler && (DirectBuyReplies::serves(r) || ItemReplies::serves(r))) {
        auto it = accounts_.find(session.accountId);
        if (!session.loggedIn || it == accounts_.end() || !it->second.role) {
            out.reply = beginReply(r, result::kNoRole).bytes();
            return out;
        }
        Purse purse = purseOf(session.accountId, out.pushes);
        Role& role = *it->second.role;
        EstateState& estate = estate_.of(session.accountId);
        out.reply = DirectBuyReplies::serves(r)
                        ? DirectBuyReplies::answer(role, estate, householdCare(), nowMs(), r, purse,
                                                   &BanquetReplies::extraJoinsLeft)
                        : ItemReplies::answer(role, estate, r, purse);
        return out;
    }
    if (!handler && ActivityMallReplies::serves(r)) handler = &World::activityMallReply;
    if (!handler && WelfareReplies::serves(r.block, r.command)) handler = &World::welfareReply;
    if (!handler && PrisonReplies::serves(r)) {
        Purse purse = purseOf(session.accountId, out.pushes);
        EstateState& estate = estate_.of(session.accountId);
        Means means{purse, estate.food, estate.soldier};
        out.reply = prison_.answer(session.accountId, r, means, out.pushes);
        return out;
    }
    if (!handler && FubenReplies::serves(r)) {
        const Role* role = roleOf(session.accountId);
        Purse purse = purseOf(session.accountId, out.pushes);
        out.reply = fuben_.answer(session.accountId, role ? role->name : "",
                                  menke_.guestsOf(session.accountId), r, nowMs(), purse);
        return out;
    }
    if (!handler && ProvingReplies::serves(r)) {
        Purse purse = purseOf(session.accountId, out.pushes);
        out.reply = proving_.answer(session.accountId, r, menke_.guestsOf(session.accountId), purse,
                                    cagedOf(session.accountId));
        return out;
    }
    if (!handler && TaofaReplies::serves(r)) {
        const Role* role = roleOf(session.accountId);
        Purse purse = purseOf(session.accountId, out.pushes);
        out.reply = taofa_.answer(session.accountId, role ? role->name : "", r, estate_.of(session.accountId),
                                  out.pushes, purse);
        return out;
    }
    if (!handler && RechargeReplies::serves(r.block, r.command)) handler = &World::rechargeReply;
    if (!handler && AcademyReplies::serves(r)) {
        const Role* role = roleOf(session.accountId);
        Purse purse = purseOf(session.accountId, out.pushes);
        // One branch of the conditional is a const role and the other a temporary, so the result
        // is a copy. The academy can read the role from it, but a change made to that argument
        // would not reach the account. The banquets get their role in the same way.
        out.reply = academy_.answer(session.accountId, role ? *role : Role{},
                                    estate_.of(session.accountId).grade, nowMs(), r, purse, out.pushes);
        return out;
    }
    if (!handler && KuafuReplies::serves(r)) {
        const Role* role = roleOf(session.accountId);
        Purse purse = purseOf(session.accountId, out.pushes);
        // This call and the one for the server war get the activities' script clock instead of
        // plain nowMs, so their time runs with that of the activities.
        out.reply = kuafu_.answer(session.accountId, role ? role->id : 0, role ? role->name : "", r,
                                  activities_.scriptClock(nowMs()), purse);
        return out;
    }
    if (!handler && ServerWarReplies::serves(r)) {
        const Role* role = roleOf(session.accountId);
        Purse purse = purseOf(session.accountId, out.pushes);
        out.reply = serverWar_.answer(session.accountId, role ? role->id : 0, role ? role->name : "", r,
                                      activities_.scriptClock(nowMs()), purse);
        return out;
    }
    if (!handler && ContestReplies::serves(r)) {
        const auto account = accounts_.find(session.accountId);
        // Looked up directly instead of through roleOf, which gives a const role: the contest is
        // handed a pointer to the stored daily states. The &* turns the optional's content into a
        // plain pointer, null when there is no role.
        Role* role = account != accounts_.end() && account->second.role ? &*account->second.role : nullptr;
        Purse purse = purseOf(session.accountId, out.pushes);
        out.reply = contest_.answer(session.accountId, role ? role->id : 0, role ? role->name : "", r,
                                    nowMs(), purse, role ? &role->dailyStates : nullptr);
        return out;
    }
    if (!handler && r.block == 1800 && r.command >= 39 && r.command <= 46) {
        // The cross-server activities' requests name their activity first; none of the three
        // above took it.
        (void)r.fields.ReadInt();
        // The value read is not used, but the read has to happen: a request too short to hold it
        // is malformed, and one that holds it names an activity that isn't running.
        out.reply = beginReply(r, r.fields.failed() ? result::kMalformed : result::kNoActivity).bytes();
        return out;
    }
    if (!handler && CampWarReplies::serves(r)) {
        const Role* role = roleOf(session.accountId);
        Purse purse = purseOf(session.accountId, out.pushes);
        out.reply = campWar_.answer(role ? role->id : 0, role ? role->name : "",
                                    menke_.guestsOf(session.accountId), nowMs(), r, purse, out.pushes,
                                    cagedOf(session.accountId));
        return out;
    }
    if (!handler && BanquetReplies::serves(r)) {
        const Role* role = roleOf(session.accountId);
        Purse purse = purseOf(session.accountId, out.pushes);
        out.reply = banquets_.answer(session.accountId, role ? *role : Role{}, nowMs(), r, purse);
        return out;
    }
    // Command 0 of these two blocks is left out on purpose of the test and goes on to the tests
    // below.
    if (!handler && (r.block == 2000 || r.block == 2400) && r.command != 0) handler = &World::confidanteReply;
    if (!handler && servesMarriage(r)) handler = &World::marriageReply;
    if (!handler && servesQingjia(r)) handler = &World::qingjiaReply;
    if (!handler && r.block == 5000 && r.command >= 0 && r.command <= 9) handler = &World::childrenReply;
    if (!handler && RewardTiers::serves(r)) {
        Purse purse = purseOf(session.accountId, out.pushes);
        out.reply = rewardTiers_.answer(session.accountId, r, purse, nowMs());
        return out;
    }
    if (!handler && FestivalCharge::serves(r)) {
        Purse purse = purseOf(session.accountId, out.pushes);
        out.reply = festivalCharge_.answer(session.accountId, r, purse, nowMs());
        return out;
    }
    if (!handler && (PunishmentReplies::serves(r) || HuntReplies::serves(r))) {
        auto it = accounts_.find(session.accountId);
        Role scratch;  // a world made for one answer has no stored role
        // Both branches are stored objects, so this is a reference and not a copy: changes land in
        // the account's role when there is one, and vanish with scratch when there is none.
        Role& role = it != accounts_.end() && it->second.role ? *it->second.role : scratch;
        Purse purse = purseOf(session.accountId, out.pushes);
        out.reply = PunishmentReplies::serves(r)
                        ? punishment_.answer(session.accountId, role, r, purse)
                        : hunt_.answer(session.accountId, role, estate_.of(session.accountId).grade,
                                       activities_.clock(), punishment_, r, out.pushes, purse);
        return out;
    }
    if (!handler && ActivityEvents::serves(r)) {
        Purse purse = purseOf(session.accountId, out.pushes);
        const std::string& id = session.accountId;
        // Works out the player's own standing when the activity asks for it, for the activity id
        // it passes. It holds id, a reference to the session's account id, by reference as well,
        // so it is meant for use during this call. Without a role the id and name keep their
        // defaults.
        out.reply = activities_.answer(id, r, purse, nowMs(), [this, &id](std::int32_t sid) {
            RankStanding own;
            if (const Role* role = roleOf(id)) {
                own.roleId = role->id;
                own.name = role->name;
            }
            // The punishments and the hunt rank their own kept score, the rank rushes the power.
            // An alliance stands with its members' punishment scores (the player's is the one
            // kept here) or with its power.
            const bool punishing = sid == 1 || sid == 2 || sid == punishment::kHunt;
            // With a punishment score of 500 in activity 1, both the player and his alliance stand
            // at 500. In an activity outside the three tested above, the player stands at his
            // total power and the alliance at its own power().
            own.score = punishing ? punishment_.account(id, sid).score : menke_.powersOf(id).total();
            own.alliance = alliance_.allianceOf(id);
            if (own.alliance) own.allianceScore = punishing ? own.score : own.alliance->power();
            return own;
        }, &out.pushesAfter);
        return out;
    }
    // Taken here when the request carries no fields. With bytes left over it is not treated as the
    // item list and goes on to the tests below.
    if (!handler && r.block == 4000 && r.command == 1 && r.fields.remaining() == 0) {
        // The item list: the account's bag as it is now.
        host::ByteBuffer items = beginReply(r, result::kOk);
        const Role* role = roleOf(session.accountId);
        writeItemList(items, bagOf(session.accountId), role ? role->equips : std::vector<game::p_equipment>{});
        out.reply = items.bytes();
        return out;
    }
    if (!handler && RecruitReplies::serves(r)) {
        Purse purse = purseOf(session.accountId, out.pushes);
        out.reply = recruit_.answer(session.accountId, r, menke_, purse, out.pushes, out.pushesAfter);
        return out;
    }
    if (!handler && CareerReplies::serves(r)) {
        Purse purse = purseOf(session.accountId, out.pushes);
        out.reply = career_.answer(session.accountId, r, purse);
        return out;
    }
    if (!handler && YamenReplies::serves(r.block)) {
        Purse purse = purseOf(session.accountId, out.pushes);
        const std::int32_t extras = YamenReplies::extraMissionsOf(menke_.guestsOf(session.accountId));
        const std::string account = session.accountId;
        const ArenaExperience experience{
            [this, account](std::int32_t sid) { return menke_.find(account, sid); }, &out.pushes};
        // Unlike the answers above, this one may be empty, which means that the request was not
        // taken. It then goes on to the tests below instead of being refused.
        if (std::optional<Bytes> reply = yamen_.answer(session.accountId, nowMs(), r, &purse, extras,
                                                       cagedOf(session.accountId), experience)) {
            out.reply = std::move(reply);
            return out;
        }
    }
    // The last resort for requests nobody has claimed. Each source gives an empty result for what
    // it doesn't know, and the first one with an answer ends the search: profile, school,
    // retainers, event parameters, notices, then the fixed replies. The order decides which of
    // them speaks when two know the same command.
    if (!handler) {
        if (std::optional<Bytes> reply = profileReply(r)) {
            out.reply = std::move(reply);
            return out;
        }
        Purse purse = purseOf(session.accountId, out.pushes);
        if (std::optional<Bytes> reply =
                school_.answer(session.accountId, r, nowMs(), menke_, purse, out.pushes)) {
            out.reply = std::move(reply);
            return out;
        }
        if (std::optional<Bytes> reply = menke_.answer(session.accountId, r, purse, out.pushes)) {
            out.reply = std::move(reply);
            return out;
        }
        if (std::optional<Bytes> reply = eventParameterReply(r)) {
            out.reply = std::move(reply);
            return out;
        }
        if (std::optional<Bytes> reply = noticeReply(r)) {
            out.reply = std::move(reply);
            return out;
        }
        handler = &World::fixedReply;
    }

    // Handler can't be null here: either a test above chose a member function or the block before
    // set fixedReply.
    out.reply = (this->*handler)(session, r, out);
    return out;
}

// Answers from the scripted table, for requests that carry no fields. The table is asked twice.
// The first pass writes into a throwaway buffer just to learn whether the command is scripted; the
// second writes behind the reply header, which has to come first. An unscripted command is
// reported as not handled before its leftover bytes are judged, since its layout is unknown here.
std::optional<Bytes> World::fixedReply(SessionState&, Request& r, Outcome&) {
    host::ByteBuffer probe;
    if (!writeFixedReply(probe, r.block, r.command)) {
        logWarning("block " + std::to_string(r.block) + " command " + std::to_string(r.command) +
                   " is not scripted; answered " + std::to_string(result::kNotHandled));
        return beginReply(r, result::kNotHandled).bytes();
    }
    if (!complete(r.fields)) {
        logError("block " + std::to_string(r.block) + " command " + std::to_string(r.command) + " carries " +
                 std::to_string(r.fields.remaining()) + " unexpected bytes; answered as malformed");
        return beginReply(r, result::kMalformed).bytes();
    }
    host::ByteBuffer out = beginReply(r, result::kOk);
    writeFixedReply(out, r.block, r.command);
    return out.bytes();
}

// Gives a function instead of a level, so that the task code can ask for the retainer it needs.
// The account id is copied into it, and the level is looked up at each call, so a level-up made in
// between is seen. A retainer the account doesn't have counts as level 0.
TaskReplies::RetainerLevel World::retainerLevelOf(const std::string& accountId) {
    return [this, accountId](std::int32_t sid) -> std::int64_t {
        for (const Guest& g : menke_.guestsOf(accountId))
            if (g.sid == sid) return g.level;
        return 0;
    };
}

std::optional<Bytes> World::taskReply(SessionState& session, Request& r, Outcome& out) {
    Purse purse = purseOf(session.accountId, out.pushes);
    const std::string& id = session.accountId;
    return tasks_.answer(id, r, purse, retainerLevelOf(id), guanqia_.of(id).wins);
}

// The pattern of the grants below: an empty optional means refused with nothing changed, while a
// list holds the pushes the caller has to deliver.
std::optional<std::vector<Bytes>> World::grantGold(const std::string& accountId, std::int64_t amount) {
    // The role test matters beyond the refusal: for an account without one, purseOf falls back to
    // scratchGold_, and the gold would be credited there instead of to the account.
    if (!roleOf(accountId) || amount <= 0) return std::nullopt;
    std::vector<Bytes> pushes;
    purseOf(accountId, pushes).creditGold(amount);
    return pushes;
}

// Zero is a valid level, negative ones are refused. It makes no push and just reports whether the
// role was found and changed.
bool World::setVipLevel(const std::string& accountId, std::int32_t level) {
    const auto it = accounts_.find(accountId);
    if (it == accounts_.end() || !it->second.role || level < 0) return false;
    it->second.role->vipLv = level;
    return true;
}

std::optional<std::vector<Bytes>> World::grantMoney(const std::string& accountId, std::int64_t amount) {
    if (!roleOf(accountId) || amount <= 0) return std::nullopt;
    std::vector<Bytes> pushes;
    purseOf(accountId, pushes).creditMoney(amount);
    return pushes;
}

// The empty result has two causes that the caller can't tell apart: a refused argument or account,
// and a purse that would not make the charge.
std::optional<std::vector<Bytes>> World::spendGold(const std::string& accountId, std::int64_t amount) {
    if (!roleOf(accountId) || amount <= 0) return std::nullopt;
    std::vector<Bytes> pushes;
    if (!purseOf(accountId, pushes).chargeGold(amount)) return std::nullopt;
    return pushes;
}

// Sets the silver to a value instead of adding to it, so 0 is allowed here where the grants demand
// a positive amount.
std::optional<std::vector<Bytes>> World::setSilver(const std::string& accountId, std::int64_t silver) {
    if (!roleOf(accountId) || silver < 0) return std::nullopt;
    std::vector<Bytes> pushes;
    purseOf(accountId, pushes).setMoney(silver);
    return pushes;
}

std::optional<std::vector<Bytes>> World::grantItem(const std::string& accountId, std::int32_t sid,
                                                   std::int32_t count) {
    if (!roleOf(accountId) || sid <= 0 || count <= 0) return std::nullopt;
    std::vector<Bytes> pushes;
    purseOf(accountId, pushes).creditItems({{sid, count}});
    return pushes;
}

// One line such as "silver=100 gold=5 food=20 soldier=30 items=101:2,205:1". The item part is
// empty after its equals sign when the bag holds nothing. Asking for it creates the account's
// starting bag if it had none yet.
std::optional<std::string> World::purseText(const std::string& accountId) {
    if (!roleOf(accountId)) return std::nullopt;
    // purseOf needs a list to note its pushes in. Nothing is credited or charged here, so the list
    // is dropped.
    std::vector<Bytes> none;
    const Purse purse = purseOf(accountId, none);
    const EstateState& estate = estate_.of(accountId);
    std::string text = "silver=" + std::to_string(purse.money()) + " gold=" + std::to_string(purse.gold()) +
                       " food=" + std::to_string(estate.food) + " soldier=" + std::to_string(estate.soldier) +
                       " items=";
    // Empty until the first item is written, so the list gets no leading comma even when the bag's
    // first entries are skipped for a count of 0.
    const char* comma = "";
    for (const auto& [sid, count] : bagOf(accountId)) {
        if (count <= 0) continue;
        text += comma + std::to_string(sid) + ":" + std::to_string(count);
        comma = ",";
    }
    return text;
}

// Each retainer is written as id, colon, then fight, intelligence, politics and charm, for example
// "1101:40,30,20,10 1102:15,25,35,45". An empty text means a role without retainers, an empty
// optional means no role.
std::optional<std::string> World::retainersText(const std::string& accountId) {
    if (!roleOf(accountId)) return std::nullopt;
    std::string text;
    for (const Guest& g : menke_.guestsOf(accountId)) {
        if (!text.empty()) text += ' ';
        text += std::to_string(g.sid) + ":" + std::to_string(g.fight) + "," + std::to_string(g.intelligence) +
                "," + std::to_string(g.politics) + "," + std::to_string(g.charm);
    }
    return text;
}

// Adds one retainer and gives the push with his record. It is refused without a role, for an id
// outside the shipped rows, and for a retainer the role already has, so a repeated grant can't add
// a second one. The changed power is not pushed here: the callers do that once their additions are
// finished.
std::optional<Bytes> World::addGuest(const std::string& accountId, std::int32_t sid) {
    const std::vector<std::int32_t>& known = shippedGuests();
    if (!roleOf(accountId) || std::find(known.begin(), known.end(), sid) == known.end() ||
        menke_.has(accountId, sid))
        return std::nullopt;
    host::ByteBuffer push = beginPush(30024);
    writeGuest(push, menke_.add(accountId, recruited(sid)));
    return push.bytes();
}

std::optional<std::vector<Bytes>> World::grantGuest(const std::string& accountId, std::int32_t sid) {
    std::optional<Bytes> record = addGuest(accountId, sid);
    if (!record) return std::nullopt;
    // He counts in the role's power from now on.
    std::vector<Bytes> pushes{std::move(*record)};
    menke_.pushPower(accountId, pushes);
    return pushes;
}

const std::vector<std::int32_t>& World::shippedGuests() {
    // The rows of the shipped t_menke: 31, so a role can keep the 30 the exile gate asks for.
    static const std::vector<std::int32_t> sids = [] {
        std::vector<std::int32_t> v;
        // Both ends count, which makes 29 rows; the two added after the loop bring the list to 31.
        for (std::int32_t sid = 1101; sid <= 1129; ++sid) v.push_back(sid);
        v.push_back(1135);
        v.push_back(1136);
        return v;
    }();
    return sids;
}

// Retainers already held are skipped, so the call fills up what is missing: a role with 30 of the
// 31 gets one record and the power push. If nothing was missing the result is empty, the same as
// without a role.
std::optional<std::vector<Bytes>> World::grantAllGuests(const std::string& accountId) {
    if (!roleOf(accountId)) return std::nullopt;
    std::vector<Bytes> pushes;
    for (const std::int32_t sid : shippedGuests())
        if (std::optional<Bytes> record = addGuest(accountId, sid)) pushes.push_back(std::move(*record));
    if (pushes.empty()) return std::nullopt;
    menke_.pushPower(accountId, pushes);  // once, with them all counted
    return pushes;
}

// Collects the figures that the estate's answers and the player's own ranking are based on, from
// the stores that keep them. It can't be const, because it seeds the household first.
PromotionTotals World::promotionTotals(const std::string& accountId) {
    PromotionTotals t;
    t.power = menke_.powersOf(accountId).total();
    t.chapterSid = guanqia_.chapterOf(accountId);
    t.xunFangCount = xunfang_.visitsOf(accountId);
    t.yaMenFightCount = yamen_.fightsOf(accountId);
    for (const Guest& g : menke_.guestsOf(accountId)) {
        ++t.guestCount;
        if (g.title > 2200) ++t.guestTitleCount;
    }
    auto it = accounts_.find(accountId);
    // Without a role the retainer, stage, visit and fight figures are still filled in; the
    // household's keep their defaults, since they are stored in the role.
    if (it == accounts_.end() || !it->second.role) return t;
    Role& role = *it->second.role;
    // Seeded before counting, so the totals also hold for a player who hasn't yet sent a request
    // about the household. The handlers below make the same calls on each request, so the code
    // relies on a repeated seeding leaving an existing household as it is.
    seedConfidantes(role.confidantes, role.id, nowMs());
    seedChildren(role.children, role.id, nowMs());
    for (const SandboxWife& w : role.confidantes.wives) {
        ++t.wifeCount;
        t.wifeIntimacy += w.intimacy;
    }
    t.childrenCount = static_cast<std::int32_t>(role.children.children.size());
    for (const auto& [id, m] : role.marriage.byChild)
        if (m.state == 4) ++t.marriageCount;  // wedded
    return t;
}

// Gives a test that tells whether a retainer is in exile. The time is read when the test is
// called, not when it is made, and the account id is copied, so it doesn't depend on the caller's
// string.
CagedCheck World::cagedOf(const std::string& accountId) {
    return [this, accountId](std::int32_t sid) { return school_.exiled(accountId, sid, nowMs()); };
}

// Builds a purse over the stored values themselves: silver from the estate, gold from the role,
// items from the bag. A purse is therefore cheap to make for each request, and what it charges is
// what the next request finds. It writes to the given list, which must outlive it. Accounts
// without a role have no gold of their own and share scratchGold_, so an answer can still be made
// for them.
Purse World::purseOf(const std::string& accountId, std::vector<Bytes>& pushes) {
    auto it = accounts_.find(accountId);
    std::int64_t& gold = it != accounts_.end() && it->second.role ? it->second.role->gold : scratchGold_;
    return Purse(estate_.of(accountId).money, gold, pushes, &bagOf(accountId));
}

// The bag comes into being with the starting items the first time anything asks for it, not at
// role creation. The result refers to the stored bag, so changes to it last.
std::map<std::int32_t, std::int32_t>& World::bagOf(const std::string& accountId) {
    auto it = bags_.find(accountId);
    if (it == bags_.end()) it = bags_.emplace(accountId, startingBag()).first;
    return it->second;
}

// For reading; handlers that change the role look up the account themselves. It goes by the
// account id alone and doesn't look at loggedIn. After an exit the session still has its id and
// the role is still found, so a handler that requires a login must test the flag as well.
const Role* World::roleOf(const std::string& accountId) const {
    const auto it = accounts_.find(accountId);
    return it != accounts_.end() && it->second.role ? &*it->second.role : nullptr;
}

// A session without a role (a seed or a probe) is answered as a nameless player 0.
std::optional<Bytes> World::tradeReply(SessionState& session, Request& r, Outcome& outcome) {
    const Role* role = roleOf(session.accountId);
    Purse purse = purseOf(session.accountId, outcome.pushes);
    EstateState& estate = estate_.of(session.accountId);
    Means means{purse, estate.food, estate.soldier};
    // Of the four retainer powers the trade gets just the intelligence, and it gets the silver,
    // gold, food and soldiers through means.
    return trade_.answer(session.accountId, role ? role->id : 0, role ? role->name : "",
                         menke_.powersOf(session.accountId).intelligence, r, means, outcome.pushes);
}

std::optional<Bytes> World::palaceReply(SessionState& session, Request& r, Outcome& out) {
    const Role* role = roleOf(session.accountId);
    Purse purse = purseOf(session.accountId, out.pushes);
    // The level the estate's level-ups keep, the player record's.
    return palace_.answer(session.accountId, role ? role->id : 0, role ? role->name : "",
                          role ? estate_.of(session.accountId).level : 1, r, purse);
}

// The login is required, the stored role is not: a session marked logged in without one is served
// from a new role that is thrown away after the answer.
std::optional<Bytes> World::welfareReply(SessionState& session, Request& r, Outcome& out) {
    if (!session.loggedIn) return beginReply(r, result::kNoRole).bytes();
    auto it = accounts_.find(session.accountId);
    // A session without a stored role (a world made for one answer) answers as a new role.
    Role scratch;
    Role& role = it != accounts_.end() && it->second.role ? *it->second.role : scratch;
    // Built by hand instead of with purseOf, so that its gold is that of the role being answered
    // for. With purseOf a scratch role would show its own gold while the purse charged
    // scratchGold_.
    Purse purse(estate_.of(session.accountId).money, role.gold, out.pushes, &bagOf(session.accountId));
    return welfare_.answer(session.accountId, role, r, nowMs(), purse, out.pushes);
}

// Refuses with kNotHandled, where the other handlers that need a role answer kNoRole, and logs a
// warning. The recharge code counts in seconds, hence the division.
std::optional<Bytes> World::rechargeReply(SessionState& session, Request& r, Outcome& out) {
    auto it = accounts_.find(session.accountId);
    if (!session.loggedIn || it == accounts_.end() || !it->second.role) {
        logWarning("paid request before a login; answered " + std::to_string(result::kNotHandled));
        return beginReply(r, result::kNotHandled).bytes();
    }
    Purse purse = purseOf(session.accountId, out.pushes);
    return recharge_.answer(session.accountId, *it->second.role, r, clock_() / 1000, purse, out.pushes);
}

// The mall needs to know what was bought with recharges, which recharge_ keeps, so it gets a
// function to ask with. The account id is copied into that function.
std::optional<Bytes> World::activityMallReply(SessionState& session, Request& r, Outcome& out) {
    if (!session.loggedIn) return beginReply(r, result::kNoRole).bytes();
    const std::string account = session.accountId;
    Purse purse = purseOf(account, out.pushes);
    return activityMall_.answer(
        account, r, clock_() / 1000, activities_.clock(),
        [this, account](std::int32_t sid) { return recharge_.hasBought(account, sid); }, purse);
}

// Settles an order from outside a request, so no session is involved: the account is found through
// the order. An order that leads to no account with a role gives an empty result. Otherwise the
// recharge code returns a text together with the pushes to deliver.
std::optional<std::pair<std::string, std::vector<Bytes>>> World::payOrder(const std::string& orderId) {
    const std::string account = recharge_.accountOfOrder(orderId);
    auto it = accounts_.find(account);
    if (it == accounts_.end() || !it->second.role) return std::nullopt;
    std::vector<Bytes> pushes;
    Purse purse = purseOf(account, pushes);
    return recharge_.payOrder(orderId, *it->second.role, clock_() / 1000, purse, pushes);
}

std::optional<Bytes> World::confidanteReply(SessionState& session, Request& r, Outcome& out) {
    auto it = accounts_.find(session.accountId);
    if (!session.loggedIn || it == accounts_.end() || !it->second.role)
        return beginReply(r, result::kNoRole).bytes();
    Role& role = *it->second.role;
    seedConfidantes(role.confidantes, role.id, nowMs());
    Purse purse = purseOf(session.accountId, out.pushes);
    // The sandbox:: prefix is needed: inside the class the plain name means this member function,
    // which hides the free one. The marriage, in-law and children handlers do the same.
    std::optional<Bytes> reply = sandbox::confidanteReply(role.confidantes, r, nowMs(), out.pushesAfter,
                                                          purse, {role.dailyStates, out.pushes});
    // An empty result means that the command is not known there; the client still gets an answer,
    // kNotHandled.
    return reply ? reply : beginReply(r, result::kNotHandled).bytes();
}

// Answers the marriage request, then compares the marriages with their state before it, so that a
// wedding is noticed whichever command brought it about. The in-laws are seeded as well, because a
// wedding adds to them.
std::optional<Bytes> World::marriageReply(SessionState& session, Request& r, Outcome& out) {
    auto it = accounts_.find(session.accountId);
    if (!session.loggedIn || it == accounts_.end() || !it->second.role)
        return beginReply(r, result::kNoRole).bytes();
    Role& role = *it->second.role;
    seedChildren(role.children, role.id, clock_());
    seedQingjia(role.qingjia, role.id, clock_());
    // The states before the request. A child going from state 3 to 4 during it gives one in-law
    // push; in the next request the state is 4 on both sides and nothing is sent. A marriage that
    // is new in this request is missing here and reads as 0, so if it is already at 4 it counts as
    // a wedding.
    std::map<std::int64_t, std::int16_t> before;
    for (const auto& [id, m] : role.marriage.byChild) before[id] = m.state;
    Purse purse = purseOf(session.accountId, out.pushes);
    // The function passed in tells whether an id belongs to another player of this world. The
    // player's own id gives false, so he can't be taken for his own partner.
    std::optional<Bytes> reply = sandbox::marriageReply(role.marriage, role.children, r, clock_(), out.pushes,
                                                        purse, [this, self = role.id](std::int64_t id) {
                                                            if (id == self) return false;
                                                            for (const auto& [account, a] : accounts_)
                                                                if (a.role && a.role->id == id) return true;
                                                            return false;
                                                        });
    // A wedding makes the partner's father an in-law.
    for (const auto& [id, m] : role.marriage.byChild)
        if (m.state == 4 && before[id] != 4)
            out.pushes.push_back(qingjiaWedding(role.qingjia, m.marriagefathername, clock_()));
    return reply ? reply : beginReply(r, result::kNotHandled).bytes();
}

std::optional<Bytes> World::qingjiaReply(SessionState& session, Request& r, Outcome& out) {
    auto it = accounts_.find(session.accountId);
    if (!session.loggedIn || it == accounts_.end() || !it->second.role)
        return beginReply(r, result::kNoRole).bytes();
    Role& role = *it->second.role;
    seedConfidantes(role.confidantes, role.id, clock_());
    seedChildren(role.children, role.id, clock_());
    Purse purse = purseOf(session.accountId, out.pushes);
    std::optional<Bytes> reply =
        sandbox::qingjiaReply(role.qingjia, role.children, role.confidantes, role.id, r, clock_(), purse);
    return reply ? reply : beginReply(r, result::kNotHandled).bytes();
}

// Makes one of the in-law pushes on demand, outside a request. The children and the in-laws are
// seeded first, so it also works for a player who hasn't opened them yet.
std::optional<Bytes> World::qingjiaPush(const std::string& accountId, const std::string& kind) {
    auto it = accounts_.find(accountId);
    if (it == accounts_.end() || !it->second.role) return std::nullopt;
    Role& role = *it->second.role;
    seedChildren(role.children, role.id, clock_());
    seedQingjia(role.qingjia, role.id, clock_());
    return sandbox::qingjiaPush(role.qingjia, role.children, role.id, kind, clock_());
}

// Reached for commands 0 to 9 of block 5000. A session that is not logged in is treated like one
// without a role, even if its account has one: it gets the empty list for command 0 and a refusal
// for the others.
std::optional<Bytes> World::childrenReply(SessionState& session, Request& r, Outcome& out) {
    auto it = accounts_.find(session.accountId);
    if (!session.loggedIn || it == accounts_.end() || !it->second.role) {
        // Without a role there are no children: the list is empty, every other request refused.
        if (r.command == 0) return fixedReply(session, r, out);
        return beginReply(r, result::kNoRole).bytes();
    }
    Role& role = *it->second.role;
    seedConfidantes(role.confidantes, role.id, clock_());
    seedChildren(role.children, role.id, clock_());
    Purse purse = purseOf(session.accountId, out.pushes);
    std::optional<Bytes> reply =
        sandbox::childrenReply(role.children, role.confidantes, r, clock_(), out.pushes, purse);
    return reply ? reply : beginReply(r, result::kNotHandled).bytes();
}

// The first step of a connection: ties the session to an account and hands out the token that
// login and createRole ask for. Nothing is stored until the fields have been read completely and
// the account id is known not to be empty.
std::optional<Bytes> World::cerify(SessionState& session, Request& r, Outcome&) {
    ChannelLogin c = readChannelLogin(r.fields);
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    if (c.accountId.empty()) return beginReply(r, result::kEmptyAccount).bytes();
    // Creates the account on its first check. On later ones the stored entry is kept together with
    // its role, and the server id is renewed.
    Account& account = accounts_[c.accountId];
    account.accountId = c.accountId;
    account.serverId = c.serverId;
    session.accountId = c.accountId;
    // A session that was already logged in has to log in again after a new check, since the check
    // may have changed its account.
    session.loggedIn = false;
    const std::string token = newToken();
    tokens_[token] = c.accountId;
    logInfo("account check: account " + c.accountId + " on server " + std::to_string(c.serverId) +
            " (channel " + c.channelCode + ", version " + c.version + ")");
    game::sc_cerify checked;
    checked.gameToken = token;  // no extraParameter
    host::ByteBuffer out = beginReply(r, result::kOk);
    game::wire::writeFields(out, checked);
    return out.bytes();
}

// The second step: the token leads to the account. The session takes over the id before the ban
// and role tests, but is marked logged in after both. An account without a role is answered
// kNoRole and can go on to createRole with the same token.
std::optional<Bytes> World::login(SessionState& session, Request& r, Outcome& outcome) {
    const std::string token = game::wire::read<game::cs_login_fields>(r.fields).gameToken;
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    Account* account = accountOfToken(token);
    if (!account) return beginReply(r, result::kBadToken).bytes();
    session.accountId = account->accountId;
    if (const Ban* ban = activeBan(account->accountId)) return banReply(r, *ban);
    if (!account->role) return beginReply(r, result::kNoRole).bytes();
    session.loggedIn = true;
    // The session's flag lasts, while this one tells the caller that the login happened in this
    // very request.
    outcome.loggedIn = true;
    // Done before the reply is written, so the player record is taken from the role as the new day
    // leaves it.
    WelfareReplies::newDay(*account->role, nowMs());
    return playerReply(r, *account);
}

// Makes the role and logs the session in at once, so no separate login has to follow. The refusals
// come first, in the order fields, token, ban, existing role, name, and nothing is stored before
// the last of them has passed.
std::optional<Bytes> World::createRole(SessionState& session, Request& r, Outcome& outcome) {
    game::cs_CreatPort_fields asked = game::wire::read<game::cs_CreatPort_fields>(r.fields);
    const std::string token = std::move(asked.userName);  // userName carries the game token
    std::string name = std::move(asked.playerName);
    const std::int8_t sex = asked.sex;
    std::string head = std::move(asked.head);
    if (!complete(r.fields) || (sex != 1 && sex != 2)) return beginReply(r, result::kMalformed).bytes();
    Account* account = accountOfToken(token);
    if (!account) return beginReply(r, result::kBadToken).bytes();
    // Only the login and reconnect replies carry a ban's reason and time.
    if (activeBan(account->accountId)) return beginReply(r, result::kBanned).bytes();
    if (account->role) return beginReply(r, result::kRoleExists).bytes();
    if (name.empty() || name.size() > kMaxNameBytes) return beginReply(r, result::kBadName).bytes();
    // Names are compared byte by byte across all accounts, so two that differ in the case of a
    // letter count as different.
    for (const auto& [id, other] : accounts_)
        if (other.role && other.role->name == name) return beginReply(r, result::kNameTaken).bytes();
    Role role;
    // Taken after the refusals, so a refused creation doesn't use up an id. Distinct ids are what
    // playerCard and the marriage's partner test go by.
    role.id = nextRoleId_++;
    role.name = std::move(name);
    role.head = std::move(head);
    role.sex = sex;
    role.createTimeMs = clock_();
    role.level = roleLevel_;
    role.confidantes.wideValues = wideValues_;
    role.children.wideValues = wideValues_;
    // The estate's copy of the level, which the player record takes; it has to match the role's
    // from the start.
    estate_.of(account->accountId).level = roleLevel_;
    account->role = std::move(role);
    session.accountId = account->accountId;
    session.loggedIn = true;
    outcome.loggedIn = true;
    logInfo("role " + std::to_string(account->role->id) + " created for account " + account->accountId);
    return playerReply(r, *account);
}

// The dots the account's own state lights, each also lit when the control forces it. The office,
// the rankings and the tavern follow the control alone.
std::array<bool, 7> World::buildingDots(const std::string& accountId) const {
    // Starts from the dots that the control forces and only adds to them, so a forced dot stays
    // lit whatever the account's state. The positions are a contract with heart, which unpacks
    // them by order: 0 school, 1 patrol visits, 3 palace and 6 prison are the ones worked out
    // here.
    std::array<bool, 7> dots = redDots_;
    if (!roleOf(accountId)) return dots;
    const std::int64_t now = clock_();
    dots[0] = dots[0] || school_.dotLit(accountId, now);
    dots[1] = dots[1] || xunfang_.hasStamina(accountId, now / 1000);
    dots[3] = dots[3] || palace_.mayWorship(accountId);
    dots[6] = dots[6] || prison_.canPunish(accountId);
    return dots;
}

// Needs no login: a session without a role gets the time and the forced dots. The time is in
// milliseconds.
std::optional<Bytes> World::heart(SessionState& session, Request& r, Outcome&) {
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    game::HeartReply beat;
    beat.serverTime = clock_();
    // Unpacked by position, so the order of these names must match the order in buildingDots. A
    // swap would still compile and light the wrong building.
    const auto [shuyuan, xuanfang, yamen, huanggong, paihangbang, jiulou, laofang] =
        buildingDots(session.accountId);
    beat.shuyuan = shuyuan;
    beat.xuanfang = xuanfang;
    beat.yamen = yamen;
    beat.huanggong = huanggong;
    beat.paihangbang = paihangbang;
    beat.jiulou = jiulou;
    beat.laofang = laofang;
    host::ByteBuffer out = beginReply(r, result::kOk);
    game::wire::writeFields(out, beat);
    return out.bytes();
}

// Clears the login and leaves the account id in the session; a login or a reconnect sets the flag
// again.
std::optional<Bytes> World::exit(SessionState& session, Request& r, Outcome&) {
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    session.loggedIn = false;
    return beginReply(r, result::kOk).bytes();
}

// Does the work of the account check and the login in one step, without a token. It looks the
// account up and doesn't create it, so an id this world has not seen is answered kNoRole. The
// server id is renewed, as in the account check.
std::optional<Bytes> World::reconnect(SessionState& session, Request& r, Outcome& outcome) {
    ChannelLogin c = readChannelLogin(r.fields);
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    if (c.accountId.empty()) return beginReply(r, result::kEmptyAccount).bytes();
    session.accountId = c.accountId;
    if (const Ban* ban = activeBan(c.accountId)) return banReply(r, *ban);
    auto it = accounts_.find(c.accountId);
    if (it == accounts_.end() || !it->second.role) return beginReply(r, result::kNoRole).bytes();
    it->second.serverId = c.serverId;
    session.loggedIn = true;
    outcome.loggedIn = true;
    return playerReply(r, it->second);
}

// The rename item's request: the same name rules as role creation; the new name is the role's
// from the next login on. It uses up one rename card, refused with 200 when none is held.
std::optional<Bytes> World::renameRole(SessionState& session, Request& r, Outcome& out) {
    std::string name = game::wire::read<game::cs_CHANGE_NAME_fields>(r.fields).newName;
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    auto it = accounts_.find(session.accountId);
    if (!session.loggedIn || it == accounts_.end() || !it->second.role)
        return beginReply(r, result::kNoRole).bytes();
    if (name.empty() || name.size() > kMaxNameBytes) return beginReply(r, result::kBadName).bytes();
    // The player's own account is part of the search, so a rename to the present name is refused
    // as taken.
    for (const auto& [id, other] : accounts_)
        if (other.role && other.role->name == name) return beginReply(r, result::kNameTaken).bytes();
    constexpr std::int32_t kRenameCard = 5720;
    // The card is charged after the name has passed its tests, so a refused name costs nothing.
    // From here on nothing can fail, so a charged card means a changed name.
    if (!purseOf(session.accountId, out.pushes).chargeItem(kRenameCard, 1)) {
        logInfo("rename of role " + std::to_string(it->second.role->id) + " refused: no rename card");
        return beginReply(r, kShortOfItems).bytes();
    }
    // Logged before the assignment, which moves the name away.
    logInfo("role " + std::to_string(it->second.role->id) + " renamed to " + name);
    it->second.role->name = std::move(name);
    return beginReply(r, result::kOk).bytes();
}

// The reward code: its gold and items credited with their pushes, once an account.
std::optional<Bytes> World::rewardCode(SessionState& session, Request& r, Outcome& out) {
    const std::string code = game::wire::read<game::cs_playerGET_REWARDCODE_AWARD_fields>(r.fields).code;
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    if (!session.loggedIn || !roleOf(session.accountId)) return beginReply(r, result::kNoRole).bytes();
    // The order of the two conditions matters: a wrong code stops at the first and is not
    // recorded. The insertion both tests and records the use in one step, before anything is
    // credited, and fails on a second try. A wrong code and a used one get the same answer.
    if (code != kRewardCode || !codesUsed_[session.accountId].insert(code).second) {
        logInfo("reward code " + code + " refused for " + session.accountId);
        return beginReply(r, kCodeUnknown).bytes();
    }
    // A client that cut this to 32 bits would show 705,032,704, so a wrong width is plain to see.
    constexpr std::int64_t kGold = 5'000'000'000;  // past 32 bits
    Purse purse = purseOf(session.accountId, out.pushes);
    purse.creditGold(kGold);
    purse.creditItems({{101, 2}});
    host::ByteBuffer reply = beginReply(r, result::kOk);
    writeAward(reply, 0, kGold, {101, 2});
    logInfo("reward code " + code + " paid out to " + session.accountId);
    return reply.bytes();
}

// A card of a player of this server: a sandbox role as it stands, anyone else a scripted official.
std::optional<Bytes> World::playerCard(SessionState&, Request& r, Outcome&) {
    const std::int64_t playerId = game::wire::read<game::cs_playerGET_PLAYER_INFO_fields>(r.fields).playerId;
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();
    // The scripted card is the default; it is replaced when the id turns out to be that of a role
    // here.
    SimpleInfo card = scriptedOfficial(playerId);
    for (const auto& [id, account] : accounts_) {
        if (!account.role || account.role->id != playerId) continue;
        const Role& role = *account.role;
        const EstateState& e = estate_.of(id);
        const MenkeReplies::Powers p = menke_.powersOf(id);
        // Emptied first, so that a field not set below keeps its default instead of the scripted
        // official's value, such as the alliance of a player who has none.
        card = SimpleInfo{};
        card.id = role.id;
        card.name = role.name;
        card.head = role.head;
        card.grade = e.grade;
        card.level = e.level;
        card.exp = e.exp;
        card.vipLv = role.vipLv;
        card.power = p.total();
        card.fight = p.fight;
        card.intelligence = p.intelligence;
        card.politics = p.politics;
        card.charm = p.charm;
        card.stage = start::kFirstWave;
        if (const Alliance* a = alliance_.allianceOf(id)) {
            card.allianceId = a->id;
            card.allianceName = a->name;
        }
    }
    host::ByteBuffer out = beginReply(r, result::kOk);
    writeSimpleInfo(out, card);
    return out.bytes();
}

// The list holds keys and values in turn: 3, 10, 5, 20 sets state 3 to 10 and state 5 to 20. If a
// key comes twice, the later value stays. Without a logged-in role a well-formed request is still
// answered kOk, but nothing is stored.
std::optional<Bytes> World::setClientStates(SessionState& session, Request& r, Outcome&) {
    const std::vector<std::int32_t> flat =
        game::wire::read<game::cs_playerSET_CLIENT_STATES_fields>(r.fields).keyValues;  // key, value pairs
    if (!complete(r.fields) || flat.size() % 2 != 0) return beginReply(r, result::kMalformed).bytes();
    // The keys are all tested before the first is stored, so a malformed request changes nothing.
    // They are kept in 16 bits: without this test the key 40000 would be stored as -25536.
    for (std::size_t i = 0; i < flat.size(); i += 2)
        if (flat[i] < INT16_MIN || flat[i] > INT16_MAX) return beginReply(r, result::kMalformed).bytes();
    auto it = accounts_.find(session.accountId);
    if (session.loggedIn && it != accounts_.end() && it->second.role) {
        for (std::size_t i = 0; i < flat.size(); i += 2)
            it->second.role->clientStates[static_cast<std::int16_t>(flat[i])] = flat[i + 1];
    }
    return beginReply(r, result::kOk).bytes();
}

// A new ban replaces the one in force, both reason and end. A length of 0 gives a ban that is over
// at once, as activeBan counts the end itself as free.
void World::ban(const std::string& accountId, std::int32_t seconds, std::string reason) {
    // Added in 64 bits and then capped, because the end is sent as a 32-bit number. At second
    // 1,700,000,000 a ban of 2,147,483,647 seconds would end at 3,847,483,647, and is kept as
    // 2,147,483,647 instead of turning negative.
    const std::int64_t until = clock_() / 1000 + seconds;
    bans_[accountId] =
        Ban{std::move(reason), static_cast<std::int32_t>(std::min<std::int64_t>(until, INT32_MAX))};
}

// True when a ban was on record, even one that had run out, since activeBan passes over those
// without removing them.
bool World::unban(const std::string& accountId) {
    return bans_.erase(accountId) != 0;
}

// Works on the whole block, whatever the command, until it is turned off. Repeating the same
// setting changes nothing.
void World::setSilent(int block, bool silent) {
    if (silent)
        silent_.insert(block);
    else
        silent_.erase(block);
}

// The requests counted by block, such as "1000=1 1003=12". The text is empty before the first
// request with a readable header.
std::string World::statsText() const {
    std::string text;
    for (const auto& [block, n] : received_) {
        if (!text.empty()) text += ' ';
        text += std::to_string(block) + "=" + std::to_string(n);
    }
    return text;
}

// The end is exclusive: a ban until second 100 holds at 99 and is over at 100. The pointer leads
// to the stored ban, so it should be used before that ban is replaced or lifted.
const Ban* World::activeBan(const std::string& accountId) const {
    auto it = bans_.find(accountId);
    if (it == bans_.end() || it->second.untilSeconds <= clock_() / 1000) return nullptr;
    return &it->second;
}

// Goes from the token to the account id and from there to the account. Null covers both an unknown
// token and an id without an account, and neither lookup creates an entry.
Account* World::accountOfToken(const std::string& token) {
    auto t = tokens_.find(token);
    if (t == tokens_.end()) return nullptr;
    auto a = accounts_.find(t->second);
    return a == accounts_.end() ? nullptr : &a->second;
}

// The record that opens the game for the client, shared by login, role creation and reconnect. The
// account must have a role, since it is dereferenced without a test; the three callers make sure
// of that.
Bytes World::playerReply(const Request& r, const Account& account) {
    host::ByteBuffer out = beginReply(r, result::kOk);
    // Read once, so the seconds and the milliseconds passed on belong to the same moment.
    const std::int64_t now = clock_();
    writePlayerRecord(out, account, *account.role, now / 1000, menke_, &estate_.of(account.accountId), now);
    return out.bytes();
}

Bytes World::banReply(const Request& r, const Ban& ban) const {
    // The reason and end follow only this result; the client reads them by hand and declares no
    // record for them.
    host::ByteBuffer out = beginReply(r, result::kBanned);
    out.WriteUTF(ban.reason);
    out.WriteInt(ban.untilSeconds);
    return out.bytes();
}

// A token is 32 hex digits, two 64-bit words of 16 digits each. The state is seeded at the first
// token, with 0 standing for not yet seeded.
std::string World::newToken() {
    // splitmix64 over a random seed: unpredictable enough for a loopback sandbox, and no two
    // tokens of one run collide.
    if (tokenState_ == 0)
        tokenState_ = (static_cast<std::uint64_t>(std::random_device{}()) << 32) | std::random_device{}();
    std::string token;
    static constexpr char kHex[] = "0123456789abcdef";
    for (int word = 0; word < 2; ++word) {
        // The state moves on by an odd step, so it doesn't repeat before 2^64 words, and the
        // mixing below maps different states to different words. This is what keeps tokens apart
        // without a lookup in tokens_.
        std::uint64_t z = (tokenState_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        // Highest digit first: the shift runs from 60 down to 0, so the word 0xA000000000000005
        // starts with "a" and ends with "5". Leading zeros are written too, which keeps the length
        // fixed.
        for (int i = 0; i < 16; ++i) token += kHex[(z >> (60 - 4 * i)) & 0xF];
    }
    return token;
}

}  // namespace sandbox
