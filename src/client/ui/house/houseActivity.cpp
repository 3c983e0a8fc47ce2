// The residence's activity strip: one icon per running activity and a fold toggle, rebuilt from
// the activity model's fresh list; an icon click refreshes the reward rates and then opens the
// activity's window.
//
// The click names its activity as well as its position: the strip may be rebuilt between the
// click and the rates reply (the 3-second tick, pushes), and a position alone would then open
// whichever activity moved into it. The dispatch opens the activity clicked wherever it now
// stands in the fresh list, and tells the player (toast 14007) when it has ended.
#include "client/common/award/award.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/house/houseMsgs.h"
#include "client/ui/house/UIHouse.h"
#include "client/ui/house/houseNodes.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "platform/engine/Components.h"
#include "platform/host/UIList.h"

#include <tuple>
#include <utility>

namespace game {

namespace {

using namespace houseNodes;

constexpr std::string_view kCollapseIcon = "com_btn_huodong_jia";
constexpr std::string_view kExpandIcon = "com_btn_huodong_jian";

// The fold toggle travels through the list as an ordinary entry that carries nothing but its id.
// onActivityItemShow recognises the two toggle ids and leaves the name and red dot out for them.
ActivityIconEntry toggleEntry(std::int64_t id) {
    ActivityIconEntry e;
    e.activityId = id;
    return e;
}

// With no hook installed the result is an empty list, not a failure: activityCtrl then shows a
// strip without cells, and dispatchActivity answers a click with its toast.
std::vector<ActivityIconEntry> freshIcons() {
    const auto& get = houseHooks->getAllActivityIconData;
    return get ? get() : std::vector<ActivityIconEntry>{};
}

// Name, icon and glow of an icon (the red dot is the entry's own).
struct IconLook {
    std::string name;
    // Sprite name; empty when the activity has no table row.
    std::string icon;
    bool glow = false;
};

// Settles the look in three steps: the flags, then ids with a fixed look, then the t_activity row.
// Only ids that pass the first two steps need a row.
IconLook lookOf(const ActivityIconEntry& e) {
    namespace id = activityId;
    // Tested before the id, so an entry with both flags gets this look whatever its activityId is.
    if (e.isConst && e.isXianshiVip) return {"VIP奖励", "com_btn_huodong031", false};
    switch (e.activityId) {
        case id::kUnlimitedShop:
            return {"无限资源阁", "com_btn_huodong004", true};
        case id::kLimitedPacks:
            return {lang(30601), "com_btn_huodong031", true};
        case id::kFunctionUnlock:
            return {lang(30600), "com_btn_huodong_gongneng", false};
        case id::kGoldPig:
            return {lang(17948), "huodong_jinzhu_icon001", false};
        case id::kActivityMall:
            return {lang(17802), "huodong_jinzhu_icon001", false};
        case id::kDailyPacks:
            return {"每日礼包", "com_btn_huodong014", true};
        case id::kLuckyWheel:
            return {lang(17803), "com_btn_huodong_jijin", false};
        default:
            break;
    }
    const config::Row* row = t_activity[e.activityId];
    // Without a row the entry's own name is all there is to show, so the cell gets no sprite name
    // and no glow.
    if (!row) return {e.name, "", false};
    IconLook look{lang(row->getInt("name")), std::string(row->getText("icon")),
                  row->getInt("isShowEff") == 1};
    // Keeps the row's name and icon but never glows, even with isShowEff at 1. Returning here also
    // keeps the type switch below from replacing the name.
    if (e.activityId == id::kElimination) {
        look.glow = false;
        return look;
    }
    // The type changes only the name; icon and glow stay as read from the row. For example, type 2
    // with union 1 shows text 30544 and with any other union 30545, while types 19 and 21 show the
    // name the entry itself brings.
    switch (row->getInt("type")) {
        case 2:
            look.name = lang(row->getInt("union") == 1 ? 30544 : 30545);
            break;
        case 3:
            look.name = lang(30057);
            break;
        case 5:
            look.name = lang(30058);
            break;
        case 13:
        case 14:
            look.name = lang(9539);
            break;
        case 19:
        case 21:
            look.name = e.name;
            break;
        default:
            break;
    }
    return look;
}

// t_global 33 holds the name format, one %s.
std::string formatName(const std::string& name) {
    // A copy of the configured text, because replace below edits it in place. Only the first %s is
    // filled: a format "[%s]" with the name "A" has it at position 1, and replacing two characters
    // there gives "[A]". A format without %s yields the bare name.
    std::string format(dataConfigMgr::getGlobalConfigData(33));
    const std::size_t at = format.find("%s");
    if (at == std::string::npos) return name;
    return format.replace(at, 2, name);
}

// Opens the window from grade 5 on; grade 4 and below get the refusal text instead and nothing
// opens.
void openWithGrade(std::int64_t refusal, std::string_view window, OpenArgs args = {}) {
    if (gameDataManager->getGrade() < 5) {
        alert(lang(refusal));
        return;
    }
    uiMgr->openUI(window, true, std::move(args));
}

}  // namespace

void UIHouse::activityCtrl() {
    const std::vector<ActivityIconEntry> icons = freshIcons();
    // Leaves before stripShown_ is written, so a call made without a live list does not count as
    // shown and the next one still builds the strip.
    if (!list_ || !uiObject.alive()) return;
    // Fold state and icons must both match to skip the rebuild. A click on the toggle changes the
    // first, so it gets past this check even when the icons are the same.
    if (stripShown_ && stripShown_->first == activityListSpread_ && stripShown_->second == icons) return;
    stripShown_.emplace(activityListSpread_, icons);
    list_->clear();
    // Without icons there is no toggle either; the cleared list stays empty.
    if (!icons.empty()) {
        if (activityListSpread_) {
            addStripItem(toggleEntry(activityId::kCollapse), 0);
            // Positions start at 1 because 0 marks the toggle: with three icons the cells carry 0,
            // 1, 2, 3. dispatchActivity subtracts the 1 again.
            for (std::size_t i = 0; i < icons.size(); ++i) addStripItem(icons[i], static_cast<int>(i) + 1);
        } else {
            addStripItem(toggleEntry(activityId::kExpand), 0);
        }
    }
    list_->refresh();
}

void UIHouse::addStripItem(ActivityIconEntry info, int index) {
    // The list hands this back as std::any, and onActivityItemShow casts it to exactly StripItem.
    // Another type here would make that cast give null and leave the cell unfilled.
    list_->addItem(StripItem{std::move(info), index});
}

// Fills one cell from its StripItem. Each part is looked up and checked on its own, so a cell
// lacking one still gets the others. Glow and red dot are set to off as well as on, so nothing
// from an earlier fill stays visible.
void UIHouse::onActivityItemShow(host::UIListItem& item, const std::any& data) {
    const auto* strip = std::any_cast<StripItem>(&data);
    engine::GameObject* cell = item.go.get();
    if (!strip || !cell) return;
    engine::GameObject* icon = cell->find(kCellIcon);
    const std::int64_t id = strip->info.activityId;
    const bool toggle = id == activityId::kCollapse || id == activityId::kExpand;
    if (icon) {
        // Clears the click of an earlier fill before binding the one for this entry.
        removeClick(icon);
        if (toggle) {
            addClick(icon, [this, id](engine::GameObject&) {
                // The collapse id gives false and the expand id true. The state has to change
                // before activityCtrl runs, which compares it with what is shown.
                activityListSpread_ = id == activityId::kExpand;
                activityCtrl();
            });
        } else {
            // Position and id are copied into the handler, since strip points into data that is
            // only known to exist during this call.
            addClick(icon, [this, index = strip->index, id](engine::GameObject&) {
                onActivityItemBtnClick(index, id);
            });
        }
    }
    IconLook look =
        toggle ? IconLook{"", std::string(id == activityId::kCollapse ? kCollapseIcon : kExpandIcon), false}
               : lookOf(strip->info);
    if (auto* label = cell->find(kCellName) ? cell->find(kCellName)->getComponent<engine::Text>() : nullptr)
        label->text = toggle ? std::string() : formatName(look.name);
    if (auto* image = icon ? icon->getComponent<engine::Image>() : nullptr) image->sprite = look.icon;
    if (engine::GameObject* glow = cell->find(kCellGlow)) glow->setActive(look.glow);
    if (engine::GameObject* red = cell->find(kCellRed)) red->setActive(!toggle && strip->info.isRedTip);
}

void UIHouse::onActivityItemBtnClick(int index, std::int64_t clickedId) {
    // The reply handler captures the two numbers and not the window, and calls only static code,
    // so it does not depend on this window still existing when the reply arrives.
    gameTools::sendMsg(cs_Multiple_Parameter_Info, std::tuple{59}, [index, clickedId](const MsgData& data) {
        const auto* reply = msgAs<sc_Multiple_Parameter_Info>(data);
        // A reply of another kind ends the click here: rates stay as they were and no window
        // opens.
        if (!reply) return;
        std::vector<std::pair<std::int64_t, std::int16_t>> rates;
        for (const p_multiple& m : reply->info) rates.emplace_back(m.sid, m.multiple);
        // Stored before the dispatch, so the window opened next can already read the new rates.
        setActivityRates(rates);
        dispatchActivity(index, clickedId);
    });
}

void UIHouse::dispatchActivity(int index, std::int64_t clickedId) {
    const std::vector<ActivityIconEntry> icons = freshIcons();
    const ActivityIconEntry* entry = nullptr;
    // The clicked position is tried first, which matters if one id stands in the list twice. The
    // lower bound comes first because a position of 0 would otherwise index before the start.
    if (index >= 1 && static_cast<std::size_t>(index) <= icons.size() &&
        icons[index - 1].activityId == clickedId)
        entry = &icons[index - 1];
    // Runs only if the position did not match, and stops at the first entry with the id. Example:
    // position 2 was clicked and the first icon has since gone; position 2 now holds another id,
    // and the search finds the clicked one at position 1.
    for (std::size_t i = 0; !entry && i < icons.size(); ++i)
        if (icons[i].activityId == clickedId) entry = &icons[i];
    if (!entry) {
        alert(lang(14007));
        return;
    }
    dispatchEntry(*entry);
}

// Picks the window by the isConst flag, then by id, then by the type in the t_activity row. An id
// handled in the first switch therefore opens even without a row.
void UIHouse::dispatchEntry(const ActivityIconEntry& e) {
    namespace id = activityId;
    const HouseHooks& hooks = houseHooks.get();
    // Hands runEntry a call bound to this entry, or an empty function when there is no hook, so a
    // null slot is never called. The bound call holds e by reference and is valid only while the
    // caller's entry exists.
    auto later = [&](const std::function<void(const ActivityIconEntry&)>* slot, std::string_view what) {
        mainCityWidgets::runEntry(slot ? [slot, &e] { (*slot)(e); } : std::function<void()>{}, what);
    };
    // An id that is missing and one registered with an empty function both come out as null.
    auto byId = [&](std::int64_t key) {
        auto it = hooks.activityById.find(key);
        return it == hooks.activityById.end() || !it->second ? nullptr : &it->second;
    };
    if (e.isConst) {
        uiMgr->openUI("UIHuodongXianshiVip", true);
        return;
    }
    switch (e.activityId) {
        case id::kLimitedPacks:
            uiMgr->openUI("UIXianShiLiBao", true);
            return;
        case id::kVipLevelGift:
            uiMgr->openUI("UIGMAward", true);
            return;
        case id::kVipDailyGift:
            uiMgr->openUI("UIGMEveryAward", true);
            return;
        case id::kCampCityWar:
            openWithGrade(16601, "UIDWzhengduoEnter");
            return;
        case id::kFunctionUnlock:
            uiMgr->openUIWith("UIFuli", true, 102);
            return;
        case id::kGoldPig:
            uiMgr->openUI("UIGoldPig", true);
            return;
        case id::kActivityMall:
        case id::kUnlimitedShop:
        case id::kElimination:
            later(byId(e.activityId), "this activity");
            return;
        case id::kDailyPacks:
            uiMgr->openUI("UIMeiRiLiBao", true);
            return;
        case id::kLuckyWheel:
            uiMgr->openUI("UIFuliChouKa", false);
            return;
        default:
            break;
    }
    const config::Row* row = t_activity[e.activityId];
    if (!row) {
        gameTools::logError("UIHouse: activity " + std::to_string(e.activityId) + " has no t_activity row");
        return;
    }
    const std::int64_t type = row->getInt("type");
    const auto aid = static_cast<std::int64_t>(e.activityId);
    switch (type) {
        case 1:
            uiMgr->openUIWith("UIChengFaActivityMain", true, aid);
            return;
        case 2:
            // The same union test that chooses the name in lookOf goes to the window as a bool.
            uiMgr->openUIWith("UIChongBangMain", true, row->getInt("union") == 1);
            return;
        case 3:
            uiMgr->openUI("UIHuodongXianshiMain", true);
            return;
        case 6:
            // The number comes from the entry here, while types 7 to 10 pass a fixed one to the
            // same window.
            uiMgr->openUIWith("UIFuli", true, static_cast<int>(e.otherArgs));
            return;
        case 7:
            uiMgr->openUIWith("UIFuli", true, 105);
            return;
        case 8:
            uiMgr->openUIWith("UIFuli", true, 118);
            return;
        case 9:
            uiMgr->openUIWith("UIFuli", true, 103);
            return;
        case 10:
            uiMgr->openUIWith("UIFuli", true, 104);
            return;
        case 11:
            // Same grade limit as the camp city war above, with its own refusal text and the
            // activity id passed on.
            openWithGrade(15265, "UIYaohouRukou", makeArgs(aid));
            return;
        case 12:
            uiMgr->openUI("UIJiJin", true);
            return;
        case 13:
        case 14:
            uiMgr->openUI("UIKuaFuZhengBaList", true);
            return;
        case 4:
        case 5:
        case 15:
        case 16:
        case 17:
        case 18:
        case 19:
        case 21: {
            // These need the info request of their own model before the window.
            auto it = hooks.activityByType.find(type);
            later(it == hooks.activityByType.end() || !it->second ? nullptr : &it->second, "this activity");
            return;
        }
        default:
            return;  // a type nothing opens
    }
}

}  // namespace game
