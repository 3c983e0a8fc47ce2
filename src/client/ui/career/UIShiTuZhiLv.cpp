/*
 * Draws the career journey window and turns its taps into requests. On opening, start settles the
 * activity id, wires the fixed buttons and calls bindPanel, which picks a day and tab and redraws
 * the chest bar, day strip, tabs and task list. A tapped day or tab redraws just the parts that
 * depend on it. Claims and purchases go out through careerFlows, which writes the reply into the
 * shared shiTuZhiLvData and then calls back here, so drawing reads the model and not the reply.
 */
#include "client/ui/career/UIShiTuZhiLv.h"

#include "client/common/award/award.h"
#include "client/common/gameTools.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/framework/UIConfig.h"
#include "client/framework/uiManager.h"
#include "client/gameData/career/shiTuTaskRows.h"
#include "client/ui/career/careerFlows.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/engine/Components.h"
#include "platform/host/UIList.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace game {

using rechargeWidgets::componentIn;
using rechargeWidgets::setShown;
using rechargeWidgets::setShownIn;
using rechargeWidgets::setText;
using rechargeWidgets::setTextIn;

namespace {

constexpr const char* kDayList = "nodeWindow/listDay";
constexpr const char* kTaskList = "nodeWindow/listTask";
constexpr const char* kPreview = "nodePreview";
constexpr int kDays = 7;
constexpr int kTabs = 4;
constexpr int kChests = 4;
constexpr int kInView = 3;  // day items the strip shows at once
constexpr int kRowAwards = 4;
constexpr int kPreviewSlots = 5;
// Text ids indexed by tab minus one, since tabs count from 1.
constexpr std::int64_t kTabTexts[kTabs] = {15701, 15702, 15703, 15704};

// The same key registers a round's window and closes it, so both uses must take it from here.
const char* keyOf(shiTu::Round round) {
    return round == shiTu::Round::A ? "UIShiTuZhiLv" : "UIPingBuQingYun";
}

// Both rounds share one resource and one class; the factory captures the round by value, which is
// how the two keys open different content.
bool registerWindows() {
    for (const shiTu::Round round : {shiTu::Round::A, shiTu::Round::B}) {
        UIConfigDef def;
        def.resName = "uiShiTuZhiLv";
        def.scale = "nodeWindow";
        UIConfigTable::registerDefault(keyOf(round), std::move(def), [round]() -> std::shared_ptr<UIBase> {
            return std::make_shared<UIShiTuZhiLv>(round);
        });
    }
    return true;
}
// Initialising this constant is what runs the registration, before either window can be opened by
// key.
const bool kRegistered = registerWindows();

std::string chestPath(int slot) {
    return "nodeWindow/nodeChest/chest" + std::to_string(slot);
}
// The day icons: the comma-separated pieces of the activity's monsterImg.
std::vector<std::string> splitIcons(std::string_view text) {
    std::vector<std::string> out;
    std::size_t from = 0;
    // The <= lets a trailing comma yield a last empty piece: "a,b," gives "a", "b" and "". Empty
    // pieces are kept so that each later icon stays on its own day; an empty text gives no pieces.
    while (from <= text.size() && !text.empty()) {
        const std::size_t comma = text.find(',', from);
        out.emplace_back(
            text.substr(from, comma == std::string_view::npos ? text.size() - from : comma - from));
        if (comma == std::string_view::npos) break;
        from = comma + 1;
    }
    return out;
}

std::string tabPath(int tab) {
    return "nodeWindow/tab" + std::to_string(tab);
}

}  // namespace

