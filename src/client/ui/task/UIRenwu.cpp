/*
 * Draws the daily-task window straight from the store's record and sends the claims for tasks and
 * activity chests. The draw methods fetch that record again through data(), so a change to the
 * store shows at the next redraw and no copy has to be kept in step. A claim runs in a fixed
 * order: switch the item-gain effect off, send, then in the reply write the store, redraw if the
 * window is still open, and broadcast. Replies and animations hold the window weakly because they
 * can finish after it has closed. Tapping a chest that can't be claimed opens a preview of its
 * rewards instead, and a task's go button leads through jump.
 */
#include "client/ui/task/UIRenwu.h"

#include "client/common/EventType.h"
#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/common/reveal.h"
#include "client/common/sendMsg.h"
#include "client/common/systemOpen.h"
#include "client/dataConfig/tables.h"
#include "client/framework/audioManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/task/taskStore.h"
#include "client/message/mainCity/mainCityMsgs.h"
#include "client/message/task/taskMsgs.h"
#include "client/ui/mainCity/UIMainCity.h"
#include "client/ui/mainCity/UIMainCityBottom.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/popup/uiPopupIconAward.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "client/ui/task/taskJumps.h"
#include "platform/engine/Tween.h"
#include "platform/host/CUIBase.h"
#include "platform/host/UIList.h"

#include <algorithm>
#include <string>

