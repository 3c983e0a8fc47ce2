#pragma once
// The scripted game world: accounts, roles, bans and the answer to every request. It knows
// nothing of sockets; the server hands it one request body and a connection's login state and
// sends back whatever it answers. Everything lives in memory for the server's lifetime.

#include "AllianceBossReplies.h"
#include "client/message/item/itemRecords.h"
#include "HeroHallReplies.h"
#include "AllianceReplies.h"
#include "AllianceWarReplies.h"
#include "ChildrenReplies.h"
#include "ConfidanteReplies.h"
#include "ChatReplies.h"
#include "EstateReplies.h"
#include "ContestReplies.h"
#include "KuafuReplies.h"
#include "ServerWarReplies.h"
#include "EventReplies.h"
#include "FestivalChargeReplies.h"
#include "FubenReplies.h"
#include "GuanqiaReplies.h"
#include "MailReplies.h"
#include "MarriageReplies.h"
#include "PalaceReplies.h"
#include "MenkeReplies.h"
#include "AcademyReplies.h"
#include "ActivityMallReplies.h"
#include "CampChatReplies.h"
#include "CampWarReplies.h"
#include "BanquetReplies.h"
#include "PrisonReplies.h"
#include "ProfileReplies.h"
#include "QingjiaReplies.h"
#include "HuntReplies.h"
#include "PunishmentReplies.h"
#include "ProvingReplies.h"
#include "RewardTierReplies.h"
#include "Role.h"
#include "CareerReplies.h"
#include "RecruitReplies.h"
#include "SchoolReplies.h"
#include "NewRole.h"
#include "Protocol.h"
#include "Purse.h"
#include "RechargeReplies.h"
#include "TaofaReplies.h"
#include "TaskReplies.h"
#include "TradeReplies.h"
#include "XunfangReplies.h"
#include "WelfareReplies.h"
#include "YamenReplies.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace sandbox {

struct Account {
    std::string accountId;  // the channel user id of the account check
    std::int32_t serverId = 0;
    std::optional<Role> role;
};

struct Ban {
    std::string reason;
    std::int32_t untilSeconds = 0;  // seconds since 1970-01-01 UTC
};

// What one connection has proved so far.
struct SessionState {
    std::string accountId;  // empty until an account check or reconnect succeeds
    bool loggedIn = false;
};

struct Outcome {
    std::optional<Bytes> reply;      // a reply body, or nothing (silent block, header cut short)
    std::vector<Bytes> pushes;       // push bodies to send just before the reply
    std::vector<Bytes> pushesAfter;  // push bodies to send just after the reply, in order
    bool loggedIn = false;           // this request logged the session's account in
};

class World {
public:
    // Time source in milliseconds since 1970-01-01 UTC; replaceable so answers can be pinned.
    using ClockMs = std::function<std::int64_t()>;
    World();
    // The clock the world runs on is this one moved on by what `shiftClock` added.
    explicit World(ClockMs clock) : clock_([base = std::move(clock), this] { return base() + shiftMs_; }) {
        activities_.crossServer = {&kuafu_, &serverWar_};
        activities_.campWar = &campWar_;
        contest_.setArena(yamen_);
        recharge_.packs = &activityMall_;
        const EstateGains estateGains{&EstateReplies::gainExp, &EstateReplies::gainMoney};
        chat_.setEstateGains(estateGains);
        guanqia_.setEstateGains(estateGains);
        taofa_.setEstateGains(estateGains);
        estate_.setPromotionReply(&promotionReply);
        // A retainer who joins takes the share of the hall's bonds already in force on him.
        menke_.setBondsInForce([this](const std::string& accountId, std::int32_t sid) {
            return heroHall_.bondsOn(accountId, sid);
        });
    }
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Outcome handle(SessionState& session, const Bytes& body);