void UIShiTuZhiLv::start(const OpenArgs& args) {
    const bool a = round_ == shiTu::Round::A;
    // The pointer form of any_cast gives null for another type instead of throwing, so an argument
    // passed as a plain int also falls back to the round's default activity.
    const auto* id = args.empty() ? nullptr : std::any_cast<std::int64_t>(&args[0]);
    activityId_ = id ? *id : (a ? shiTu::kActivityA : shiTu::kActivityB);
    addClickByPath("nodeWindow/btnClose",
                   [key = keyOf(round_)](engine::GameObject&) { uiMgr->closeUIConfig(key); });
    addClickByPath("nodeWindow/btnRule", [a](engine::GameObject&) {
        uiMgr->openUIWith("UIMenkeTips", true, lang(a ? 15903 : 15904));
    });
    addClickByPath("nodeWindow/btnLeft", [this](engine::GameObject&) { onArrow(false); });
    addClickByPath("nodeWindow/btnRight", [this](engine::GameObject&) { onArrow(true); });
    addClickByPath("nodePreview/nodePanel/btnClose", [this](engine::GameObject&) { closePreview(); });
    // A chest has two tap targets: the full image claims and the closed one previews.
    // refreshTopBar shows at most one of them, so the chest's state decides what a tap does; an
    // opened chest has no handler here.
    for (int slot = 1; slot <= kChests; ++slot) {
        addClickByPath(chestPath(slot) + "/imgFull", [this, slot](engine::GameObject&) { onChest(slot); });
        addClickByPath(chestPath(slot) + "/imgClosed",
                       [this, slot](engine::GameObject&) { onTopBoxYuLanBtnClick(slot); });
    }
    for (int tab = 1; tab <= kTabs; ++tab)
        addClickByPath(tabPath(tab), [this, tab](engine::GameObject&) {
            // The day is read when the tap comes, not when the handler is made, so the list
            // follows whichever day is shown by then.
            curTabIndex_ = tab;
            bindTaskListData(curDayNum_, tab);
        });
    setText(*this, "nodeWindow/btnRule/txt", lang(30021));
    setText(*this, "nodePreview/nodePanel/txtCaption", lang(30704));
    setShown(*this, kPreview, false);
    setText(*this, "nodeWindow/txtExplain", lang(a ? 36000 : 30705));
    // Round B swaps in its own title and banner, each only if its image loads; otherwise the node
    // keeps the sprite it already has.
    if (!a) {
        if (auto* title = getCom<engine::Image>("nodeWindow/imgTitle");
            title && loadSprite("atlas_hd_shitu", "huodong_shitu_title002_bdh"))
            title->sprite = "huodong_shitu_title002_bdh";
        if (auto* bg = getCom<engine::Image>("nodeWindow/imgStripBg");
            bg && loadLargeImg("lag_huodong_shitu_banner002"))
            bg->sprite = "lag_huodong_shitu_banner002";
    }
    // With no day or tab given, bindPanel takes the round's current day and tab 1, and slides the
    // strip to that day.
    bindPanel(std::nullopt, std::nullopt, true);
}

void UIShiTuZhiLv::onClear() {
    rowBoxes_.clear();
    previewBoxes_.clear();
}

// Passing the shown day and tab back in keeps bindPanel from jumping to the current day and tab 1
// after a claim.
void UIShiTuZhiLv::rebind() {
    bindPanel(curDayNum_, curTabIndex_, false);
}

// The day and tab are settled first because the rest of the redraw reads them. An explicit day
// wins over the round's current one.
void UIShiTuZhiLv::bindPanel(std::optional<int> day, std::optional<int> tab, bool slide) {
    // Round B opened without a current day still has the initial curDayNum_ of 1, which is below
    // its first day 8, so it shows day 8.
    const std::optional<int> current = shiTuZhiLvData->round(round_).curDayNum;
    // Without a current day (an empty round) the window keeps the day it shows.
    curDayNum_ = day ? *day
                     : current.value_or(curDayNum_ < shiTu::stripDay(round_, 1) ? shiTu::stripDay(round_, 1)
                                                                                : curDayNum_);
    curTabIndex_ = tab.value_or(1);
    refreshTopBar();
    auto* strip = getCom<host::UIList>(kDayList);
    if (strip) {
        strip->clear();
        const config::Row* activity = dataConfigMgr::getActivityConfig(activityId_);
        const std::vector<std::string> icons =
            activity ? splitIcons(activity->getText("monsterImg")) : std::vector<std::string>{};
        for (int i = 1; i <= kDays; ++i) {
            const int dayNum = shiTu::stripDay(round_, i);
            // The day number becomes the item's data and must stay an int, because resizeDays
            // casts it back to exactly that type.
            host::UIListItem* item = strip->addItem(dayNum);
            if (!item || !item->go.alive()) continue;
            engine::GameObject& cell = *item->go.get();
            // With fewer icons than days, the later days get an empty name and their images are
            // left as they are: five icons leave days 6 and 7 of the strip unchanged.
            const std::string icon = static_cast<std::size_t>(i) <= icons.size()
                                         ? icons[static_cast<std::size_t>(i - 1)]
                                         : std::string();
            if (engine::GameObject* img = cell.find("imgIcon")) {
                auto* image = img->getComponent<engine::Image>();
                // The last day of round A uses a large image drawn at 85 by 85, while its other
                // days use atlas icons at 100 by 100. Round B takes atlas icons throughout and
                // keeps the node's own size.
                const bool large = round_ == shiTu::Round::A && i == kDays;
                if (image && !icon.empty() && (large ? loadLargeImg(icon) : loadSprite("atlas_item", icon)))
                    image->sprite = icon;
                if (round_ == shiTu::Round::A)
                    img->setSize(large ? engine::Vec2{85, 85} : engine::Vec2{100, 100});
                // Any handler the node may already carry goes first, so that one tap does not
                // select a day twice.
                removeClick(img);
                // onDayTouched expects a zero-based position and adds the 1 back itself.
                addClick(img, [this, i](engine::GameObject&) { onDayTouched(i - 1); });
            }
            setTextIn(&cell, "txtDay", lang(36021, dayNum));
            setShownIn(&cell, "imgRed", shiTuZhiLvData->getRedDotStateByDay(round_, dayNum));
            // Only the opening call slides; a rebind passes false, so a reply does not ask the
            // strip to move to the shown day.
            if (slide && dayNum == curDayNum_) strip->slideTo(*item);
        }
        // Runs after the loop because it scales the items that are in the strip at that moment.
        resizeDays();
    }
    // Kept outside the strip check, so the tabs and tasks are drawn even when the strip node is
    // missing.
    bindDailyTabs(curDayNum_);
    bindTaskListData(curDayNum_, curTabIndex_);
}

