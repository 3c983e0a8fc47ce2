/*
 * Runs the alliance's main screen on top of the shared allianceData: start() wires buttons and
 * events, and reload() redraws from the model and opens pending notices. Most server pushes first
 * reload the model, then redraw here and broadcast a second event, so other windows refresh from
 * current data. Replies can arrive after the screen has closed, so the callbacks hold weak
 * pointers. Leaving the alliance reloads the model, broadcasts ClearAlliance and closes the
 * alliance windows before the outside screen opens. The recharge panel shares this class and is
 * started at the end of start().
 */
#include "client/ui/alliance/UIAllianceMain.h"

#include "client/common/EventType.h"
#include "client/common/UiHooks.h"
#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/tables.h"
#include "client/framework/uiManager.h"
#include "client/gameData/alliance/allianceData.h"
#include "client/gameData/chat/chatData.h"
#include "client/message/alliance/allianceFightMsgs.h"
#include "client/ui/alliance/allianceDialogs.h"
#include "client/ui/alliance/allianceWindows.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/preloadLanguageData.h"

#include <algorithm>

namespace game {

using mainCityWidgets::runEntry;
using mainCityWidgets::setShown;
using mainCityWidgets::setText;

GAME_REGISTER_UI(UIAllianceMain, .resName = "uiLianMengMain");
GAME_PRELOAD_TEXTS("uiLianMengMain", {{"imgBubbleIdle/txtBubble", 35303}});

namespace {

// Every alliance window; all close when the player leaves the alliance.
constexpr const char* kAllianceWindows[] = {
    "UIAllianceMember", "UIAllianceChange", "UIAllianceMenu", "UIAlliancePassword", "UIAllianceSetLeader",
    "UIAllianceTips",   "UIAllianceInfo",   "UIAllianceRank", "UIAllianceApply",    "UIAllianceInfoEdit",
    "UIAllianceCreate", "UIAllianceQuery",  "UIAllianceMain"};

}  // namespace

void UIAllianceMain::start(const OpenArgs&) {
    // State left from an earlier opening is reset before anything draws: mode 1 is the info panel,
    // and an empty status list counts as no boss running.
    mode_ = 1;
    activityStatuses_.clear();
    activitiesKnown_ = false;
    limitRetryDelay_ = 0;
    limitRetryAt_ = 0;
    setText(*this, "nodeButtons/btnFetter/txtName", lang(20264));
    setText(*this, "nodeButtons/btnCrossFight/txtName", lang(30731));
    setText(*this, "btnChat/txtChat", "");
    showChatLine();

    addClickByPath("btnClose", [this](engine::GameObject&) { closeSelf(); });
    addClickByPath("btnLevel", [](engine::GameObject&) {
        // The record is read at the click, so the card opens with the model as it stands then.
        allianceWindows::open("UIAllianceInfo", makeArgs(allianceData->info));
    });
    addClickByPath("btnChat", [](engine::GameObject&) {
        uiMgr->openUI("UIChat", true, makeArgs(EChatMsgType::LianMeng));
    });
    addClickByPath("btnFigure", [this](engine::GameObject&) { onSwitchMode(); });
    addClickByPath("nodeButtons/btnCloseButtons", [this](engine::GameObject&) { onSwitchMode(); });
    addClickByPath("imgBubbleIdle", [this](engine::GameObject&) { onClickDialog(); });
    addClickByPath("imgBubbleBoss", [](engine::GameObject&) {
        // The war is tested first, matching refreshActivityInfo(), which lets the war's text win
        // when a boss runs too. The bubble thus leads to what it announces.
        if (allianceData->isDisplayBattle)
            runEntry(allianceHooks->openCrossFight, "the cross-server alliance war");
        else
            runEntry(allianceHooks->openActivityList, "the alliance bosses");
    });
    addClickByPath("nodeButtons/btnManage",
                   [](engine::GameObject&) { uiMgr->openUI("UIAllianceMenu", true); });
    addClickByPath("nodeButtons/btnBuild",
                   [](engine::GameObject&) { runEntry(allianceHooks->openBuild, "the alliance build"); });
    addClickByPath("nodeButtons/btnFetter",
                   [](engine::GameObject&) { runEntry(allianceHooks->openHeroHall, "the hero hall"); });
    addClickByPath("nodeButtons/btnMember",
                   [](engine::GameObject&) { uiMgr->openUI("UIAllianceMember", true); });
    addClickByPath("nodeButtons/btnExchange", [](engine::GameObject&) {
        runEntry(allianceHooks->openExchange, "the contribution shop");
    });
    addClickByPath("nodeButtons/btnActivity", [](engine::GameObject&) {
        runEntry(allianceHooks->openActivityList, "the alliance bosses");
    });
    addClickByPath("nodeButtons/btnCrossFight", [](engine::GameObject&) {
        runEntry(allianceHooks->openCrossFight, "the cross-server alliance war");
    });
    addClickByPath("nodeButtons/btnRank", [](engine::GameObject&) {
        // The ranking window needs its data as an argument, so the query comes first and the
        // window opens from the reply; a reply of another type opens nothing.
        allianceWindows::askThenOpen("UIAllianceRank", [] {
            gameTools::sendMsg(cs_AlliancePowerRank(3), [](const MsgData& data) {
                if (const auto* reply = msgAs<sc_AlliancePowerRank>(data))
                    uiMgr->openUI("UIAllianceRank", true, makeArgs(*reply));
            });
        });
    });

    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    // Gives a strong pointer for the length of one call, or null once the screen is gone, so the
    // handlers below need not keep the screen alive.
    auto self = [weak]() { return std::static_pointer_cast<UIAllianceMain>(weak.lock()); };
    registerEvent(EventType::RefreshAlliance, this, [self](const EventParams&) {
        if (auto s = self()) s->reload();
    });
    registerEvent(EventType::ClearAlliance, this, [self](const EventParams&) {
        if (auto s = self()) s->closeSelf();
    });
    registerEvent(EventType::Broad_Chat, this, [self](const EventParams&) {
        if (auto s = self()) s->showChatLine();
    });
    struct Relay {
        int event;
        int relay;
    };
    // Pairs each push with the event sent on after the model has been reloaded. Windows should
    // listen to the second one: at the time of the push the model still holds the old data.
    for (const Relay r : {Relay{EventType::AllianceNewJob, EventType::AllianceNewJobRefresh},
                          Relay{EventType::AllianceBuild, EventType::AllianceBuildRefresh},
                          Relay{EventType::AllianceApply, EventType::AllianceApplyRefresh},
                          Relay{EventType::AllianceActivityOpen, EventType::AllianceActivityRefresh},
                          Relay{EventType::AllianceActivityClose, EventType::AllianceActivityCloseRefresh}}) {
        // The relay number is copied into the handler because r ends with its loop step.
        registerEvent(r.event, this, [self, relay = r.relay](const EventParams&) {
            allianceData->reload([self, relay](const sc_AllianceInfo&) {
                if (auto s = self(); s && s->isOpen()) s->onReloaded(relay);
            });
        });
    }
    // The level push is the one road that raises the level-up notice.
    registerEvent(EventType::AllianceLevelUp, this, [self](const EventParams&) {
        // The flag is raised after the model reload and before onReloaded(), whose reload() reads
        // it to open the notice. Raised any later, the notice would wait for the next redraw.
        allianceData->reload([self](const sc_AllianceInfo&) {
            if (auto s = self(); s && s->isOpen()) {
                allianceData->msg_levelup = true;
                s->onReloaded(EventType::AllianceLevelUpRefresh);
            }
        });
    });
    registerEvent(EventType::AllianceLeader, this, [self](const EventParams&) {
        allianceData->reload([self](const sc_AllianceInfo&) {
            if (auto s = self(); s && s->isOpen()) {
                // The same order as for the level-up, but with a plain reload(): no relay event
                // follows.
                allianceData->msg_leader = true;
                s->reload();
            }
        });
    });
    registerEvent(EventType::AllianceCrossFightTipsRefresh, this, [self](const EventParams& p) {
        // If the event carries another type, the flag keeps its value and the bubbles are just
        // redrawn.
        if (const auto* step = std::any_cast<sc_broadcast_AllianceBattleStep>(&p))
            allianceData->isDisplayBattle = step->isDisplayBattle;
        if (auto s = self()) s->refreshActivityInfo();
    });
    registerEvent(EventType::AllianceExpel, this, [self](const EventParams&) {
        // The argument decides whether the player must confirm first: being expelled waits for the
        // OK, a dissolved alliance is left at once after an alert.
        if (auto s = self()) s->leaveAlliance(true);
    });
    registerEvent(EventType::AllianceDissolve, this, [self](const EventParams&) {
        if (auto s = self()) s->leaveAlliance(false);
    });
    // Reloads the model without redrawing this screen.
    registerEvent(EventType::RefreshFetter, this, [](const EventParams&) { allianceData->reload(); });
    registerEvent(EventType::AllianceLimitRefresh, this, [self](const EventParams&) {
        if (auto s = self()) s->reloadLimit();
    });
    registerEvent(EventType::RefreshPlayerInfo, this, [self](const EventParams&) {
        if (auto s = self()) s->reloadLimit();
    });

    setShown(*this, "imgBubbleIdle", false);
    setShown(*this, "imgBubbleBoss", false);
    // Matches mode_ 1 set above. onSwitchMode() derives the leaving panel from mode_, so the two
    // must agree from the start.
    setShown(*this, "nodeInfo", true);
    setShown(*this, "nodeButtons", false);
    reload();
    log_ = loadChildPanel("UIAllianceLog");

    // The entry stays hidden until a load reports an activity with time left; drawLimit() then
    // shows it.
    setShown(*this, "btnLimit", false);
    setShown(*this, "panelLimit", false);
    addClickByPath("btnLimit", [self](engine::GameObject&) {
        if (auto s = self()) s->onClickOpenLimit();
    });
    addClickByPath("panelLimit/btnClose", [self](engine::GameObject&) {
        if (auto s = self()) s->onClickCloseLimit();
    });
    addClickByPath("panelLimit/panelLogs/btnClose", [self](engine::GameObject&) {
        if (auto s = self()) s->onClickCloseLimitLogs();
    });
    // The tick may start before the first load, since onUpdate() returns at once while the panel
    // is closed or there is no activity.
    startTick(&UIAllianceMain::onUpdate);
    reloadLimit();
}

// Drops the log panel and the recharge's nodes and boxes, so the first drawLimit() after a new
// opening does not try to unload those of the old one.
void UIAllianceMain::onClear() {
    log_.reset();
    limitLevelNodes_.clear();
    limitBoxes_.clear();
}

// The screen is redrawn before the relay event goes out; both rely on the model reload that led
// here.
void UIAllianceMain::onReloaded(int relayEvent) {
    reload();
    eventMgr->broadcastEvent(relayEvent);
}

// Redraws from the model as it stands; it does not load the alliance record itself. It then opens
// the notices whose flags are raised, and runs again when a creation or level-up tip closes.
void UIAllianceMain::reload() {
    if (allianceHooks->loadActivityStatus) {
        auto weak = std::weak_ptr<UIBase>(weak_from_this());
        allianceHooks->loadActivityStatus([weak](const std::vector<std::int32_t>& statuses) {
            auto s = std::static_pointer_cast<UIAllianceMain>(weak.lock());
            // The model takes the statuses even if the screen has closed; the screen's own copy
            // and the redraw need it open.
            allianceData->activityStatuses = statuses;
            if (!s || !s->isOpen()) return;
            s->activityStatuses_ = statuses;
            s->activitiesKnown_ = true;
            s->refreshActivityInfo();
        });
    }
    refreshBaseInfo();
    // Draws with the statuses known so far; the reply to the request above draws the bubbles
    // again.
    refreshActivityInfo();

    AllianceData& d = allianceData.get();
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    auto again = [weak] {
        if (auto s = std::static_pointer_cast<UIAllianceMain>(weak.lock()); s && s->isOpen()) s->reload();
    };
    // The creation notice comes alone: the return holds back the others until the tip closes and
    // reload() runs again. This screen does not clear msg_create, so it has to be cleared before
    // that call, or the same tip would open again.
    if (d.msg_create) {
        uiMgr->openUI("UIAllianceTips", true, makeArgs(AllianceTipsClosed(again)));
        return;
    }
    // These three flags are independent, so one pass can open more than one window.
    if (d.msg_levelup) uiMgr->openUI("UIAllianceTips", true, makeArgs(AllianceTipsClosed(again)));
    if (d.msg_password) openPasswordDialog();
    // Closing this tip leads straight to the password dialog, where the level-up tip leads to
    // another reload().
    if (d.msg_leader) {
        uiMgr->openUI("UIAllianceTips", true, makeArgs(AllianceTipsClosed([weak] {
                          if (auto s = std::static_pointer_cast<UIAllianceMain>(weak.lock());
                              s && s->isOpen())
                              s->openPasswordDialog();
                      })));
    }
}

void UIAllianceMain::openPasswordDialog() {
    AlliancePasswordOptions o;
    o.Title = lang(14671);
    o.Min = allianceRules::kPasswordMinBytes;
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    o.OnOk = [weak](const std::string& password) {
        gameTools::sendMsg(cs_AlliancePassword(12, password), [weak](const MsgData&) {
            // Cleared before the reload that follows, since reload() opens the dialog whenever
            // this flag is up.
            allianceData->msg_password = false;
            alert(lang(14720));
            allianceData->reload([weak](const sc_AllianceInfo&) {
                if (auto s = std::static_pointer_cast<UIAllianceMain>(weak.lock()); s && s->isOpen())
                    s->reload();
            });
        });
    };
    uiMgr->openUI("UIAlliancePassword", true, makeArgs(o));
}

void UIAllianceMain::refreshBaseInfo() {
    const AllianceData& d = allianceData.get();
    const p_alliance& info = d.info;
    const config::Row* row = t_Alliance[info.level];
    // The top level has a row while the next level has none. A level without a row of its own is
    // not taken for the top: it is logged and shown with limits of 0.
    const bool top = row && !t_Alliance[info.level + 1];
    const std::int64_t levelExp = row ? row->getInt("exp") : 0;
    if (!row) gameTools::logError("t_Alliance has no level " + std::to_string(info.level));
    setText(*this, "btnLevel/txtLevel", lang(14672, info.level));
    setText(*this, "txtName", info.name);
    setText(*this, "txtId", lang(14592, info.id));
    setText(*this, "txtMoney", lang(14590, info.money));
    setText(*this, "txtMembers", lang(14591, info.members.size(), row ? row->getInt("size") : 0));
    // At the top level the bar is full whatever the experience; below it 300 of 1200 gives 0.25.
    // The division is done in double and narrowed afterwards, which keeps large 64-bit amounts
    // precise, and a limit of 0 gives an empty bar.
    if (auto* bar = getCom<engine::Slider>("sliderExp")) {
        if (top)
            bar->setValue(bar->maxValue());
        else
            bar->setValue(levelExp > 0 ? static_cast<float>(static_cast<double>(info.exp) / levelExp) : 0.0f);
    }
    setText(*this, "txtExp", top ? lang(30402) : lang(14593, info.exp, levelExp));

    // Null when the player is not among the record's members: the position is then blank, the
    // scores are 0 and the build button has no dot.
    const p_alliance_member* me = d.player();
    const int position = d.ownPosition();
    setText(*this, "nodeInfo/txtPosition",
            lang(14594, me ? allianceRules::positionName(position) : std::string()));
    setText(*this, "nodeInfo/txtScore", lang(14595, me ? me->score : 0, me ? me->scoreMax : 0));
    setText(*this, "nodeInfo/txtNotice", info.innotice);
    // Positions from 2 upwards see the manage button and go on to ask for the applications below.
    const bool manager = position >= 2;
    setShown(*this, "nodeButtons/btnManage", manager);
    setShown(*this, "nodeButtons/btnCrossFight", d.isCrossFightOpen);
    setShown(*this, "nodeButtons/btnBuild/imgRed", me && me->build == 0);
    // Switched off first and back on by the reply, so a player who has lost the position does not
    // keep the dot.
    setShown(*this, "nodeButtons/btnManage/imgRed", false);
    if (!manager) return;
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    // Goes through a shared query because several redraws can follow one another closely, for
    // example after a push and a closed tip.
    applies_.ask([] { return cs_AllianceApplyList(22); },
                 [weak](const MsgData& data) {
                     auto s = std::static_pointer_cast<UIAllianceMain>(weak.lock());
                     const auto* reply = msgAs<sc_AllianceApplyList>(data);
                     if (!s || !s->isOpen() || !reply) return;
                     // The position is read again here, as it may have changed while the request
                     // was under way.
                     setShown(*s, "nodeButtons/btnManage/imgRed",
                              allianceData->ownPosition() >= 2 && !reply->applies.empty());
                 });
}

// Chooses between the idle and the boss bubble, of which exactly one is wanted. Statuses of 0, 1
// and 2 count as running because one of them is 1. With a war on as well, the boss bubble carries
// the war's text, while the button's dot still follows the bosses alone.
void UIAllianceMain::refreshActivityInfo() {
    const bool running =
        std::any_of(activityStatuses_.begin(), activityStatuses_.end(), [](int s) { return s == 1; });
    const bool war = allianceData->isDisplayBattle;
    setShown(*this, "imgBubbleIdle", !running && !war);
    setShown(*this, "imgBubbleBoss", running || war);
    setText(*this, "imgBubbleBoss/txtBubble", war ? lang(30732) : lang(35302));
    setShown(*this, "nodeButtons/btnActivity/imgRed", running);
}

void UIAllianceMain::onSwitchMode() {
    // A tap while the switch plays finishes it first, so the panels never end up half-way.
    if (switchTween_) engine::tweens->kill(switchTween_, true);
    switchTween_ = {};
    // Flipped before the lookups, so the names below follow the new mode: going from 1 to 2,
    // nodeInfo leaves and nodeButtons comes.
    mode_ = mode_ == 1 ? 2 : 1;
    engine::GameObject* figure = getObj("btnFigure");
    engine::GameObject* leaving = getObj(mode_ == 1 ? "nodeButtons" : "nodeInfo");
    engine::GameObject* coming = getObj(mode_ == 1 ? "nodeInfo" : "nodeButtons");
    engine::GameObject* chat = getObj("btnChat");
    // Without one of these nodes there is nothing to animate, so the panels are swapped directly.
    // The chat line is optional and does not count here.
    if (!figure || !leaving || !coming || !root()) {
        setShown(*this, "nodeInfo", mode_ == 1);
        setShown(*this, "nodeButtons", mode_ == 2);
        return;
    }
    // Each node slides from and back to where it stands now; the chat line rides on the panels.
    struct Slide {
        // A ref and not a pointer, since the animation can outlast the node. Offsets are measured
        // from home, so at(0, 0) restores the exact place and repeated switches do not drift.
        engine::GameObjectRef node;
        engine::Vec3 home;
        void at(float dx, float dy) const {
            if (engine::GameObject* n = node.get()) n->setPosition({home.x + dx, home.y + dy, home.z});
        }
    };
    // The positions are read after the running switch has been finished. Taken in the middle of a
    // slide, a shifted place would become the new home.
    const Slide man{figure->ref(), figure->position()};
    const Slide out{leaving->ref(), leaving->position()};
    const Slide in{coming->ref(), coming->position()};
    // Without a chat line the ref is empty and at() does nothing.
    const Slide line{chat ? chat->ref() : engine::GameObjectRef{}, chat ? chat->position() : engine::Vec3{}};
    // Five steps in turn: the figure slides aside, the old panel drops, the panels swap, the new
    // one rises and the figure returns. The steps capture their Slides by value because these
    // locals are gone once the function returns.
    switchTween_ =
        engine::tweens->sequence()
            .target(*root())
            .value(0.0f, 1.0f, kFigureSlideTime, [man](float f) { man.at(-kFigureSlide * f, 0); })
            .value(0.0f, 1.0f, kPanelSlideTime,
                   [out, line](float f) {
                       out.at(0, -kPanelDrop * f);
                       line.at(0, -kPanelDrop * f);
                   })
            .call([out, in] {
                // The old panel goes back home before it is hidden, so the next switch reads its
                // proper place. The new one is lowered before it is shown, otherwise it would
                // flash at its home first.
                out.at(0, 0);
                if (engine::GameObject* n = out.node.get()) n->setActive(false);
                in.at(0, -kPanelDrop);
                if (engine::GameObject* n = in.node.get()) n->setActive(true);
            })
            .value(0.0f, 1.0f, kPanelSlideTime,
                   [in, line](float f) {
                       // Runs the offset backwards: at f = 0 it is the full drop, where the step
                       // before left the panel, and at f = 1 it is zero.
                       in.at(0, -kPanelDrop * (1 - f));
                       line.at(0, -kPanelDrop * (1 - f));
                   })
            .value(0.0f, 1.0f, kFigureSlideTime, [man](float f) { man.at(-kFigureSlide * (1 - f), 0); })
            .play();
}

void UIAllianceMain::onClickDialog() {
    // Both bubbles are passed because either can be the one on show.
    bubblePop_.play({getObj("imgBubbleIdle"), getObj("imgBubbleBoss")});
}

void UIAllianceMain::showChatLine() {
    const ChatList& list = chatData->getLianMengCharMsgData();
    // With no messages the line keeps its present text, which start() has blanked.
    if (!list.empty()) setText(*this, "btnChat/txtChat", list.back().text);
}

void UIAllianceMain::leaveAlliance(bool waitForOk) {
    // Captures nothing of the screen, because it can run after a confirmation and its reply closes
    // this very window.
    auto leave = [] {
        // The model is reloaded first, so the listeners of ClearAlliance and the outside screen
        // find the new state.
        allianceData->reload([](const sc_AllianceInfo&) {
            eventMgr->broadcastEvent(EventType::ClearAlliance, true);
            // Windows that listen for ClearAlliance may have closed already; the check skips those
            // and closes the ones still open, this screen included.
            for (const char* key : kAllianceWindows)
                if (!uiMgr->isUIConfigExistOpenList(key).empty()) uiMgr->closeUIConfig(key);
            uiMgr->openUI("UIAllianceOutside", true);
        });
    };
    if (waitForOk) {
        gameTools::showSingleConfirm(lang(14709), leave);
    } else {
        alert(lang(30401));
        leave();
    }
}

// ---- the limited-time recharge (drawn in UIAllianceLimit.cpp) ----

}  // namespace game