    // Control.
    void ban(const std::string& accountId, std::int32_t seconds, std::string reason);
    bool unban(const std::string& accountId);
    // The publisher's notice that an order was paid: the account it credits and its pushes; none
    // for an unknown order.
    std::optional<std::pair<std::string, std::vector<Bytes>>> payOrder(const std::string& orderId);
    void setSilent(int block, bool silent);
    bool isSilent(int block) const { return silent_.count(block) != 0; }
    // The building dots the heartbeat forces on (school, visits, office, palace, rankings, tavern,
    // prison), over those the account's state lights.
    void setRedDots(const std::array<bool, 7>& dots) { redDots_ = dots; }
    // The player level of roles created from now on.
    void setRoleLevel(std::int32_t level) { roleLevel_ = level; }
    // Whether roles created from now on carry the values past 32 bits that tests of the 64-bit
    // fields read (a child's force of 4,294,967,400, a confidante's intimacy of 5,000,000,000 and
    // charm of 6,000,000,123, retainer 1101's force of 5,000,000,123); otherwise they carry
    // plausible ones.
    void setWideValues(bool wide) {
        wideValues_ = wide;
        menke_.setWideValues(wide);
    }
    // The level of an account's role; false when it has none.
    bool setLevel(const std::string& accountId, std::int32_t level);
    // Sets the office grade of an account's estate (the hunt opens from grade 5) and gives the
    // estate; null without a role.
    const EstateState* setGrade(const std::string& accountId, std::int32_t grade);
    // Control grants to an account's role, each with the pushes that tell its client; nullopt
    // when it has no role (or, for a retainer, holds it already or the sid is not one of the
    // shipped retainers).
    std::optional<std::vector<Bytes>> grantGold(const std::string& accountId, std::int64_t amount);
    std::optional<std::vector<Bytes>> grantMoney(const std::string& accountId, std::int64_t amount);
    // Sets the role's VIP level, as a recharge reaching it would; false without a role.
    bool setVipLevel(const std::string& accountId, std::int32_t level);
    // Takes that much gold from the role, as a spend elsewhere would (push 30004); nullopt without
    // a role or when it holds less.
    std::optional<std::vector<Bytes>> spendGold(const std::string& accountId, std::int64_t amount);
    // Sets a role's silver, the purse's (a test's setup: a role too poor for a road); the push of
    // the new total, or nothing without a role.
    std::optional<std::vector<Bytes>> setSilver(const std::string& accountId, std::int64_t silver);
    std::optional<std::vector<Bytes>> grantItem(const std::string& accountId, std::int32_t sid,
                                                std::int32_t count);
    // The retainer (one of `shippedGuests`) at level 1: his record's push 30024 and the role's
    // power push with him counted; nullopt without a role, for a retainer held or not shipped.
    std::optional<std::vector<Bytes>> grantGuest(const std::string& accountId, std::int32_t sid);
    // What the server itself holds for the role, read without changing it: "silver=<n> gold=<n>
    // items=<sid>:<count>,..." (items held, by sid); nullopt without a role.
    std::optional<std::string> purseText(const std::string& accountId);
    // The role's retainers' attributes as the server holds them, by sid: "<sid>:<force>,
    // <intelligence>,<politics>,<charm> ..."; nullopt without a role.
    std::optional<std::string> retainersText(const std::string& accountId);
    // Every shipped retainer the role does not hold yet, one push 30024 each, then one power
    // push; nullopt when it has no role or holds them all.
    std::optional<std::vector<Bytes>> grantAllGuests(const std::string& accountId);
    // The retainers of the shipped t_menke, the ones `grantGuest` gives.
    static const std::vector<std::int32_t>& shippedGuests();
    // Moves every timer of the world (cooldowns, regeneration, countdowns, the server time the
    // clients hear) on by that many seconds.
    void shiftClock(std::int64_t seconds) { shiftMs_ += seconds * 1000; }
    // "1000=2 1003=5 ..." in block order; empty when nothing arrived.
    std::string statsText() const;
    std::int64_t nowMs() const { return clock_(); }
    // Takes the official into the account's prison: push 30026, or nothing when he cannot be.
    std::optional<Bytes> capturePrisoner(const std::string& accountId, std::int16_t sid) {
        return prison_.capture(accountId, sid);
    }
    // The account's visit draws start again from the seed (control visit-seed).
    void seedVisits(const std::string& accountId, std::uint32_t seed) {
        xunfang_.seedDraws(accountId, seed, nowMs() / 1000);
    }
    GuanqiaReplies& guanqia() { return guanqia_; }
    // The server's alliance push of this kind to the account (AllianceReplies::push).
    std::optional<Bytes> alliancePush(const std::string& accountId, const std::string& kind);
    // The in-laws' push of this kind to the account (qingjiaPush).
    std::optional<Bytes> qingjiaPush(const std::string& accountId, const std::string& kind);
    ActivityEvents& activities() { return activities_; }
    FubenReplies& fuben() { return fuben_; }
    CampWarReplies& campWar() { return campWar_; }
    ContestReplies& contest() { return contest_; }
    KuafuReplies& kuafu() { return kuafu_; }
    ServerWarReplies& serverWar() { return serverWar_; }
    AllianceWarReplies& allianceWar() { return allianceWar_; }
    CampChatReplies& campChat() { return campChat_; }
    // Ends the account's running banquet (control command banquet-end); false when none runs.
    bool endBanquet(const std::string& accountId) { return banquets_.endOwn(accountId, nowMs()); }
    // A scholar takes the account's academy desk: the push 30030 to send, or nothing.
    std::optional<Bytes> seizeHanlinDesk(const std::string& accountId) {
        const Role* role = roleOf(accountId);
        return role ? academy_.seizeDesk(accountId, role->id, nowMs()) : std::nullopt;
    }
    ChatReplies& chat() { return chat_; }
    // Control: a new mail for the account's mailbox, and its push.
    Bytes deliverMail(const std::string& accountId) {
        return mail_.deliver(accountId, roleIdOf(accountId), nowMs());
    }
    RecruitReplies& recruit() { return recruit_; }
    // The role id of an account, 0 when it has none.
    std::int64_t roleIdOf(const std::string& accountId) const {
        const Role* role = roleOf(accountId);
        return role ? role->id : 0;
    }

private:
    // Gives the role that shipped retainer at level 1 (kept for the next login): his record's
    // push 30024, or nullopt without a role, for one held or not shipped.
    std::optional<Bytes> addGuest(const std::string& accountId, std::int32_t sid);
    // The answer to one request, before the level-up prizes it earned are paid.
    Outcome answerRequest(SessionState& session, const Bytes& body);
    using Handler = std::optional<Bytes> (World::*)(SessionState&, Request&, Outcome&);
    std::optional<Bytes> cerify(SessionState&, Request&, Outcome&);
    std::optional<Bytes> login(SessionState&, Request&, Outcome&);
    std::optional<Bytes> createRole(SessionState&, Request&, Outcome&);
    std::optional<Bytes> heart(SessionState&, Request&, Outcome&);
    std::optional<Bytes> exit(SessionState&, Request&, Outcome&);
    std::optional<Bytes> reconnect(SessionState&, Request&, Outcome&);
    std::optional<Bytes> setClientStates(SessionState&, Request&, Outcome&);
    std::optional<Bytes> renameRole(SessionState&, Request&, Outcome&);
    std::optional<Bytes> playerCard(SessionState&, Request&, Outcome&);
    std::optional<Bytes> rewardCode(SessionState&, Request&, Outcome&);
    std::optional<Bytes> fixedReply(SessionState&, Request&, Outcome&);
    std::optional<Bytes> taskReply(SessionState&, Request&, Outcome&);
    // The level of each of the account's retainers by sid (0 when not held), for the main tasks.
    TaskReplies::RetainerLevel retainerLevelOf(const std::string& accountId);
    std::optional<Bytes> tradeReply(SessionState&, Request&, Outcome&);
    std::optional<Bytes> palaceReply(SessionState&, Request&, Outcome&);
    std::optional<Bytes> welfareReply(SessionState&, Request&, Outcome&);
    std::optional<Bytes> activityMallReply(SessionState& session, Request& r, Outcome& out);
    std::optional<Bytes> rechargeReply(SessionState&, Request&, Outcome&);
    std::optional<Bytes> confidanteReply(SessionState&, Request&, Outcome&);
    std::optional<Bytes> marriageReply(SessionState&, Request&, Outcome&);
    std::optional<Bytes> childrenReply(SessionState&, Request&, Outcome&);
    std::optional<Bytes> qingjiaReply(SessionState&, Request&, Outcome&);