void UIShiTuZhiLv::refreshTopBar() {
    const ShiTuActivityData& data = shiTuZhiLvData->round(round_);
    const std::int64_t max = shiTuZhiLvData->getBoxMaxScore(round_);
    if (auto* bar = getCom<engine::Slider>("nodeWindow/nodeChest/barPoints")) {
        // The range is set before the value, so that the new points are placed against this
        // round's maximum and not an earlier one.
        bar->setRange(0.0f, static_cast<float>(max));
        bar->setValueWithoutNotify(static_cast<float>(data.reply.activePoint));
    }
    setText(*this, "nodeWindow/nodeChest/txtPoints", std::to_string(data.reply.activePoint));
    for (int slot = 1; slot <= kChests; ++slot) {
        // A chest without a config row shows an empty requirement, but its state images are still
        // set below.
        const config::Row* row = t_sevenSignTaskChest[shiTu::chestSid(round_, slot)];
        const std::string path = chestPath(slot);
        setText(*this, path + "/txtNeed", row ? std::to_string(row->getInt("need")) : std::string());
        const shiTu::ChestState state = shiTuZhiLvData->chestState(round_, slot);
        setShown(*this, path + "/imgClosed", state == shiTu::ChestState::Closed);
        setShown(*this, path + "/imgOpened", state == shiTu::ChestState::Opened);
        setShown(*this, path + "/imgFull", state == shiTu::ChestState::Full);
    }
}

void UIShiTuZhiLv::bindDailyTabs(int day) {
    for (int tab = 1; tab <= kTabs; ++tab) {
        const std::vector<p_sevenSign_Task> tasks = shiTu::tasksOf(round_, day, tab);
        const std::string path = tabPath(tab);
        // A tab with no task on this day is hidden, and its label is then left alone.
        setShown(*this, path, !tasks.empty());
        // One task whose sortState is 1 is enough for the red dot; a task without a config row
        // does not count towards it.
        bool red = false;
        for (const p_sevenSign_Task& t : tasks)
            if (const config::Row* row = t_sevenSignTask[t.sid]) red = red || shiTu::sortState(t, *row) == 1;
        setShown(*this, path + "/imgRed", red);
        if (tasks.empty()) continue;
        // The label is written twice because the grey overlay has its own text and covers the tab
        // whenever it is not selected.
        const std::string label = lang(kTabTexts[tab - 1]);
        setText(*this, path + "/txt", label);
        setText(*this, path + "/imgGrey/txt", label);
    }
}

void UIShiTuZhiLv::bindTaskListData(int day, int tab) {
    // The overlays are switched before the list is looked up, so the selected tab is marked even
    // if the list node is missing.
    for (int t = 1; t <= kTabs; ++t) setShown(*this, tabPath(t) + "/imgGrey", t != tab);
    auto* list = getCom<host::UIList>(kTaskList);
    if (!list) return;
    // The award boxes sit in nodes of the list's cells, so they are unloaded before clear drops
    // those cells.
    releaseRowBoxes();
    list->clear();
    for (const p_sevenSign_Task& task : shiTu::sortedTasks(shiTu::tasksOf(round_, day, tab))) {
        host::UIListItem* item = list->addItem(task.sid);
        if (item && item->go.alive()) onTaskItemShow(*item->go.get(), task);
    }
}

