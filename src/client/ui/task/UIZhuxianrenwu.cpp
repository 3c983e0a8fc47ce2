/*
 * Shows the current main task with its progress and rewards, claims it, and leads the player to
 * where it is done. The task is read from the store at each redraw and each tap on the go button,
 * so after a claim the same open window carries on with the next task. A claim's reply updates the
 * store first, whatever has become of the window, and then the reward popup, the opener's task bar
 * and the window itself. The opener is held weakly through host_, so the window works without it.
 * The flag zhuxianWindowOpened is up from start to onClear, and the claim's reply checks it.
 */
#include "client/ui/task/UIZhuxianrenwu.h"

#include "client/common/EAwardType.h"
#include "client/common/EventType.h"
#include "client/common/award/award.h"
#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/common/systemOpen.h"
#include "client/dataConfig/tables.h"
#include "client/framework/audioManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/task/taskStore.h"
#include "client/message/task/taskMsgs.h"
#include "client/ui/mainCity/UIMainCity.h"
#include "client/ui/mainCity/UIMainCityBottom.h"
#include "client/ui/mainCity/UIMainCityTop.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/popup/uiPopupIconAward.h"
#include "client/ui/task/taskJumps.h"

#include <algorithm>
#include <string>

namespace game {

using mainCityWidgets::setShown;
using mainCityWidgets::setText;

// closeAll finds and closes the window by this same name.
GAME_REGISTER_UI(UIZhuxianrenwu, .resName = "uiZhuxianrenwu", .uiLayerType = UILayerType::Popup,
                 .scale = "nodeWindow");

namespace {

// How long a delay the host's finger timer gets after a claim whose next task asks for the hint; 0
// is passed otherwise.
constexpr double kFingerSeconds = 3.0;

}  // namespace

void UIZhuxianrenwu::start(const OpenArgs& args) {
    // The argument is optional. Without it, or with another type in it, host_ stays as it was and
    // the claim skips the task bar when there is no host to lock.
    if (!args.empty())
        if (const auto* h = std::any_cast<std::weak_ptr<MainTaskPanelHost>>(&args[0])) host_ = *h;
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    addClickByPath("nodeWindow/btnGet", &UIZhuxianrenwu::onClaim);
    addClickByPath("nodeWindow/btnGo", [this](engine::GameObject&) {
        // Looked up at the tap, not when the handler is registered, because a claim may have moved
        // the player on to another task. With no task or no config row, jump gets kind 0, which
        // goes nowhere and closes the window.
        const auto& task = taskStore::state().mainTask;
        const config::Row* row = task ? t_mainTask[task->sid] : nullptr;
        if (jump(row ? static_cast<int>(row->getInt("kind")) : 0,
                 row ? static_cast<std::int32_t>(row->getInt("needTarget")) : 0))
            closeSelf();
    });
    registerEvent(EventType::MainTask_Refresh, this, [this](const EventParams&) { redraw(); });
    mainTaskPanelGlobals->zhuxianWindowOpened = true;
    redraw();
}

void UIZhuxianrenwu::onClear() {
    mainTaskPanelGlobals->zhuxianWindowOpened = false;
    awardBoxes_.clear();
}

// Safe to run repeatedly: texts and buttons are set outright, and the reward boxes are taken down
// before new ones are built. With no task or no row, the texts are emptied and both buttons and
// the done effect are hidden.
void UIZhuxianrenwu::redraw() {
    if (!isOpen()) return;
    const auto& task = taskStore::state().mainTask;
    const config::Row* row = task ? t_mainTask[task->sid] : nullptr;
    if (task && !row)
        gameTools::logError("main task " + std::to_string(task->sid) + " has no t_mainTask row");
    const std::int64_t need = row ? row->getInt("needValue") : 0;
    const std::int64_t value = task ? task->value : 0;
    const bool done = row && value >= need;
    // The task pointer needs no test of its own: done implies a row, and a row is looked up only
    // when there is a task.
    const bool claimed = done && task->getAward;
    setText(*this, "nodeWindow/txtName",
            row ? std::to_string(row->getInt("index")) + "." + lang(row->getInt("name")) : std::string());
    setText(*this, "nodeWindow/txtDesc",
            row ? lang(30511) + stringFormat(lang(row->getInt("desc")), need) : std::string());
    setText(*this, "nodeWindow/txtTarget", row ? stringFormat(lang(done ? 30543 : 30352), value, need) : "");
    // With a need of 10, a value of 4 shows the go button and a value of 10 shows the claim
    // button. Once getAward is set, both give way to the done effect.
    setShown(*this, "nodeWindow/btnGo", row && !done);
    setShown(*this, "nodeWindow/btnGet", done && !claimed);
    setShown(*this, "nodeWindow/fxDone", claimed);

    // Done before the early return below, so the last task's rewards also disappear when there is
    // no new task to show.
    for (const UIBoxPtr& b : awardBoxes_) unloadAwardBox(b);
    awardBoxes_.clear();
    engine::GameObject* parent = getObj("nodeWindow/nodeAwards");
    if (!row || !parent) return;
    for (const AwardItem& a : gameTools::analyzeAwardConfig(row->getInt("award")))
        awardBoxes_.push_back(loadAwardBox(parent, a.type, a.sid.value_or(0), a.num.value_or(0)));
}

// The power effect is held back from the request until the reply, which switches it on again
// before the store takes the new task.
void UIZhuxianrenwu::onClaim(engine::GameObject& /*object*/) {
    gameDef->IsPlayPowerEffect = false;
    gameTools::sendMsg(cs_MainTask_GET_AWARD(2), [w = weak_from_this()](const MsgData& d) {
        const auto* r = msgAs<sc_MainTask_GET_AWARD>(d);
        if (!r) return;
        // The claim is the server's whether or not the panel is still open: the store takes the
        // new task and the power effect comes back on in every case.
        gameDef->IsPlayPowerEffect = true;
        taskStore::setMainTask(r->mainTask);
        auto self = std::static_pointer_cast<UIZhuxianrenwu>(w.lock());
        // The steps from here on belong to an open window: sound, popup, the host's bar and the
        // redraw. The store already has the new task by now.
        if (!self || !self->isOpen() || !mainTaskPanelGlobals->zhuxianWindowOpened) return;
        audioMgr->playSound("get");
        AwardList shown = gameTools::analyzeAward(r->award);
        // Plain items are left out of the popup, which is skipped when nothing else remains. An
        // award of two items and one entry of another type shows just that one entry.
        std::erase_if(shown, [](const AwardItem& a) { return a.type == EAwardType::Item; });
        if (!shown.empty()) uiPopupIconAward::showAsyncAwards(shown);
        if (auto host = self->host_.lock()) {
            const config::Row* row = t_mainTask[r->mainTask.sid];
            const bool unfinished = row && r->mainTask.value < row->getInt("needValue");
            // The row and value are those of the task that follows the claimed one. The finger is
            // asked for if that task is unfinished and its isShowEff is 1; a missing row makes
            // unfinished false, so the row is not read and the timer is set to 0.
            host->setMainTaskFingerTimer(unfinished && row->getInt("isShowEff") == 1 ? kFingerSeconds : 0.0);
            host->refreshMainTaskBar();
        }
        self->redraw();
    });
}

void UIZhuxianrenwu::closeAll() {
    // The panel stays open through its pop-out: asking each turn while it was open added a
    // pop-out without end. Closing by key takes it out of the open list at once, so a second
    // call (the retainer detail's after the retainer list's) finds nothing to close.
    if (uiMgr->findWindow("UIZhuxianrenwu")) uiMgr->closeUIConfig("UIZhuxianrenwu");
}

// The result tells the go button whether to close this window; it does not say whether the jump
// worked. Kind 2, for example, calls its handler and returns false, leaving the window as it is.
// Check the result of each branch on its own when adding a kind, since two kinds with the same
// destination can differ: kind 10 and target 5902 of kind 9 both enter the house but return false
// and true.
bool UIZhuxianrenwu::jump(int kind, std::int32_t needTarget) {
    using namespace houseEntryKey;
    // The building may be null, which means just leaving the house; kinds 31 to 34 use that.
    auto leaveThen = [](void (*building)()) {
        taskJumps::leaveHouse();
        if (building) building();
    };
    switch (kind) {
        case 3:
            // The retainer models register the detail of the task's retainer; until then the
            // retainer list leads to it.
            if (gotoRouter->has(gotoTarget::mainTaskMenkeDetail)) {
                gotoRouter->call(gotoTarget::mainTaskMenkeDetail);
                return false;
            }
            UIMainCityBottom::onClickMenke();
            return false;
        case 1:
        case 4:
        case 23:
        case 24:
        case 30:
            UIMainCityBottom::onClickMenke();
            return false;
        case 2:
            UIMainCityTop::onClickTouxiang();
            return false;
        case 5:
        case 35:
            leaveThen(&UIMainCity::onClickGuanka);
            return true;
        case 6:
            UIMainCityBottom::onClickWelfare();
            return true;
        case 7:
            leaveThen(&UIMainCity::onClickHuanggong);
            return false;
        case 8:
            leaveThen(&UIMainCity::onClickPaihang);
            return false;
        case 9:
            // Kind 9 is the one kind that reads needTarget. A target of 5901 enters the house at
            // kZiSi and keeps the window, 5903 leaves the house and closes it, and a target not
            // listed here is passed on to the pack.
            switch (needTarget) {
                case 5901:
                    taskJumps::houseEntry(kZiSi);
                    return false;
                case 5903:
                    leaveThen(&UIMainCity::onClickXunfang);
                    return true;
                case 5711:
                    taskJumps::houseEntry(kShiYe);
                    return false;
                case 5722:
                    leaveThen(&UIMainCity::onClickYamen);
                    return false;
                case 5710:
                    taskJumps::houseEntry(kGuanJia);
                    return true;
                case 5902:
                    taskJumps::houseEntry(kHongYan);
                    return true;
                default:
                    UIMainCityBottom::onClickPack(needTarget);
                    return true;
            }
        case 10:
            taskJumps::houseEntry(kShiYe);
            return false;
        case 11:
        case 12:
        case 13:
            taskJumps::houseEntry(kGuanJia);
            return false;
        case 14:
        case 27:
            leaveThen(&UIMainCity::onClickShuyuan);
            return false;
        case 15:
        case 16:
        case 17:
        case 19:
        case 25:
            taskJumps::houseEntry(kHongYan);
            return false;
        case 18:
        case 26:
            taskJumps::houseEntry(kZiSi);
            return false;
        case 20:
            leaveThen(&UIMainCity::onClickXunfang);
            return true;
        case 21:
            leaveThen(&UIMainCity::onClickYamen);
            return false;
        case 22:
            leaveThen(&UIMainCity::onClickLaofang);
            return false;
        case 28:
            UIMainCityBottom::onClickShop();
            return false;
        case 29:
            taskJumps::houseEntry(kMeiPo);
            return false;
        case 31:
        case 32:
        case 33:
        case 34:
            leaveThen(nullptr);
            return true;
        // Also reached with kind 0, which the go button passes when the task has no config row.
        default:
            return true;
    }
}

}  // namespace game
