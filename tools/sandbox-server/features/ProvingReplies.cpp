/*
 * Plays a staged trial for each account and runs the points shop beside it. answer finds the
 * account's state, reads the fields the command needs, checks them once and then handles the
 * command; a fight goes through play, which changes the stored lives directly, so wounds outlast
 * the fight. Wins raise the stage and add points, which the shop spends, while refreshes and
 * revives are paid from the purse. The table of points per stage is shared by all accounts, and
 * loadStages must run before a fight for its values to count there.
 */
#include "ProvingReplies.h"

#include "GlobalTable.h"
#include "SandboxLog.h"
#include "ShippedTable.h"

#include "client/message/shilianzhidi/provingMsgs.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace sandbox {

namespace {

using Fighter = ProvingReplies::Fighter;

// The pointer leads into the caller's vector and holds only while that vector is unchanged. Null
// means the role does not hold the retainer.
const Guest* guestOf(const std::vector<Guest>& guests, std::int32_t sid) {
    for (const Guest& g : guests)
        if (g.sid == sid) return &g;
    return nullptr;
}

// The enemies of a stage: retainers 1102 and 1103 in the enemy's colours, growing each stage.
using Enemy = Fighter;
std::vector<Enemy> enemiesOf(std::int32_t stage) {
    // Both values grow in step with the stage: at stage 3 the first enemy has 180,000,000 life and
    // strikes for 36,000,000. The order matters, because play matches these entries to its list of
    // enemy lives by index.
    return {{1102, 60'000'000LL * stage, 12'000'000LL * stage},
            {1103, 40'000'000LL * stage, 9'000'000LL * stage}};
}

std::vector<ProvingGoodsState> goodsRound(std::int32_t round) {
    std::vector<ProvingGoodsState> all = {
        {5511, 1, 300, 5}, {5512, 1, 300, 5}, {5513, 2, 500, 3}, {5211, 1, 800, 2}, {5221, 1, 1200, 1}};
    // Each round starts one good further on, and the cut to four leaves out the one just before
    // the start. Round 0 omits 5221; round 1 starts at 5512 and omits 5511; round 5 equals round
    // 0. The list is built anew each time, so the stock is full again.
    std::rotate(all.begin(), all.begin() + round % static_cast<std::int32_t>(all.size()), all.end());
    all.resize(4);
    return all;
}

// The trial points of stages 1 to 15, as the shipped stage table gives them.
std::array<std::int32_t, proving::kStages>& stagePoints() {
    // One table for the whole process, set up on first use. The function returns a reference so
    // that loadStages can replace all the values in one assignment.
    static std::array<std::int32_t, proving::kStages> points{500,  600,  700,  800,  900,  1000, 1200, 1400,
                                                             1600, 1800, 2500, 2800, 3100, 4000, 6000};
    return points;
}

game::p_proving_war warOf(std::int32_t sid, std::int64_t maxLife, std::int64_t life, std::int64_t fight) {
    game::p_proving_war war;
    war.guestSid = sid;
    war.maxLife = maxLife;
    war.life = life;
    war.fight = fight;
    return war;
}

void writeShop(host::ByteBuffer& out, const ProvingState& s) {
    game::sc_Proving_getShop shop;
    shop.activityIntegral = s.points;
    // The list is flat, with no marker between goods: the first good of round 0 goes out as 5511,
    // 1, 300, 5, and four goods make sixteen numbers.
    for (const ProvingGoodsState& g : s.goods)  // item, quantity, price, left of each
        shop.shopList.insert(shop.shopList.end(), {g.item, g.quantity, g.price, g.left});
    game::wire::writeFields(out, shop);
}

}  // namespace

bool ProvingReplies::serves(const Request& r) {
    return r.block == 3400 && r.command >= 1 && r.command <= 6;
}