void UIShiTuZhiLv::releaseRowBoxes() {
    for (const UIBoxPtr& b : rowBoxes_) unloadAwardBox(b);
    rowBoxes_.clear();
}

void UIShiTuZhiLv::resizeDays() {
    auto* strip = getCom<host::UIList>(kDayList);
    if (!strip) return;
    strip->loopItems([&](host::UIListItem& item, const std::any& data) {
        // Data that is not an int gives null, and such an item gets the small scale like an
        // unselected day.
        const int* day = std::any_cast<int>(&data);
        const float s = day && *day == curDayNum_ ? 1.0f : 0.8f;
        if (item.go.alive()) item.go.get()->setScale({s, s, 1.0f});
    });
}

// Keeps the selected tab and leaves the chest bar alone, since points and chests belong to the
// round and not to a day. The strip is rescaled rather than rebuilt.
void UIShiTuZhiLv::onDayTouched(int position) {
    curDayNum_ = shiTu::stripDay(round_, position + 1);
    resizeDays();
    bindDailyTabs(curDayNum_);
    bindTaskListData(curDayNum_, curTabIndex_);
}

// Moves the strip's view by one day without changing the selected day.
void UIShiTuZhiLv::onArrow(bool forward) {
    auto* strip = getCom<host::UIList>(kDayList);
    if (!strip || strip->getItemCount() == 0) return;
    const int count = static_cast<int>(strip->getItemCount());
    // Headless, the strip's view starts at the item last brought into view.
    const int first = std::max(0, std::min(strip->viewIndex(), count - kInView));
    // With seven days and first at 2, days at 2 to 4 are in view: forward slides to index 3, back
    // computes last as 4 and slides to index 1. Forward stops at first 4 and back at first 0. With
    // three items or fewer, first is 0 and neither arrow moves.
    if (forward) {
        if (first + kInView >= count) return;
        strip->slideTo(*strip->getItem(static_cast<std::size_t>(first + 1)));
    } else {
        const int last = first + kInView - 1;
        if (last <= kInView - 1) return;
        strip->slideTo(*strip->getItem(static_cast<std::size_t>(last - kInView)));
    }
}

void UIShiTuZhiLv::onTaskItemShow(engine::GameObject& cell, const p_sevenSign_Task& task) {
    const config::Row* row = t_sevenSignTask[task.sid];
    if (!row) return;  // sortedTasks has logged and dropped it
    const std::int64_t need = row->getInt("need");
    setTextIn(&cell, "txtTitle",
              lang(row->getInt("desc")) + shiTu::progressText(round_, row->getInt("kind"), task.value, need));
    for (const char* b : {"btnGet/txt", "btnGetGrey/txt"}) setTextIn(&cell, b, lang(13753));
    const std::string price = std::to_string(row->getInt("discountedGiftGold"));
    for (const char* b : {"btnBuy/txt", "btnBuyGrey/txt"}) setTextIn(&cell, b, price);
    // The prize row is checked before it is analysed; without one the list is empty and the loop
    // below hides all the award slots.
    const AwardList awards =
        t_prize[row->getInt("award")] ? gameTools::analyzeAwardConfig(row->getInt("award")) : AwardList{};
    // A prize of two awards fills slots 1 and 2 and hides 3 and 4; awards past the fourth are not
    // drawn. Loaded boxes are kept in rowBoxes_ so that releaseRowBoxes can unload them before the
    // next redraw.
    for (int i = 1; i <= kRowAwards; ++i) {
        const std::string slot = "nodeAwards/slot" + std::to_string(i);
        const std::size_t at = static_cast<std::size_t>(i - 1);
        setShownIn(&cell, slot, at < awards.size());
        engine::GameObject* place = cell.find(slot);
        if (place && at < awards.size())
            rowBoxes_.push_back(loadAwardBox(place, awards[at].type, awards[at].sid.value_or(0),
                                             awards[at].num.value_or(0), {}, activityId_));
    }
    // Uses the round's current day from the model, not the day being viewed, so browsing ahead to
    // a later day does not open its tasks.
    const shiTu::RowState state = shiTu::rowState(task, *row, shiTuZhiLvData->round(round_).curDayNum);
    // The five nodes are each compared with the one state, so at most one of them shows, and a row
    // drawn into a used cell also hides what was there.
    setShownIn(&cell, "imgClaimed", state == shiTu::RowState::ClaimedMark);
    setShownIn(&cell, "btnGet", state == shiTu::RowState::Claim);
    setShownIn(&cell, "btnGetGrey", state == shiTu::RowState::GreyClaim);
    setShownIn(&cell, "btnBuy", state == shiTu::RowState::Buy);
    setShownIn(&cell, "btnBuyGrey", state == shiTu::RowState::GreyBuy);
    // Holds the window weakly because the reply may come after it is gone. Being alive is not
    // enough either: a closed window can still be referenced, so isOpen is checked too.
    auto redraw = [w = weak_from_this()] {
        auto self = std::static_pointer_cast<UIShiTuZhiLv>(w.lock());
        if (self && self->isOpen()) self->rebind();
    };
    if (engine::GameObject* get = cell.find("btnGet")) {
        removeClick(get);
        // The task id is copied because the task reference is only good during this call, while
        // the tap comes later.
        addClick(get, [this, sid = task.sid, redraw](engine::GameObject&) {
            careerFlows::claimTask(round_, sid, redraw);
        });
    }
    if (engine::GameObject* buy = cell.find("btnBuy")) {
        removeClick(buy);
        // This redraw comes later than a claim's: buyGift runs it once the round's info has been
        // fetched again after the purchase.
        addClick(buy, [this, sid = task.sid, redraw](engine::GameObject&) {
            careerFlows::buyGift(round_, sid, redraw);
        });
    }
}

