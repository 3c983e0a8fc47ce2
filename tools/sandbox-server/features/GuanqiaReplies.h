#pragma once
// The sandbox's stages (block 7500), one progress per account: the current wave of the campaign
// the shipped wave table lays out (data/config/t_guanqia.json, read at start, from its first row
// along each wave's next; without it the first two chapters are built in), its story flag, the
// boss's life and the retainers that have struck it. A soldier wave is won when the player has
// more soldiers than the enemy (losing one and a half times the enemy's strength), lost
// otherwise; a boss loses 2/5 of its life and a little more per retainer at each strike, and the
// strike that empties it wins. Fights change the estate's soldiers and political achievement, so
// each sends the soldier push and the level push before its reply.
//
// A script (`stage-lose <soldiers>`) makes the next soldier-wave fight of any account a loss of
// that many soldiers (at most the player's), the enemy losing a third of its strength.

#include "EstateGains.h"
#include "Protocol.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace sandbox {

// One wave of the campaign, in fight order.
struct CampaignWave {
    std::int32_t id = 0;
    std::int64_t life = 0;
    bool boss = false;
    std::int16_t official = 0;  // the corrupt official taken when the boss falls, 0 none
    std::int32_t chapter = 0;   // t_chapter's id
};

struct GuanqiaState {
    std::size_t wave = 0;  // index into the campaign's waves
    std::int8_t juqing = 0;
    std::int64_t fightTime = 0;  // of the last fight, ms; 0 before the first
    std::int64_t maxLife = 0;
    std::int64_t life = 0;
    std::set<std::int16_t> menke;
    std::vector<std::int16_t> captured;  // corrupt officials taken (t_prisoner ids), oldest first
    std::int32_t wins = 0;               // fights won, soldier waves and bosses alike
};

class GuanqiaReplies {
public:
    static constexpr std::int16_t kStruck = 7510;  // the retainer has struck this boss already
    static constexpr std::int16_t kWrongWave = 7511;

    static bool serves(int block, int command);
    // The estate's rules a won fight's silver and political achievement go through; the world sets them.
    void setEstateGains(EstateGains gains) { estateGains_ = std::move(gains); }
    std::optional<Bytes> answer(const std::string& accountId, Request& request, EstateState& estate,
                                std::vector<Bytes>& pushes);
    GuanqiaState& of(const std::string& accountId);
    // Reads the wave table; false (logged, the campaign left as it was) when it cannot be read,
    // a wave lacks a whole-number cell, names no chapter or a next wave the table lacks, or the
    // waves run in a circle.
    static bool loadCampaign(const std::string& path);
    // The chapter an account has reached, counted from 1 in the campaign's order (the office
    // gates count chapters so: reaching the second means the first is cleared); one past the
    // last once the last boss has fallen.
    std::int32_t chapterOf(const std::string& accountId);
    // The id of an account's current wave.
    std::int32_t waveOf(const std::string& accountId);
    // The next `count` soldier-wave fights are lost with `soldiers` lost each.
    void loseNext(std::int64_t soldiers, int count = 1);
    // Every account's current wave becomes `waveId` at full life; false for a wave not in the campaign.
    bool jumpTo(std::int32_t waveId);

private:
    Bytes info(const GuanqiaState& s, Request& r);
    Bytes fight(GuanqiaState& s, EstateState& estate, Request& r, std::int16_t menkeSid,
                std::vector<Bytes>& pushes);
    void enterWave(GuanqiaState& s, std::size_t index);

    EstateGains estateGains_;
    std::map<std::string, GuanqiaState> byAccount_;
    std::int64_t scriptedLoss_ = 0;
    int scriptedCount_ = 0;
    std::optional<std::size_t> jump_;
};

}  // namespace sandbox
