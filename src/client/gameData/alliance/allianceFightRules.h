#pragma once
// The cross-server war's rules that its windows draw by: which side of the match is the own one,
// when the award chest and its countdown show, what the hub's NPC says and does in each state, the
// position bonus of the line-up, what a retainer's row of the dispatch choice offers, and the
// retry pacing of the hub's entry request. Pure functions of the entry reply's fields.

#include "client/message/alliance/allianceFightMsgs.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace game::allianceFight {

// The least number of dispatched players with which an alliance takes part.
inline constexpr std::size_t kJoinCount = 10;
// The six tactic boxes in their fixed order; 5804 brings the ambush retainer.
inline constexpr std::int32_t kBoxes[] = {5801, 5802, 5803, 5804, 5805, 5806};
inline constexpr std::int32_t kAmbushBox = 5804;

// Whether `left` is the own side: the text forms of the ids are compared, as the wire gives them.
bool ownIsLeft(const p_alliancefight_waiting& waiting, std::int64_t ownAllianceId);

// The award chest: never in state 3; in state 0 unless it is the alliance's first war; in states
// 1 and 2 once at least kJoinCount players dispatched.
bool chestShown(std::int32_t state, bool isFirst, std::size_t dispatched);
// Its countdown: not in state 1, and only while endTimeAward lies ahead of now.
bool chestCountdownShown(std::int32_t state, double endTimeAward, double now);

// The fields of the entry reply the NPC reads.
struct NpcView {
    std::int32_t state = 0;
    bool hasRetainer = false;    // menkeID above 0
    std::size_t dispatched = 0;  // dispatch.members
    std::size_t myMembers = 0;   // my.members
    std::int32_t enemyArea = 0;  // enemy.area
};
// The bubble's text id (30767 takes the enemy's area and name); 0 for an unknown state.
std::int32_t bubbleText(const NpcView& v);

enum class NpcAction { None, LineUp, Matchup, Replay, Toast };
struct NpcOutcome {
    NpcAction action = NpcAction::None;
    std::int32_t toast = 0;  // the toast's text id with NpcAction::Toast
};
NpcOutcome npcAction(const NpcView& v);

// The time line's text id by state: 0 30772, 1 30749, 2 30773, 3 30774; whether it takes the
// countdown (all but state 2). 0 for an unknown state.
std::int32_t timeLineText(std::int32_t state);
bool timeLineCounts(std::int32_t state);

// The position bonus in whole percent at an alliance level (common/allianceWarRules.h).
std::int32_t positionBonus(std::int32_t allianceLevel, std::int32_t position);

// What a retainer's row of the dispatch choice shows.
enum class ChoiceRow { Locked, Withdraw, Ambush, Dispatch, Change };
ChoiceRow choiceRow(std::int32_t sid, std::int32_t menkeID, std::int32_t menkeID_extra, std::int32_t usedBox);
// The label text of Locked (30804) and Ambush (30805); the button text and the request's isSend
// and success toast of the other three.
struct ChoiceButton {
    std::int32_t label = 0;
    bool isSend = false;
    std::int32_t toast = 0;
};
ChoiceButton choiceButton(ChoiceRow row);
// Whether a retainer belongs in the choice list: the dispatched one, the ambush one, or one not
// exiled.
bool listedForChoice(std::int32_t sid, bool exiled, std::int32_t menkeID, std::int32_t menkeID_extra);

// The used box's place among kBoxes, or none (0 and ids outside the six count as none used).
std::optional<std::size_t> usedBoxIndex(std::int32_t usedItems);

// The pacing of one kind of request: one in flight; after a refusal the next automatic ask waits
// 1, 2, 4 ... seconds, at most kMaxWait; an answer resets the wait. A request unanswered for
// kMaxWait counts as lost (a reconnect drops its listener), so the hub is never stuck waiting.
class RequestBackoff {
public:
    static constexpr double kFirstWait = 1.0;
    static constexpr double kMaxWait = 30.0;

    bool inFlight(double now) const { return inFlight_ && now - sentAt_ < kMaxWait; }
    // Whether an automatic ask may go now: nothing in flight and the wait after a refusal over.
    bool mayAsk(double now) const { return !inFlight(now) && now >= nextAt_; }
    void sent(double now);
    void answered();
    void refused(double now);
    // The wait the next refusal brings.
    double nextWait() const { return wait_; }
    double nextAt() const { return nextAt_; }

private:
    bool inFlight_ = false;
    double sentAt_ = 0;
    double nextAt_ = 0;
    double wait_ = kFirstWait;
};

}  // namespace game::allianceFight