// Redraws only the top bar, since claiming a chest changes no task. claimChest itself refuses a
// chest that is not full.
void UIShiTuZhiLv::onChest(int slot) {
    careerFlows::claimChest(round_, slot, [w = weak_from_this()] {
        auto self = std::static_pointer_cast<UIShiTuZhiLv>(w.lock());
        if (self && self->isOpen()) self->refreshTopBar();
    });
}

void UIShiTuZhiLv::onTopBoxYuLanBtnClick(int slot) {
    const config::Row* row = t_sevenSignTaskChest[shiTu::chestSid(round_, slot)];
    if (!row) return;
    // Boxes of an earlier preview are unloaded before new ones go into the same slots.
    for (auto& [place, box] : previewBoxes_) unloadAwardBox(box);
    previewBoxes_.clear();
    const AwardList awards =
        t_prize[row->getInt("award")] ? gameTools::analyzeAwardConfig(row->getInt("award")) : AwardList{};
    setShown(*this, kPreview, true);
    setText(*this, "nodePreview/nodePanel/txtCondition", lang(30524, row->getInt("need")));
    // Highlights are set for all five slots, so a preview of two awards after one of four also
    // switches off slots 3 and 4. The node is stored beside its box because closePreview needs it
    // to switch the highlight off.
    for (int i = 1; i <= kPreviewSlots; ++i) {
        const std::string slotPath = "nodePreview/nodePanel/slot" + std::to_string(i);
        const std::size_t at = static_cast<std::size_t>(i - 1);
        setShown(*this, slotPath + "/effHighlight", at < awards.size());
        engine::GameObject* place = getObj(slotPath);
        if (place && at < awards.size())
            previewBoxes_.emplace_back(place, loadAwardBox(place, awards[at].type, awards[at].sid.value_or(0),
                                                           awards[at].num.value_or(0), {}, activityId_));
    }
    if (engine::GameObject* panel = getObj("nodePreview/nodePanel")) scaleNode(true, *panel);
}

void UIShiTuZhiLv::closePreview() {
    engine::GameObject* panel = getObj("nodePreview/nodePanel");
    // Hiding and unloading wait for scaleNode to call back, so the boxes are not removed when the
    // shrinking starts. The window may close in the meantime, hence the weak reference.
    auto done = [w = weak_from_this()] {
        auto self = std::static_pointer_cast<UIShiTuZhiLv>(w.lock());
        if (!self || !self->isOpen()) return;
        setShown(*self, kPreview, false);
        for (auto& [place, box] : self->previewBoxes_) {
            rechargeWidgets::setShownIn(place, "effHighlight", false);
            self->unloadAwardBox(box);
        }
        self->previewBoxes_.clear();
    };
    // Without the panel node there is nothing to scale, so the clean-up runs at once and the
    // preview still gets hidden.
    if (panel)
        scaleNode(false, *panel, done);
    else
        done();
}

}  // namespace game