    const Role* roleOf(const std::string& accountId) const;
    std::array<bool, 7> buildingDots(const std::string& accountId) const;
    // The account's silver (its estate's) and gold (its role's); without a role the gold is a
    // scratch value of the world's.
    Purse purseOf(const std::string& accountId, std::vector<Bytes>& pushes);
    // Whether a retainer of the account sits in an exile cage, as the school keeps them.
    CagedCheck cagedOf(const std::string& accountId);
    PromotionTotals promotionTotals(const std::string& accountId);
    std::map<std::int32_t, std::int32_t>& bagOf(const std::string& accountId);
    const Ban* activeBan(const std::string& accountId) const;
    Account* accountOfToken(const std::string& token);
    Bytes playerReply(const Request& r, const Account& account);
    Bytes banReply(const Request& r, const Ban& ban) const;
    std::string newToken();

    std::int64_t shiftMs_ = 0;  // what `shiftClock` added
    ClockMs clock_;
    std::map<std::string, Account> accounts_;    // by account id
    std::map<std::string, std::string> tokens_;  // game token -> account id
    std::map<std::string, Ban> bans_;            // by account id
    std::set<int> silent_;
    std::map<int, long> received_;                       // requests per block
    std::array<bool, 7> redDots_{};                      // forced on by the control
    EstateReplies estate_{[this] { return clock_(); }};  // estate, affairs and office by account
    TaskReplies tasks_;                                  // task and achievement progress by account
    TradeReplies trade_;
    PalaceReplies palace_;
    XunfangReplies xunfang_;    // visits by account
    CareerReplies career_;      // career journey progress by account
    RecruitReplies recruit_;    // recruitment tokens spent by account
    PrisonReplies prison_;      // prisoners and prestige by account
    FubenReplies fuben_;        // the server's dungeon and each account's part in it
    TaofaReplies taofa_;        // each account's expedition
    ProvingReplies proving_;    // each account's trial ground
    BanquetReplies banquets_;   // the banquet halls by account
    CampWarReplies campWar_;    // the one camp war of every account
    CampChatReplies campChat_;  // the camp war's chat channel and pages
    AcademyReplies academy_;    // the academies by account
    GuanqiaReplies guanqia_;    // stage progress by account
    ActivityEvents activities_;
    FestivalCharge festivalCharge_;
    RewardTiers rewardTiers_;
    PunishmentReplies punishment_;  // the punishment pools, scores and shops
    HuntReplies hunt_;              // the hunt, its targets and each account's explores
    ChatReplies chat_;              // chat sends and pages
    MailReplies mail_;              // the mailboxes by account
    std::int32_t roleLevel_ = 1;
    bool wideValues_ = false;
    WelfareReplies welfare_;            // shop stock by account
    MenkeReplies menke_;                // retainers by account
    SchoolReplies school_;              // the school's seats and the exile cages by account
    RechargeReplies recharge_;          // products, orders and the paid side's state by account
    ActivityMallReplies activityMall_;  // the activity shops, packs and the group purchase
    YamenReplies yamen_;                // the arenas by account
    ContestReplies contest_;            // the elimination contest and each account's claims
    KuafuReplies kuafu_;                // the cross-server rank rush and each account's claims
    ServerWarReplies serverWar_;        // the server war 1302 on the activity clock
    AllianceReplies alliance_;
    AllianceBossReplies allianceBoss_;
    AllianceWarReplies allianceWar_;  // each account's cross-server war
    HeroHallReplies heroHall_;
    std::map<std::string, std::map<std::int32_t, std::int32_t>> bags_;  // the items held by account
    std::map<std::string, std::set<std::string>> codesUsed_;            // reward codes paid, by account
    std::int64_t scratchGold_ = 0;
    std::int64_t nextRoleId_ = 100001;
    std::uint64_t tokenState_ = 0;
};

}  // namespace sandbox
