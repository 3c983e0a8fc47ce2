/*
 * Lists the meetings handed over at opening and starts the replay of a chosen one. start sorts its
 * own copy of the meetings and adds one numbered list item for each. The list then calls
 * onItemShow to fill a row and onItemHide to release its button. A press on a row leads to
 * onClickReview, which requests the replay and opens the replay window when the answer arrives.
 */
#include "client/ui/alliance/crossfight/UIAllianceCrossFightLog.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/ui/alliance/allianceWindows.h"
#include "client/ui/alliance/crossfight/crossFightLinks.h"
#include "client/ui/rank/rankRows.h"
#include "platform/host/UIList.h"

#include <algorithm>

namespace game {

GAME_REGISTER_UI(UIAllianceCrossFightLog, .resName = "uiLianMengCrossFightLog");

namespace {
constexpr const char* kList = "nodeWindow/listLog";
}

void UIAllianceCrossFightLog::start(const OpenArgs& args) {
    const auto* logs = args.size() > 0 ? std::any_cast<std::vector<p_alliancefight_log>>(&args[0]) : nullptr;
    if (!logs) gameTools::logError("UIAllianceCrossFightLog: opened without the log reply's meetings");
    logs_ = logs ? *logs : std::vector<p_alliancefight_log>{};
    // Newest first; meetings of one time keep the reply's order.
    std::stable_sort(
        logs_.begin(), logs_.end(),
        [](const p_alliancefight_log& a, const p_alliancefight_log& b) { return a.addtiem > b.addtiem; });
    registerEvent(EventType::ClearAlliance, this, [this](const EventParams&) { closeSelf(); });

    auto* list = getCom<host::UIList>(kList);
    if (list) {
        auto weak = weak_from_this();
        // The handlers are set before items are added, so a row shown during the filling already
        // finds its handler.
        list->setProxy(weak, "onItemShow",
                       [this](host::UIListItem& item, const std::any&) { onItemShow(item); });
        list->setProxy(weak, "onItemHide",
                       [this](host::UIListItem& item, const std::any&) { onItemHide(item); });
        list->clear();
        // Items are numbered from 1 and the vector from 0: item 1 is logs_[0], the newest meeting.
        // The order of logs_ must not change while the list stands, or rows and meetings no longer
        // match.
        for (std::size_t i = 0; i < logs_.size(); ++i) list->addItem(static_cast<int>(i + 1));
    }
}

void UIAllianceCrossFightLog::onItemShow(host::UIListItem& item) {
    const p_alliancefight_log* info = rankRows::rowAt(logs_, item);
    if (!info) return;
    engine::GameObject& row = *item.go;
    const int place = rankRows::placeOf(item);
    rankRows::setRowText(*this, row, "txtIndex", std::to_string(place) + ".");
    rankRows::setRowText(*this, row, "txtWinner", lang(30756, info->winareaid, info->winname));
    rankRows::setRowText(
        *this, row, "txtLoser",
        lang(30757, gameTools::bigNumberConvert(info->winfight), info->loseareaid, info->losename));
    rankRows::setRowText(*this, row, "txtTime",
                         lang(13755, gameTools::transDateFormat(info->addtiem, "%Y-%m-%d  %H:%M:%S")));
    rankRows::setRowText(*this, row, "btnReview/txtName", lang(30758));
    // The button keeps the row's place, not a pointer to the meeting, and checks it against logs_
    // again at the press. Place 3 opens logs_[2]; a place outside the list does nothing.
    addClick(row.find("btnReview"), [this, place](engine::GameObject&) {
        if (place >= 1 && static_cast<std::size_t>(place) <= logs_.size())
            onClickReview(logs_[static_cast<std::size_t>(place - 1)]);
    });
}

void UIAllianceCrossFightLog::onItemHide(host::UIListItem& item) {
    // Takes off the click that onItemShow added, so a hidden row does not keep the button of its
    // old place.
    if (item.go) removeClick(item.go->find("btnReview"));
}

void UIAllianceCrossFightLog::onClickReview(const p_alliancefight_log& info) {
    // The log's meeting is the winner's: the replay shows the success image and the winner's
    // texts whichever side the player's alliance was on.
    AllianceFightReviewResult result;
    result.iswin = 1;
    result.score = info.score;
    result.isOther = true;
    result.winnerName = info.winname;
    result.enemyName = info.losename;
    result.allianceID = info.winid;
    // result is captured by value down to the reply handler, so neither info nor this window has
    // to exist when the answer comes. The request carries the winner's alliance id, and the replay
    // window opens only with a readable reply.
    allianceWindows::askThenOpen(allianceFightKeys::kReview, [result] {
        gameTools::sendMsg(cs_AllianceFightReview(34, result.allianceID), [result](const MsgData& data) {
            const auto* reply = msgAs<sc_AllianceFightReview>(data);
            if (!reply) return;
            allianceWindows::open(allianceFightKeys::kReview, makeArgs(*reply, result));
        });
    });
}

}  // namespace game