// Reads into local arrays and copies them to the shared table only after each check has passed, so
// a refused file cannot leave a mixture of old and new points.
bool ProvingReplies::loadStages(const std::string& path) {
    auto refuse = [&path](const std::string& why) {
        logError("trial stage table " + path + ": " + why + "; the built-in points stay");
        return false;
    };
    const ShippedTable table = readShippedTable(path);
    if (!table.error.empty()) return refuse(table.error);
    std::size_t bad = 0;
    const auto rows = wholeNumberRows(table, {"n_sid", "n_activityIntegral"}, bad);
    if (!rows) return refuse("row " + std::to_string(bad) + " lacks a whole-number stage or points");
    std::array<std::int32_t, proving::kStages> read{};
    // Kept apart from the points because a stage may rightly bring 0, which would look the same as
    // a missing row.
    std::array<bool, proving::kStages> seen{};
    for (const auto& row : *rows) {
        // The range is checked before the stage serves as an index. If a stage appears twice, the
        // later row wins.
        if (row[0] < 1 || row[0] > proving::kStages) return refuse("names stage " + std::to_string(row[0]));
        read[static_cast<std::size_t>(row[0] - 1)] = row[1];
        seen[static_cast<std::size_t>(row[0] - 1)] = true;
    }
    for (std::size_t i = 0; i < seen.size(); ++i)
        if (!seen[i]) return refuse("lacks stage " + std::to_string(i + 1));
    stagePoints() = read;
    logInfo("trial stage table: " + std::to_string(rows->size()) + " stages from " + path);
    return true;
}

std::int32_t ProvingReplies::pointsOf(std::int32_t stage) {
    // Stages count from 1 and the array from 0: with the built-in points stage 1 gives 500 and
    // stage 15 gives 6000, while stage 16, reached after the last win, gives 0.
    if (stage < 1 || stage > proving::kStages) return 0;
    return stagePoints()[static_cast<std::size_t>(stage - 1)];
}

ProvingState& ProvingReplies::of(const std::string& accountId) {
    auto [it, added] = states_.try_emplace(accountId);
    // Only a new account gets its first goods here; filling them on each call would restock the
    // shop. The returned reference stays valid when other accounts are added, since a map does not
    // move its elements.
    if (added) it->second.goods = goodsRound(0);
    return it->second;
}

ProvingReplies::Fighter ProvingReplies::fighterOf(const Guest& g) {
    std::int64_t books = 0;
    for (const auto& [id, level] : g.books) books += level;
    const std::int64_t life = books * 1'000'000;  // as the guest record's totalBookValue
    // Book levels 12 and 8 give 20,000,000 life and a strike of 2,000,000. Without books the life
    // is 0, and the floor keeps the strike at 1.
    return {g.sid, life, std::max<std::int64_t>(1, life / 10)};
}

// enemyLives must hold one life for each entry of enemiesOf(stage), in the same order. Both life
// lists are changed in place and text is appended to, so the caller passes an empty string for a
// new fight.
bool ProvingReplies::play(std::int32_t stage, const std::vector<Fighter>& own,
                          std::map<std::int32_t, std::int64_t>& lives, std::vector<std::int64_t>& enemyLives,
                          std::string& text) {
    const std::vector<Enemy> enemies = enemiesOf(stage);
    auto lifeOf = [&](const Fighter& f) -> std::int64_t& {
        // Full life is entered only for a retainer without a record; one hurt earlier goes on with
        // the life he had left.
        auto [it, added] = lives.try_emplace(f.sid, f.maxLife);
        return it->second;
    };
    auto firstEnemy = [&]() -> int {
        for (std::size_t i = 0; i < enemyLives.size(); ++i)
            if (enemyLives[i] > 0) return static_cast<int>(i);
        return -1;
    };
    auto firstOwn = [&]() -> const Fighter* {
        for (const Fighter& f : own)
            if (f.sid != -1 && lifeOf(f) > 0) return &f;
        return nullptr;
    };
    // Ends when one side has nobody standing, or after 20 rounds. If the rounds run out while an
    // enemy still lives, the fight counts as lost.
    for (int round = 0; round < 20 && firstEnemy() >= 0 && firstOwn(); ++round) {
        text += "round=" + std::to_string(round + 1) + ";isMine=true;";
        for (const Fighter& placed : own) {
            const Fighter* f = placed.sid == -1 ? nullptr : &placed;
            // The target is chosen again for each strike, so once the first enemy falls the next
            // fighter turns to the second within the same round.
            const int target = firstEnemy();
            if (!f || lifeOf(*f) <= 0 || target < 0) continue;
            auto& life = enemyLives[static_cast<std::size_t>(target)];
            // Damage beyond the life left is lost, not passed on: an enemy at 10,000,000 struck
            // for 25,000,000 drops to 0 and the next one is untouched. The text still gives the
            // full strike as hurt.
            life = std::max<std::int64_t>(0, life - f->attack);
            text += "attGuestSid=" + std::to_string(f->sid) +
                    ";defGuestSid=" + std::to_string(enemies[static_cast<std::size_t>(target)].sid) +
                    ";hurt=" + std::to_string(f->attack) + ";defGuestLife=" + std::to_string(life) + ";";
        }
        text += "isMine=false;";
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            const Fighter* target = firstOwn();
            // An enemy felled in the player's half of this round does not strike back, and with no
            // fighter left standing the remaining enemies have nobody to hit.
            if (enemyLives[i] <= 0 || !target) continue;
            std::int64_t& life = lifeOf(*target);
            life = std::max<std::int64_t>(0, life - enemies[i].attack);
            text += "attGuestSid=" + std::to_string(enemies[i].sid) +
                    ";defGuestSid=" + std::to_string(target->sid) +
                    ";hurt=" + std::to_string(enemies[i].attack) + ";defGuestLife=" + std::to_string(life) +
                    ";";
        }
    }
    // Each entry ends in a semicolon, so the last one is dropped. The test covers a fight in which
    // no round was played.
    if (!text.empty()) text.pop_back();
    return firstEnemy() < 0;
}