namespace game {

using mainCityWidgets::setShown;
using mainCityWidgets::setText;

GAME_REGISTER_UI(UIRenwu, .resName = "uiRenwu", .uiLayerType = UILayerType::Popup, .scale = "nodeWindow");

namespace {

// Fixed by the layout: the nodes chest1 to chest5. The table may hold fewer rows, so both
// drawChests and onChest check the index against it.
constexpr int kChests = 5;
// Top of the slider's range. The result of activeBarValue goes onto the slider unscaled, so it has
// to be on this same 0 to 140 scale.
constexpr float kBarMax = 140.0f;
constexpr double kBarTween = 0.35;

// Takes the chest's index from 0 while the nodes count from 1: chestPath(0, "imgOpen") gives
// "nodeWindow/nodeChest/chest1/imgOpen". Without a child it gives the chest node itself, which is
// what start makes clickable.
std::string chestPath(int i, const char* child = nullptr) {
    std::string p = "nodeWindow/nodeChest/chest" + std::to_string(i + 1);
    if (child) p += std::string("/") + child;
    return p;
}

// Every claim of this window ends the same way whether the window is still open or not: the
// item-gain effect comes back on and the dots hear of it.
void afterClaim() {
    gameDef->IsPlayItemGetEffect = true;
    audioMgr->playSound("get");
}

}  // namespace

// Points into the store's optional, or is null while that is empty. Fetch it again after anything
// that may replace the record, such as a server reply, rather than keeping the pointer.
sc_DayTask_GET_INFO* UIRenwu::data() const {
    auto& d = taskStore::state().taskData;
    return d ? &*d : nullptr;
}

void UIRenwu::start(const OpenArgs& args) {
    // The argument is a copy made a frame ago; the store's own table is the one to work on.
    if (!data() && !args.empty())
        if (const auto* given = std::any_cast<sc_DayTask_GET_INFO>(&args[0])) taskStore::setTaskData(*given);
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    addClickByPath("nodePreview/nodeWindow/btnClose", [this](engine::GameObject&) {
        // The preview shrinks first and is torn down when the animation ends, so its boxes stay
        // visible while it scales away. The window itself may close during that time, hence the
        // weak pointer. With no node to animate, the preview closes at once.
        engine::GameObject* window = getObj("nodePreview/nodeWindow");
        if (!window) return closePreview();
        scaleNode(false, *window, [w = weak_from_this()] {
            if (auto self = std::static_pointer_cast<UIRenwu>(w.lock()); self && self->isOpen())
                self->closePreview();
        });
    });
    for (int i = 0; i < kChests; ++i)
        addClickByPath(chestPath(i), [this, i](engine::GameObject&) { onChest(i); });
    // A pushed record shows at once, so a task done meanwhile can be claimed without reopening;
    // pushes leave the points alone, so the bar (and its running tween) stays.
    registerEvent(EventType::Red_DayTask, this, [this](const EventParams&) {
        if (!isOpen()) return;
        drawChests();
        drawRows();
    });
    // The range must be in place before redraw sets the first value.
    if (auto* s = getCom<engine::Slider>("nodeWindow/sliderActive")) s->setRange(0, kBarMax);
    setShown(*this, "nodePreview", false);
    // Worked out once per opening, so rows don't jump about under the player's finger when a claim
    // or a push changes a task's state. The price is that a task whose sid is not in this list
    // stays hidden until the window is opened again.
    order = data() ? taskStore::dayTaskOrder(*data()) : std::vector<std::int32_t>{};
    redraw(false);
}

void UIRenwu::onClear() {
    previewBoxes_.clear();
}

// Full redraw, for opening and for claims. Pass true when the activity points have just changed,
// so that the bar glides to its new value instead of jumping.
void UIRenwu::redraw(bool tweenBar) {
    if (!isOpen()) return;
    drawBar(tweenBar);
    drawChests();
    drawRows();
}

// The number changes at once; just the slider is animated.
void UIRenwu::drawBar(bool tween) {
    const std::int32_t points = data() ? data()->activePoint : 0;
    setText(*this, "nodeWindow/txtActive", std::to_string(points));
    const double target = taskStore::activeBarValue(points);
    auto* slider = getCom<engine::Slider>("nodeWindow/sliderActive");
    if (!slider) return;
    if (!tween) {
        slider->setValue(static_cast<float>(target));
    } else {
        // Runs from the value last aimed at to the new one. After a claim that moves the bar from
        // 28 to 56, the slider passes through the values between them in 0.35 seconds. Each step
        // looks the window and the slider up again, since either may be gone before the tween
        // ends.
        engine::tweens->value(static_cast<float>(barShown_), static_cast<float>(target), kBarTween,
                              [w = weak_from_this()](float v) {
                                  auto self = std::static_pointer_cast<UIRenwu>(w.lock());
                                  if (!self || !self->isOpen()) return;
                                  if (auto* s = self->getCom<engine::Slider>("nodeWindow/sliderActive"))
                                      s->setValue(v);
                              });
    }
    // Records the target, not what the slider shows at this moment; the next tween starts from
    // here. It is set in both branches so that a tween after a direct draw starts at the right
    // place.
    barShown_ = target;
}

void UIRenwu::drawChests() {
    const auto& rows = t_dayTaskChest->rows();
    for (int i = 0; i < kChests; ++i) {
        // A chest without a table row, or any chest while the store is empty, keeps the Closed
        // state and so shows its closed image.
        const bool has = i < static_cast<int>(rows.size()) && data();
        taskStore::ChestState st = taskStore::ChestState::Closed;
        if (has)
            st = taskStore::chestState(*data(), static_cast<std::int32_t>(rows[i].key()),
                                       rows[i].getInt("need"));
        // The state picks the look: Closed and Opened have one image each, while Reached lights
        // the full image and both glows together. All five nodes are set on each pass, so nothing
        // is left over from the previous state.
        setShown(*this, chestPath(i, "imgClose"), st == taskStore::ChestState::Closed);
        setShown(*this, chestPath(i, "imgFull"), st == taskStore::ChestState::Reached);
        setShown(*this, chestPath(i, "imgGlow"), st == taskStore::ChestState::Reached);
        setShown(*this, chestPath(i, "fxGlow"), st == taskStore::ChestState::Reached);
        setShown(*this, chestPath(i, "imgOpen"), st == taskStore::ChestState::Opened);
    }
}

void UIRenwu::drawRows() {
    auto* list = getCom<host::UIList>("nodeWindow/list");
    if (!list || !data()) return;
    list->clear();
    // Walks the fixed order and looks up each task's current record, so position comes from the
    // opening and content from now. A sid that is no longer in the store's list is skipped.
    for (std::int32_t sid : order) {
        auto it = std::find_if(data()->list.begin(), data()->list.end(),
                               [sid](const p_dayTask& t) { return t.sid == sid; });
        if (it == data()->list.end()) continue;
        const p_dayTask task = *it;
        host::UIListItem* cell = list->addItem(task.sid);
        engine::GameObject* go = cell ? cell->go.get() : nullptr;
        if (!go) continue;
        const config::Row* row = t_dayTask[task.sid];
        if (!row) gameTools::logError("daily task " + std::to_string(task.sid) + " has no t_dayTask row");
        const std::string name = row ? lang(row->getInt("name")) : std::string();
        const std::int64_t need = row ? row->getInt("need") : 0;
        // A task with no config row can't count as done. Without the row test its need of 0 would
        // make a value of 0 look finished and offer the claim button.
        const bool done = row && task.value >= need;
        if (auto* t = getCom<engine::Text>("txtCaption", go)) t->text = name;
        if (auto* t = getCom<engine::Text>("txtTitle", go)) t->text = name;
        if (auto* t = getCom<engine::Text>("txtProgress", go))
            t->text = lang(30492) + std::to_string(task.value) + "/" + std::to_string(need);
        if (auto* t = getCom<engine::Text>("txtReward", go)) t->text = row ? lang(row->getInt("desc")) : "";
        if (auto* t = getCom<engine::Text>("btnGo/txtGo", go)) t->text = lang(15242);
        auto show = [go](const char* path, bool on) {
            if (engine::GameObject* o = go->find(path)) o->setActive(on);
        };
        // One of three looks applies. With a need of 5, a value of 3 shows the go button; a value
        // of 5 shows the claim button, and once getAward is set the two "got" marks replace it.
        show("btnGo", !done);
        show("btnGet", done && !task.getAward);
        show("imgGot", done && task.getAward);
        show("txtGot", done && task.getAward);
        addClick(go->find("btnGet"), [this, sid](engine::GameObject&) { onClaimTask(sid); });
        // The kind is captured by value because the task copy ends with this loop pass. When jump
        // returns false, as for a closed gate, the window stays open.
        addClick(go->find("btnGo"), [this, kind = task.kind](engine::GameObject&) {
            if (jump(kind)) closeSelf();
        });
    }
}

// Looks the task up again by sid at the time of the tap, since the list may have changed after the
// row was drawn. The request carries the task's kind, not its sid, cut to 16 bits.
void UIRenwu::onClaimTask(std::int32_t sid) {
    if (!data()) return;
    auto it = std::find_if(data()->list.begin(), data()->list.end(),
                           [sid](const p_dayTask& t) { return t.sid == sid; });
    if (it == data()->list.end()) return;
    host::CUIBase::setLastClickObject(nullptr);
    gameDef->IsPlayItemGetEffect = false;
    gameTools::sendMsg(cs_DayTask_GET_AWARD(2, static_cast<std::int16_t>(it->kind)), [w = weak_from_this()](
                                                                                         const MsgData& d) {
        const auto* r = msgAs<sc_DayTask_GET_AWARD>(d);
        if (!r) return;
        afterClaim();
        uiPopupIconAward::showWithAward(r->award);
        // The store changes whether or not the window is still there.
        taskStore::replaceDayTask(r->dayTask);
        // The new total has to be in the store before redraw(true), because drawBar takes its
        // target from there.
        if (auto& data = taskStore::state().taskData) data->activePoint = r->activePoint;
        if (auto self = std::static_pointer_cast<UIRenwu>(w.lock()); self && self->isOpen())
            self->redraw(true);
        // Comes after both store writes so that listeners read the claimed state. This window
        // listens too and draws its chests and rows once more; its handler leaves the bar out, so
        // the tween just started keeps running.
        taskStore::broadcastDayTaskChange();
        gameTools::CheckLevelUp();
    });
}

// A tap claims a chest in the Reached state and previews it in the other two, so an opened chest
// can still be looked into. Chests without a table row ignore the tap.
void UIRenwu::onChest(int index) {
    const auto& rows = t_dayTaskChest->rows();
    if (index >= static_cast<int>(rows.size()) || !data()) return;
    const config::Row& row = rows[index];
    const auto sid = static_cast<std::int32_t>(row.key());
    const std::int64_t need = row.getInt("need");
    host::CUIBase::setLastClickObject(nullptr);
    if (taskStore::chestState(*data(), sid, need) != taskStore::ChestState::Reached) {
        const config::NumList flat = row.getNumList("displayAward");
        std::vector<std::int64_t> display;
        for (std::size_t i = 0; i < flat.size(); ++i) display.push_back(flat.intAt(i));
        openPreview(need, display);
        return;
    }
    chestUnderClaim = sid;
    gameDef->IsPlayItemGetEffect = false;
    gameTools::sendMsg(cs_DayTask_GET_AWARD(3, static_cast<std::int16_t>(sid)), [w = weak_from_this(),
                                                                                 sid](const MsgData& d) {
        const auto* r = msgAs<sc_DayTask_GET_ACTIVE_POINT_AWARD>(d);
        if (!r) return;
        afterClaim();
        // The chest's sid is added to the store's list here, before the redraw and the broadcast,
        // so that both work from the new state. Unlike a task claim, this leaves the points alone,
        // and the bar is therefore redrawn without a tween.
        if (auto& data = taskStore::state().taskData) data->getActivePointList.push_back(sid);
        uiPopupIconAward::showWithAward(r->award);
        if (auto self = std::static_pointer_cast<UIRenwu>(w.lock()); self && self->isOpen()) {
            self->chestUnderClaim = 0;
            self->redraw(false);
        }
        taskStore::broadcastDayTaskChange();
    });
}

// Closes any earlier preview first, so its boxes are unloaded and don't pile up beside the new
// ones.
void UIRenwu::openPreview(std::int64_t need, const std::vector<std::int64_t>& display) {
    closePreview();
    setShown(*this, "nodePreview", true);
    setText(*this, "nodePreview/nodeWindow/txtCondition", stringFormat(lang(30524), need));
    engine::GameObject* parent = getObj("nodePreview/nodeWindow/nodeAwards");
    // Read three at a time (kind, sid, count); a trailing incomplete triple is left out.
    for (std::size_t i = 0; parent && i + 2 < display.size(); i += 3) {
        // Seven numbers make two boxes, from indexes 0 to 2 and 3 to 5; the seventh is dropped
        // because index 8 would lie past the end.
        previewBoxes_.push_back(
            loadAwardBox(parent, static_cast<int>(display[i]), display[i + 1], display[i + 2]));
        rechargeWidgets::showBoxEffect(previewBoxes_.back(), true);
    }
    if (engine::GameObject* w = getObj("nodePreview/nodeWindow")) scaleNode(true, *w);
}

// Also called when no preview is open, where it just hides the node. The effect is switched off
// while the box is still loaded, then the box is unloaded, and the list is emptied last so that no
// box is unloaded twice.
void UIRenwu::closePreview() {
    setShown(*this, "nodePreview", false);
    for (const UIBoxPtr& b : previewBoxes_) {
        rechargeWidgets::showBoxEffect(b, false);
        unloadAwardBox(b);
    }
    previewBoxes_.clear();
}

// Returns whether the caller should close the window. False comes from a refused gate, before
// anything has been opened or left.
bool UIRenwu::jump(int kind) {
    using namespace houseEntryKey;
    auto gated = [](int gate) { return gameTools::checkSystemIsOpen(gate); };
    // The house is left before the building's handler runs. Kinds 16 to 19 call their handler
    // directly, without leaving the house.
    auto leaveThen = [](void (*building)()) {
        taskJumps::leaveHouse();
        building();
    };
    switch (kind) {
        case 1:
        case 2:
        case 3:
            taskJumps::houseEntry(kGuanJia);
            return true;
        case 4:
            taskJumps::houseEntry(kShiYe);
            return true;
        case 5:
            leaveThen(&UIMainCity::onClickGuanka);
            return true;
        case 6:
        case 7:
            uiMgr->openUI("UIMenke", true);
            return true;
        case 8:
            leaveThen(&UIMainCity::onClickPaihang);
            return true;
        case 9:
            leaveThen(&UIMainCity::onClickHuanggong);
            return true;
        case 10:
            if (!gated(116)) return false;
            taskJumps::houseEntry(kHongYan);
            return true;
        case 11:
            if (!gated(117)) return false;
            taskJumps::houseEntry(kZiSi);
            return true;
        case 12:
            if (!gated(120)) return false;
            leaveThen(&UIMainCity::onClickXunfang);
            return true;
        case 13:
            if (!gated(126)) return false;
            leaveThen(&UIMainCity::onClickYamen);
            return true;
        case 14:
            if (!gated(103)) return false;
            leaveThen(&UIMainCity::onClickShuyuan);
            return true;
        case 15:
            if (!gated(127)) return false;
            leaveThen(&UIMainCity::onClickLaofang);
            return true;
        case 16:
            if (!gated(122)) return false;
            UIMainCity::onClickLianmeng();
            return true;
        case 17:
            if (!gated(119)) return false;
            UIMainCity::onClickTaofa();
            return true;
        case 18:
            if (!gated(121)) return false;
            UIMainCity::onClickJiulou();
            return true;
        case 19:
            if (!gated(124)) return false;
            UIMainCity::onClickTongshang();
            return true;
        case 20:
            uiMgr->openUIWith("UIFuli", true, 103);
            return true;
        case 21:
            uiMgr->openUIWith("UIFuli", true, 104);
            return true;
        case 22:
            // The chat window opens on the cross-server channel (102) when it is open.
            gameTools::sendMsg(cs_Rank_GetCrossRankIsOpen(5), [](const MsgData& d) {
                if (const auto* r = msgAs<sc_Rank_GetCrossRankIsOpen>(d))
                    r->isopen ? uiMgr->openUIWith("UIChat", true, 102) : uiMgr->openUI("UIChat", true);
            });
            return true;
        // An unknown kind leads nowhere, yet still closes the window.
        default:
            return true;
    }
}

}  // namespace game
