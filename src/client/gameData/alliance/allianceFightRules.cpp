/*
 * Turns the state number and a few fields of the war's entry reply into text ids, NPC actions,
 * flags and row kinds; only RequestBackoff keeps anything between calls. bubbleText and npcAction
 * walk the same conditions in the same order, so a change to one usually belongs in the other.
 * choiceRow classifies a retainer's row and choiceButton maps that class to its texts. A user of
 * RequestBackoff asks mayAsk, reports sent, and then reports answered or refused, passing times
 * from one clock throughout.
 */
#include "client/gameData/alliance/allianceFightRules.h"

#include "client/common/allianceWarRules.h"

#include <algorithm>
#include <string>

namespace game::allianceFight {

namespace {

using allianceFightState::kClosed;
using allianceFightState::kDispatch;
using allianceFightState::kFinished;
using allianceFightState::kMatched;

}  // namespace

bool ownIsLeft(const p_alliancefight_waiting& waiting, std::int64_t ownAllianceId) {
    return std::to_string(waiting.left.id) == std::to_string(ownAllianceId);
}

bool chestShown(std::int32_t state, bool isFirst, std::size_t dispatched) {
    if (state == kClosed) return false;
    if (state == kDispatch) return !isFirst;
    return dispatched >= kJoinCount;
}

bool chestCountdownShown(std::int32_t state, double endTimeAward, double now) {
    return state != kMatched && endTimeAward > now;
}

// The first unmet condition decides the text. In dispatch with a retainer placed, 9 dispatched
// players give 30763 and 10 give 30764.
std::int32_t bubbleText(const NpcView& v) {
    switch (v.state) {
        case kDispatch:
            if (!v.hasRetainer) return 30762;
            if (v.dispatched < kJoinCount) return 30763;
            return 30764;
        case kMatched:
        case kFinished:
            if (v.myMembers < kJoinCount) return 30765;
            if (v.enemyArea <= 0) return 30766;
            return v.state == kMatched ? 30767 : 30768;
        case kClosed:
            return 30769;
        default:
            return 0;
    }
}

NpcOutcome npcAction(const NpcView& v) {
    switch (v.state) {
        case kDispatch:
            return {NpcAction::LineUp, 0};
        case kMatched:
        case kFinished:
            // With too few members the toast differs by state, 30765 or 30775, whereas the bubble
            // shows 30765 in both.
            if (v.myMembers < kJoinCount) return {NpcAction::Toast, v.state == kMatched ? 30765 : 30775};
            if (v.enemyArea <= 0) return {NpcAction::Toast, 30766};
            return {v.state == kMatched ? NpcAction::Matchup : NpcAction::Replay, 0};
        case kClosed:
            return {NpcAction::Toast, 30769};
        default:
            return {};
    }
}

std::int32_t timeLineText(std::int32_t state) {
    switch (state) {
        case kDispatch:
            return 30772;
        case kMatched:
            return 30749;
        case kFinished:
            return 30773;
        case kClosed:
            return 30774;
        default:
            return 0;
    }
}

bool timeLineCounts(std::int32_t state) {
    return state == kDispatch || state == kMatched || state == kClosed;
}

std::int32_t positionBonus(std::int32_t allianceLevel, std::int32_t position) {
    return allianceWarPositionBonus(allianceLevel, position);
}

ChoiceRow choiceRow(std::int32_t sid, std::int32_t menkeID, std::int32_t menkeID_extra,
                    std::int32_t usedBox) {
    // The dispatched retainer is tested first, so box 5804 locks only that row; with any other box
    // it can be withdrawn.
    if (sid == menkeID) return usedBox == kAmbushBox ? ChoiceRow::Locked : ChoiceRow::Withdraw;
    if (sid == menkeID_extra) return ChoiceRow::Ambush;
    // No dispatched retainer (menkeID 0 or below) makes the remaining rows Dispatch; otherwise
    // they offer a change.
    return menkeID <= 0 ? ChoiceRow::Dispatch : ChoiceRow::Change;
}

ChoiceButton choiceButton(ChoiceRow row) {
    switch (row) {
        case ChoiceRow::Locked:
            return {30804, false, 0};
        case ChoiceRow::Ambush:
            return {30805, false, 0};
        case ChoiceRow::Withdraw:
            return {15030, false, 30807};
        case ChoiceRow::Dispatch:
            return {30754, true, 30806};
        case ChoiceRow::Change:
            return {30803, true, 30808};
    }
    // Reached only by a value outside the enum.
    return {};
}

bool listedForChoice(std::int32_t sid, bool exiled, std::int32_t menkeID, std::int32_t menkeID_extra) {
    return sid == menkeID || sid == menkeID_extra || !exiled;
}

std::optional<std::size_t> usedBoxIndex(std::int32_t usedItems) {
    for (std::size_t i = 0; i < std::size(kBoxes); ++i)
        if (kBoxes[i] == usedItems) return i;
    return std::nullopt;
}

void RequestBackoff::sent(double now) {
    inFlight_ = true;
    sentAt_ = now;
}

void RequestBackoff::answered() {
    inFlight_ = false;
    wait_ = kFirstWait;
    nextAt_ = 0;
}

// The current wait is applied before it doubles: a first refusal at 100 allows the next ask at 101
// and sets the wait to 2. After 16 the doubling gives 32, which is cut to 30.
void RequestBackoff::refused(double now) {
    inFlight_ = false;
    nextAt_ = now + wait_;
    wait_ = std::min(wait_ * 2, kMaxWait);
}

}  // namespace game::allianceFight
