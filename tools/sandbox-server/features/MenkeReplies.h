#pragma once
// The retainers of a sandbox role and the answers of the retainer block 3000 and the stunt block
// 3200. Every role starts with the same ten retainers (enough to open
// the arena, five of them at level 60 or more); a granted level-up, promotion, skill or halo
// level-up, book level, awakening star, stunt and a dressed skin are kept for the account, so the
// next request and the next login see them; a level-up is paid in silver, a skill level in the
// retainer's skill experience, and books, promotions, awakening and stunts in the items and book
// experience the client's tables ask, refused when short or at the top. Each level gained adds the
// retainer's aptitude of each attribute's book type to that attribute, an awakening star raises
// the awakening's share to the star's percent, and both are told by the retainer's attribute push
// (30007) and the role's power push (30020).

#include "Protocol.h"
#include "RetainerRoster.h"
#include "Retainers.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {
struct PlayerRecordFields;
}

namespace sandbox {

class Purse;

// A p_guest record.
void writeGuest(host::ByteBuffer& out, const Guest& g);

class MenkeReplies : public RetainerRoster {
public:
    // The player record's guestList: the account's retainers.
    void fillGuestList(game::PlayerRecordFields& record, const std::string& accountId) const;
    bool has(const std::string& accountId, std::int32_t sid) const override;
    // The sums of the account's retainers' attributes: the role's power is their total.
    using Powers = RetainerPowers;
    Powers powersOf(const std::string& accountId) const;
    // A retainer's fight power as the client's retainer choices reckon it (0 for one not held).
    std::int64_t fightPowerOf(const std::string& accountId, std::int32_t sid) const;
    const std::vector<Guest>& guestsOf(const std::string& accountId) const override;
    // Whether accounts seen from now on start with `startingGuests()` (values past 32 bits) rather
    // than `playedGuests()`.
    void setWideValues(bool wide) { wideValues_ = wide; }
    // A retainer who joins comes with the share of the bonds in force on him (his record
    // holds it, as the bonds page reckons it from his base).
    const Guest& add(const std::string& accountId, const Guest& guest) override;
    // The hero hall's bonds in force on the retainer now give `bonus`: his share is worked out
    // again from his base and told by the pushes 30007 and 30020; false when the account does
    // not hold him.
    bool setBondBonus(const std::string& accountId, std::int32_t sid, const BondBonuses& bonus,
                      std::vector<Bytes>& pushes);
    // How to ask the hero hall, another family, for the bonds in force on an account's retainer;
    // the world sets it. Without it a retainer joins with no share.
    using BondsInForce = std::function<BondBonuses(const std::string& accountId, std::int32_t sid)>;
    void setBondsInForce(BondsInForce bonds) { bondsInForce_ = std::move(bonds); }
    Guest* find(const std::string& accountId, std::int32_t sid) override {
        for (Guest& g : of(accountId))
            if (g.sid == sid) return &g;
        return nullptr;
    }
    void write(host::ByteBuffer& out, const Guest& g) const override { writeGuest(out, g); }
    void pushPower(const std::string& accountId, std::vector<Bytes>& pushes) const override;
    // The reply to a retainer request, or nothing when the request is not one of them.
    // A level-up is paid from the purse.
    // `pushes` go out just before the reply (a skill level-up's new skill experience, 30021).
    std::optional<Bytes> answer(const std::string& accountId, Request& r, Purse& purse,
                                std::vector<Bytes>& pushes);
    // The skill experience each skill level takes, read at start from the shipped table
    // (data/config/t_skillExp.json), the cost the client's skill window shows; false (logged)
    // when it cannot be read, and skill level-ups are then refused.
    static bool loadSkillCosts(const std::string& path);
    // The books, titles, awakening steps and stunts the retainer roads charge, read at start from
    // the shipped tables in `configDir` (t_book, t_menkeTitle, t_menke, t_stunt, t_stuntseat and
    // the practice rates and prices of t_global);
    // false (logged) when one cannot be read, and the roads it prices are then refused.
    static bool loadGrowthTables(const std::string& configDir);

    // What a retainer's growth keeps beside its record: the stunt seats and the luck that makes
    // a chance of success come true as often as the table says (a deterministic draw).
    struct Growth {
        std::vector<StuntSeat> seats;
        std::int32_t scrollLuck = 0;  // out of 10000, the book scrolls' odds
        std::int32_t learnLuck = 0;   // out of 100, the stunt seats' learning ratio
    };

    // A practice run of the account: its retainer, the draws made, whether the twelfth is made.
    struct PracticeRun {
        std::int32_t sid = 0;
        std::int32_t draws = 0;
        bool open = false;
    };

private:
    std::vector<Guest>& of(const std::string& accountId);
    Bytes practice(const std::string& accountId, Request& r, bool first, Purse& purse,
                   std::vector<Bytes>& pushes);
    std::map<std::string, PracticeRun> practice_;
    const std::vector<Guest>& seed() const { return wideValues_ ? startingGuests() : playedGuests(); }
    bool wideValues_ = false;
    BondsInForce bondsInForce_;
    Growth& growthOf(const std::string& accountId, std::int32_t sid);
    std::map<std::string, std::vector<Guest>> byAccount_;
    std::map<std::string, std::map<std::int32_t, Growth>> growth_;
};

}  // namespace sandbox
