/*
 * Keeps the last entry reply of the alliance war, draws the hub from it and passes it on to the
 * windows opened from here. Each accepted reply goes through keep, which fixes the end times and
 * calls load; load redraws, asks for the newest log meeting and ends in onTick. onTick rewrites
 * the countdowns and calls reload once the war's time has passed, which brings the next reply back
 * to keep. Handlers of the hub's own late answers hold a weak pointer and check that the hub is
 * still open before they draw.
 */
#include "client/ui/alliance/crossfight/UIAllianceCrossFightPrepare.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/framework/uiManager.h"
#include "client/gameData/alliance/allianceData.h"
#include "client/gameData/menke/menkeData.h"
#include "client/message/alliance/allianceMsgs.h"
#include "client/ui/alliance/allianceWindows.h"
#include "client/ui/alliance/crossfight/crossFightLinks.h"
#include "client/ui/menke/menkeWidgets.h"
#include "client/ui/popup/uiPopupWarning.h"
#include "platform/engine/Clock.h"

namespace game {

using menkeWidgets::setShown;
using menkeWidgets::setText;

GAME_REGISTER_UI(UIAllianceCrossFightPrepare, .resName = "uiLianMengCrossFightPrepare");

namespace {

constexpr const char* kLogWindow = "UIAllianceCrossFightLog";
constexpr const char* kChestTime = "nodeWindow/btnChest/txtTime";
constexpr const char* kTimeLine = "nodeWindow/nodeTime/txtTime";
constexpr const char* kLine1 = "nodeWindow/nodeLog/txtLine1";
constexpr const char* kLine2 = "nodeWindow/nodeLog/txtLine2";
// The end times and the clock are sums of doubles: a whole second left must not show one less.
constexpr double kClockSlack = 1e-6;

double now() {
    return engine::frameClock->realtimeSinceStartup();
}

std::string countdown(double endTime) {
    // The end time is a reading of the frame clock, not a date, so the difference is the seconds
    // left.
    return gameTools::transHMS(endTime - now() + kClockSlack);
}

}  // namespace

std::shared_ptr<UIAllianceCrossFightPrepare> UIAllianceCrossFightPrepare::fromArgs(const OpenArgs& args,
                                                                                   std::size_t index) {
    if (index >= args.size()) return nullptr;
    const auto* weak = std::any_cast<std::weak_ptr<UIAllianceCrossFightPrepare>>(&args[index]);
    // Both tests are needed: a pointer held elsewhere can keep the object alive after the window
    // has closed.
    auto hub = weak ? weak->lock() : nullptr;
    return hub && hub->isOpen() ? hub : nullptr;
}

std::weak_ptr<UIAllianceCrossFightPrepare> UIAllianceCrossFightPrepare::handle() {
    // Handed out weak, so a window that holds the hub does not keep it alive.
    return std::static_pointer_cast<UIAllianceCrossFightPrepare>(shared_from_this());
}

const p_alliancefight_waiting_alliance& UIAllianceCrossFightPrepare::my() const {
    // Valid only after load has set myIsLeft_ for the current reply. The reference points into
    // data_, which keep overwrites, so a caller should fetch it again after a reload.
    return myIsLeft_ ? data_.reply.waiting.left : data_.reply.waiting.right;
}

const p_alliancefight_waiting_alliance& UIAllianceCrossFightPrepare::enemy() const {
    return myIsLeft_ ? data_.reply.waiting.right : data_.reply.waiting.left;
}

void UIAllianceCrossFightPrepare::start(const OpenArgs& args) {
    const auto* reply = args.empty() ? nullptr : std::any_cast<sc_AllianceFightEntry>(&args[0]);
    data_ = {};
    if (reply)
        data_.reply = *reply;
    else
        gameTools::logError("the alliance war hub was opened without an entry reply");
    // Everything left from an earlier opening is dropped before the first drawing: the request's
    // wait, queued callbacks, the log's handle and the tick gate.
    entry_ = {};
    waiting_.clear();
    log_.reset();
    logOpen_ = false;
    ticked_ = false;
    tickTime_ = 0;

    setText(*this, "nodeWindow/txtTitle", lang(30731));
    setText(*this, "nodeWindow/btnRule/txtName", lang(30021));
    setText(*this, "nodeWindow/btnLog/txtName", lang(35297));
    setText(*this, "nodeWindow/btnChest/txtName", lang(30737));
    setText(*this, "nodeWindow/nodeTime/txtLabel", lang(30761));
    // The two log lines stay blank until the answer to the log request in load arrives.
    setText(*this, kLine1, "");
    setText(*this, kLine2, "");
    setText(*this, kTimeLine, "");
    setLogArrow(false);

    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    addClickByPath("nodeWindow/btnRule",
                   [](engine::GameObject&) { uiMgr->openUI("UIMenkeTips", true, makeArgs(lang(9371))); });
    addClickByPath("nodeWindow/nodeTime/btnRank", [this](engine::GameObject&) { onClickRank(); });
    addClickByPath("nodeWindow/btnLog", [this](engine::GameObject&) { onClickLog(); });
    for (const char* npc : {"nodeWindow/btnNpc1", "nodeWindow/btnNpc2", "nodeWindow/btnBubble"})
        addClickByPath(npc, [this](engine::GameObject&) { onClickNpc(); });
    addClickByPath("nodeWindow/btnChest", [this](engine::GameObject&) { onClickChest(); });
    registerEvent(EventType::ClearAlliance, this, [this](const EventParams&) { closeSelf(); });

    // Passes the hub's own reply, which keep recognises by its address and does not copy onto
    // itself. It comes last because it draws the whole window through load.
    keep(data_.reply);
    startTick(&UIAllianceCrossFightPrepare::onTick);
}

void UIAllianceCrossFightPrepare::onClear() {
    // Callbacks still waiting are dropped uncalled, since their reply will not be drawn any more.
    waiting_.clear();
    // The fight log belongs to the hub: it closes with it.
    if (auto log = log_.lock(); log && log->isOpen()) uiMgr->closeUIInstance(log);
    log_.reset();
    logOpen_ = false;
}

void UIAllianceCrossFightPrepare::keep(const sc_AllianceFightEntry& reply) {
    if (&reply != &data_.reply) data_.reply = reply;
    // The reply gives seconds left, which are turned into points on the frame clock: 90 seconds
    // left at clock 500 gives an end at 590. This has to happen before load, which draws the
    // countdowns from these values.
    data_.endTime = data_.reply.countdown + now();
    data_.endTime_award = data_.reply.countdown_award + now();
    load();
}

void UIAllianceCrossFightPrepare::reload(std::function<void()> callback) {
    // Queued before the in-flight test, so a caller that sends no request of its own is still
    // called back.
    if (callback) waiting_.push_back(std::move(callback));
    if (entry_.inFlight(now())) return;  // its reply answers this call too
    entry_.sent(now());
    // The answer can come after the hub has gone. A weak pointer lets both handlers notice that
    // and does not prolong the hub's life.
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    auto self = [weak] { return std::static_pointer_cast<UIAllianceCrossFightPrepare>(weak.lock()); };
    gameTools::sendMsg(
        cs_AllianceFightEntry(30),
        [self](const MsgData& data) {
            auto s = self();
            if (!s || !s->isOpen()) return;
            // Ends the in-flight state before keep runs, because keep reaches onTick, which may
            // itself want to ask again.
            s->entry_.answered();
            const auto* reply = msgAs<sc_AllianceFightEntry>(data);
            if (!reply) return;
            s->keep(*reply);
            // Moved out before the calls because a callback may call reload and so add to
            // waiting_. Such a new callback then waits for the new request, and the loop does not
            // run over a vector that is growing.
            auto callbacks = std::move(s->waiting_);
            s->waiting_.clear();
            for (auto& callback : callbacks) callback();
        },
        [self](const MsgData& data) {
            if (auto s = self()) {
                // Records the refusal for the spacing of later automatic requests. The common
                // failure handling below runs even when the hub has gone.
                s->entry_.refused(now());
                s->waiting_.clear();
            }
            ProtocolManager::failedFuncCommon(data);
        });
}

void UIAllianceCrossFightPrepare::load() {
    const sc_AllianceFightEntry& d = data_.reply;
    // Decided anew for each reply and before the rest of the drawing, because my() and enemy()
    // below depend on it.
    myIsLeft_ = allianceFight::ownIsLeft(d.waiting, allianceData->info.id);
    setShown(*this, "nodeWindow/btnNpc1", d.state == allianceFightState::kDispatch);
    setShown(*this, "nodeWindow/btnNpc2", d.state != allianceFightState::kDispatch);
    setShown(*this, "nodeWindow/btnChest",
             allianceFight::chestShown(d.state, d.isFirst, d.dispatch.members.size()));
    // Kept in a field because onTick writes the chest's time only while this is set. It is judged
    // here, at each load, and not again on each tick.
    chestTimeShown_ = allianceFight::chestCountdownShown(d.state, data_.endTime_award, now());
    setShown(*this, kChestTime, chestTimeShown_);

    const allianceFight::NpcView view{d.state, d.menkeID > 0, d.dispatch.members.size(), my().members.size(),
                                      enemy().area};
    const std::int32_t bubble = allianceFight::bubbleText(view);
    // Text 30767 is the one that takes the opponent's area and name. The others are used as they
    // are, and 0 empties the bubble.
    setText(*this, "nodeWindow/btnBubble/txtBubble",
            bubble == 30767 ? lang(30767, enemy().area, enemy().allianceName)
            : bubble        ? lang(bubble)
                            : "");

    setText(*this, "nodeWindow/txtPower", lang(30770, gameTools::bigNumberConvert(d.fightpower)));
    // These values stand when no retainer is set. With an id that menkeData does not hold, the
    // name is empty but the power still comes from the reply.
    std::string name = lang(10027);
    std::string power = "0";
    if (d.menkeID > 0) {
        name.clear();
        if (Menke* m = menkeData->get(d.menkeID)) {
            m->refresh();
            name = m->name;
        }
        power = gameTools::bigNumberConvert(d.menkeFightpower);
    }
    setText(*this, "nodeWindow/nodeMenke/txtName", lang(30771, name));
    setText(*this, "nodeWindow/nodeMenke/txtPower", lang(13242, power));

    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    // Sent at each load, so the two lines follow each new entry reply. They are drawn when the
    // answer comes, later than the rest of the window.
    gameTools::sendMsg(cs_AllianceFightLog(32, 1), [weak](const MsgData& data) {
        auto s = std::static_pointer_cast<UIAllianceCrossFightPrepare>(weak.lock());
        const auto* reply = msgAs<sc_AllianceFightLog>(data);
        if (s && s->isOpen() && reply) s->drawLogLines(reply->logs);
    });
    ticked_ = false;  // the countdowns show the new times at once
    onTick();
}

void UIAllianceCrossFightPrepare::drawLogLines(const std::vector<p_alliancefight_log>& logs) {
    if (logs.empty()) {
        setText(*this, kLine1, "");
        setText(*this, kLine2, "");
        return;
    }
    // Only the first meeting of the reply is drawn; the lines have no room for more.
    const p_alliancefight_log& l = logs.front();
    setText(*this, kLine1, lang(30756, l.winareaid, l.winname));
    setText(*this, kLine2, lang(30757, gameTools::bigNumberConvert(l.winfight), l.loseareaid, l.losename));
}

void UIAllianceCrossFightPrepare::onTick() {
    const double t = now();
    // Passes at most once a second, and at once after load has cleared ticked_.
    if (ticked_ && t < tickTime_) return;
    ticked_ = true;
    tickTime_ = t + 1.0;
    const sc_AllianceFightEntry& d = data_.reply;
    if (chestTimeShown_)
        setText(*this, kChestTime,
                "<gradient=#fbdd66,#cc720c><outline=2,2,#090705>" + countdown(data_.endTime_award) +
                    "</outline></gradient>");
    const std::int32_t line = allianceFight::timeLineText(d.state);
    // A state without a text gives 0 and clears the line. Otherwise timeLineCounts tells whether
    // the text takes the countdown as its argument.
    if (line == 0)
        setText(*this, kTimeLine, "");
    else
        setText(*this, kTimeLine,
                allianceFight::timeLineCounts(d.state) ? lang(line, countdown(data_.endTime)) : lang(line));
    // Waits until more than a second after the end: an end at 590 asks only after 591. A reply
    // with a countdown of 0 sets the end to its own arrival, so it does not cause another request
    // at once. mayAsk adds the wait after a refused or lost answer.
    if (t - data_.endTime > 1.0 && entry_.mayAsk(t)) reload();
}

void UIAllianceCrossFightPrepare::onClickNpc() {
    const sc_AllianceFightEntry& d = data_.reply;
    // Built from the same values as the view in load that chose the bubble, but read at the press,
    // so it follows the current reply.
    const allianceFight::NpcOutcome out = allianceFight::npcAction(
        {d.state, d.menkeID > 0, d.dispatch.members.size(), my().members.size(), enemy().area});
    switch (out.action) {
        case allianceFight::NpcAction::LineUp:
            // The line-up window gets the live hub through its handle, while the matchup window
            // below gets the hub's data as it is now.
            allianceWindows::open("UIAllianceCrossFightView", makeArgs(handle()));
            break;
        case allianceFight::NpcAction::Matchup:
            allianceWindows::open("UIAllianceCrossFightFight", makeArgs(data_));
            break;
        case allianceFight::NpcAction::Replay:
            openReplay();
            break;
        case allianceFight::NpcAction::Toast:
            uiPopupWarning::show(lang(out.toast));
            break;
        case allianceFight::NpcAction::None:
            break;
    }
}

void UIAllianceCrossFightPrepare::openReplay() {
    const std::int64_t own = allianceData->info.id;
    AllianceFightReviewResult result;
    result.iswin = data_.reply.finish.isWin;
    result.score = data_.reply.finish.score;
    result.enemyName = enemy().allianceName;
    result.allianceID = own;
    // The own id and the result are copied before the question is asked. A reload or the closing
    // of the hub in the meantime changes neither the request nor what the replay shows.
    allianceWindows::askThenOpen("UIAllianceCrossFightReview", [own, result] {
        gameTools::sendMsg(cs_AllianceFightReview(34, own), [result](const MsgData& data) {
            if (const auto* reply = msgAs<sc_AllianceFightReview>(data))
                uiMgr->openUI("UIAllianceCrossFightReview", true, makeArgs(*reply, result));
        });
    });
}

bool UIAllianceCrossFightPrepare::logOpen() const {
    auto log = log_.lock();
    // The flag alone is not enough: it stays set when the log closes by itself. onClickLog uses
    // that difference to find the lines and the arrow still in their open state.
    return logOpen_ && log && log->isOpen();
}

void UIAllianceCrossFightPrepare::onClickLog() {
    if (logOpen()) {
        showLogLines(true);
        if (auto log = log_.lock()) uiMgr->closeUIInstance(log);
        log_.reset();
        logOpen_ = false;
        setLogArrow(false);
        return;
    }
    // A log the player closed by its own button: the lines and the arrow come back first.
    if (logOpen_) {
        logOpen_ = false;
        showLogLines(true);
        setLogArrow(false);
    }
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    allianceWindows::askThenOpen(kLogWindow, [weak] {
        // The log is fetched on each opening, and the hub's lines and arrow change only once the
        // reply is there. A refused request therefore leaves them as they were.
        gameTools::sendMsg(cs_AllianceFightLog(32, -1), [weak](const MsgData& data) {
            auto s = std::static_pointer_cast<UIAllianceCrossFightPrepare>(weak.lock());
            const auto* reply = msgAs<sc_AllianceFightLog>(data);
            // Two quick presses can send two requests. The second reply finds the log open and
            // stops here, so no second log is opened.
            if (!s || !s->isOpen() || !reply || s->logOpen()) return;
            s->showLogLines(false);
            s->setLogArrow(true);
            s->logOpen_ = true;
            s->log_ = uiMgr->openUI(kLogWindow, true, makeArgs(reply->logs));
        });
    });
}

void UIAllianceCrossFightPrepare::showLogLines(bool shown) {
    setShown(*this, kLine1, shown);
    setShown(*this, kLine2, shown);
}

void UIAllianceCrossFightPrepare::setLogArrow(bool open) {
    setShown(*this, "nodeWindow/btnLog/imgUp", !open);
    setShown(*this, "nodeWindow/btnLog/imgDown", open);
}

void UIAllianceCrossFightPrepare::onClickChest() {
    allianceWindows::open("UIAllianceCrossFightAward", makeArgs(allianceFightHubLink(handle())));
}

void UIAllianceCrossFightPrepare::onClickRank() {
    allianceWindows::askThenOpen("UIAllianceRank", [] {
        gameTools::sendMsg(cs_AlliancePowerRank(3), [](const MsgData& data) {
            if (const auto* reply = msgAs<sc_AlliancePowerRank>(data)) {
                // Copied because the reply is const, and the mark for the war's ranking must be
                // set before the shared rank window opens.
                sc_AlliancePowerRank shown = *reply;
                shown.isCrossFight = true;
                uiMgr->openUI("UIAllianceRank", true, makeArgs(shown));
            }
        });
    });
}

}  // namespace game