std::optional<Bytes> ProvingReplies::answer(const std::string& accountId, Request& r,
                                            const std::vector<Guest>& guests, Purse& purse,
                                            const CagedCheck& caged) {
    // Comes before the state lookup, so a request for another handler does not create an account
    // here.
    if (!serves(r)) return std::nullopt;
    ProvingState& s = of(accountId);
    std::vector<std::int32_t> own;
    std::int32_t a = 0, b = 0;
    if (r.command == 2) {
        const auto team = game::wire::read<game::cs_Proving_fight_fields>(r.fields);
        own = {team.guest1, team.guest2, team.guest3};
    }
    if (r.command == 4) {
        const auto buy = game::wire::read<game::cs_Proving_shopBuy_fields>(r.fields);
        a = buy.itemSid;
        b = buy.buyCount;
    }
    if (r.command == 6) a = game::wire::read<game::cs_Proving_guest_revive_fields>(r.fields).guestSid;
    // One check serves all six commands, which is why the reads stand before it and the state
    // changes after it.
    if (!complete(r.fields)) return beginReply(r, result::kMalformed).bytes();

    // The successful reply is started early; the refusals below start a reply of their own and
    // leave this one unused.
    host::ByteBuffer out = beginReply(r, result::kOk);
    switch (r.command) {
        case 1: {
            game::sc_Proving_GetInfo info;
            info.sid = s.stage;
            info.win = false;
            for (const auto& [sid, life] : s.lives) {
                const Guest* g = guestOf(guests, sid);
                // Someone in the life list may no longer be among the role's retainers. He is
                // still listed, with his remaining life as the maximum and no attack.
                const Fighter f = g ? fighterOf(*g) : Fighter{sid, life, 0};
                // The larger value keeps the maximum from falling below the current life:
                // 12,000,000 left against books now worth 10,000,000 shows as 12 of 12 million.
                info.guestList.push_back(warOf(sid, std::max(f.maxLife, life), life, f.attack));
            }
            // The unhurt are listed too, at the full life of their books now, so the window shows
            // the life the next fight will use after a book has risen.
            for (const Guest& g : guests)
                if (g.level >= proving::kMinLevel && s.lives.count(g.sid) == 0) {
                    const Fighter f = fighterOf(g);
                    info.guestList.push_back(warOf(g.sid, f.maxLife, f.maxLife, f.attack));
                }
            game::wire::writeFields(out, info);
            return out.bytes();
        }
        case 2: {
            // The stage stands at 16 once the fifteenth is won, and there are no enemies to send
            // out for it.
            if (s.stage > proving::kStages) return beginReply(r, proving::kAllCleared).bytes();
            bool anyone = false;
            std::vector<Fighter> fighters;
            for (std::int32_t sid : own) {
                if (sid == -1) {
                    // An empty place is kept as an entry so that the others stay in the positions
                    // the player chose.
                    fighters.push_back({-1, 0, 0});
                    continue;
                }
                const Guest* g = guestOf(guests, sid);
                if (!g) return beginReply(r, proving::kNotOwned).bytes();
                // The check is optional and may be an empty function, so it is tested before it is
                // called.
                if (caged && caged(sid)) return beginReply(r, kInExile).bytes();
                if (g->level < proving::kMinLevel) return beginReply(r, proving::kTooLow).bytes();
                // The same retainer in two places would strike twice a round while drawing on a
                // single life. Empty places may repeat, as they were passed over above.
                if (std::count(own.begin(), own.end(), sid) > 1)
                    return beginReply(r, result::kMalformed).bytes();
                auto it = s.lives.find(sid);
                // No record means the trial has not touched him yet, so only a recorded life of 0
                // bars him.
                if (it != s.lives.end() && it->second <= 0) return beginReply(r, proving::kDown).bytes();
                fighters.push_back(fighterOf(*g));
                anyone = true;
            }
            if (!anyone) return beginReply(r, proving::kNobody).bytes();
            const std::vector<Enemy> enemies = enemiesOf(s.stage);
            std::vector<std::int64_t> enemyLives;
            for (const Enemy& e : enemies) enemyLives.push_back(e.maxLife);
            game::sc_Proving_fight fought;
            // The enemies are written at full life before the fight is played, because the client
            // replays the turns from that starting point.
            for (const Enemy& e : enemies)
                fought.monsterList.push_back(warOf(e.sid, e.maxLife, e.maxLife, e.attack));
            fought.monsterList.push_back(warOf(0, 0, 0, 0));  // the third place stands empty
            std::string text;
            // The losses land in s.lives even when the fight is lost, while the enemies' lives are
            // local and start full at the next attempt.
            const bool win = play(s.stage, fighters, s.lives, enemyLives, text);
            // Must be read before the stage is raised, or the win would bring the next stage's
            // points.
            const std::int32_t points = win ? pointsOf(s.stage) : 0;
            logInfo("trial: stage " + std::to_string(s.stage) + (win ? " won" : " lost"));
            if (win) {
                ++s.stage;
                s.points += points;
            }
            fought.win = win;
            fought.addIntegral = points;
            fought.fightWarString = std::move(text);
            game::wire::writeFields(out, fought);
            return out.bytes();
        }
        case 3:
            writeShop(out, s);
            return out.bytes();
        case 4: {
            auto g = std::find_if(s.goods.begin(), s.goods.end(),
                                  [a](const ProvingGoodsState& x) { return x.item == a; });
            if (g == s.goods.end() || b < 1) return beginReply(r, proving::kNoGoods).bytes();
            // Limits b to the stock, at most 5, before it is multiplied by the price below.
            if (g->left < b) return beginReply(r, proving::kSoldOut).bytes();
            if (s.points < g->price * b) return beginReply(r, proving::kNoPoints).bytes();
            // Two pieces of 5511 take a starting account from 3000 points to 2400 and leave 3 of
            // its 5 in stock.
            s.points -= g->price * b;
            g->left -= b;
            purse.creditItems({{g->item, g->quantity * b}});
            return out.bytes();
        }
        case 5: {
            const std::vector<std::int64_t> base = globalInts(globals::kTrialShopRefreshGold);
            // The count is raised only after payment, so a refused refresh costs nothing and does
            // not raise the next price. With a base of 10 the refreshes cost 10, 20, 30; an empty
            // setting makes the cost 0.
            if (!purse.chargeGold((s.refreshes + 1) * (base.empty() ? 0 : base[0])))
                return beginReply(r, kShortOfGold).bytes();
            ++s.refreshes;
            s.goods = goodsRound(s.refreshes);
            writeShop(out, s);
            return out.bytes();
        }
        case 6: {
            const Guest* g = guestOf(guests, a);
            auto it = s.lives.find(a);
            if (!g) return beginReply(r, proving::kNotOwned).bytes();
            // All reasons to refuse are settled before the item is taken, so it is not spent on
            // someone who is still standing.
            if (it == s.lives.end() || it->second > 0) return beginReply(r, proving::kNotDown).bytes();
            if (!purse.chargeItem(kReviveItem, 1)) return beginReply(r, kShortOfItems).bytes();
            // Restores the full life of his books as they are now, not the life he had when he
            // first entered.
            it->second = fighterOf(*g).maxLife;
            return out.bytes();
        }
        default:
            break;
    }
    return beginReply(r, result::kNotHandled).bytes();
}

}  // namespace sandbox
