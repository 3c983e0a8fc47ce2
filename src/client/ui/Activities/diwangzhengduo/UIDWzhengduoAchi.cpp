/*
 * Draws the camp war's achievements one tab at a time from the list held in dwzhengduoData. start
 * keeps the war status and draws the first tab without requesting anything, so the rows show
 * whatever list the data object holds by then. A claim goes through the data object, which then
 * reloads the list, and the tab is drawn again only after that, so row states come from the
 * reloaded data.
 */
#include "client/ui/Activities/diwangzhengduo/UIDWzhengduoAchi.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/eventManager.h"
#include "client/framework/uiManager.h"
#include "client/ui/Activities/diwangzhengduo/campWarSideViews.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/host/UIList.h"

namespace game {

GAME_REGISTER_UI(UIDWzhengduoAchi, .resName = "uiDWzhengduoAchi", .scale = "nodeWindow");

using namespace rechargeWidgets;

namespace {
constexpr const char* kKey = "UIDWzhengduoAchi";
constexpr const char* kList = "nodeWindow/list";
constexpr const char* kTabs[2] = {"nodeWindow/btnTab0", "nodeWindow/btnTab1"};
constexpr std::int64_t kTabTexts[2] = {14163, 16297};
constexpr std::int32_t kPreparation = 1;
}  // namespace

void UIDWzhengduoAchi::start(const OpenArgs&) {
    setText(*this, "nodeWindow/txtTitle", lang(35003));
    // No scrolling while the window pops open: onAfterStart turns it on.
    if (auto* list = getCom<host::UIList>(kList)) list->scrollable = false;
    campWarSide::labelTabs(*this, kTabs, kTabTexts, 2);
    addClickByPath("nodeWindow/btnClose", [](engine::GameObject&) { uiMgr->closeUIConfig(kKey); });
    for (int t = 0; t < 2; ++t) addClickByPath(kTabs[t], [this, t](engine::GameObject&) { onSelect(t); });
    // Must be set before onSelect, because drawRow reads warStatus_ to decide whether the rows
    // look locked.
    warStatus_ = dwzhengduoData->status;
    onSelect(0);
}

void UIDWzhengduoAchi::onAfterStart() {
    if (auto* list = getCom<host::UIList>(kList)) list->scrollable = true;
}

void UIDWzhengduoAchi::onSelect(int index) {
    tab_ = index;
    campWarSide::markTab(*this, kTabs, 2, index);
    auto* list = getCom<host::UIList>(kList);
    if (!list) return;
    list->clear();
    for (const BattleAchievement& a : dwzhengduoData->achievements) {
        // Types count from 1 and tabs from 0, so tab 1 shows the achievements of type 2.
        if (a.type != index + 1) continue;
        host::UIListItem* item = list->addItem(a.id);
        if (item && item->go.alive()) drawRow(item->go.get(), a);
    }
    if (host::UIListItem* first = list->getItem(0)) list->moveTo(*first);
}

void UIDWzhengduoAchi::drawRow(engine::GameObject* cell, const BattleAchievement& a) {
    const std::string progress = "（" + std::to_string(a.val) + "/" + std::to_string(a.max) + "）";
    setTextIn(cell, "txtDesc",
              a.name + (a.status == 0 ? "<color=#2E9E3A>" + progress + "</color>" : progress));
    setTextIn(cell, "txtAwardLabel", lang(14202));
    setTextIn(cell, "txtAward", a.desc);
    setTextIn(cell, "btnGet/txt", lang(35006));
    setTextIn(cell, "imgGot/txt", lang(35008));
    setTextIn(cell, "txtLock", lang(92400));
    setTextIn(cell, "txtGoal", lang(16604));
    const engine::Color colour = a.status <= 1 ? campWarSide::kDark : campWarSide::kGrey;
    for (const char* path : {"txtDesc", "txtAwardLabel", "txtAward"}) campWarSide::tint(cell, path, colour);
    // Outside preparation, status 0 shows the claim button, 1 the goal text, 2 the lock with its
    // text, and 3 the lock image with the claimed mark. During preparation only the lock and its
    // text show, whatever the status.
    const bool locked = warStatus_ == kPreparation;
    setShownIn(cell, "btnGet", !locked && a.status == 0);
    setShownIn(cell, "imgGot", !locked && a.status == 3);
    setShownIn(cell, "imgBg", !locked && a.status <= 1);
    setShownIn(cell, "imgLock", locked || a.status >= 2);
    setShownIn(cell, "txtLock", locked || a.status == 2);
    setShownIn(cell, "txtGoal", !locked && a.status == 1);
    const std::int32_t kind = a.type;
    if (engine::GameObject* btn = cell->find("btnGet"))
        addClick(btn, [this, kind](engine::GameObject&) { onClickGetAward(kind); });
}

// Claim, reload and redraw are chained through callbacks, so each waits for the one before. The
// window may close meanwhile, hence the weak pointer: the redraw is then skipped, but the reload
// event still goes out.
void UIDWzhengduoAchi::onClickGetAward(std::int32_t kind) {
    auto weak = weak_from_this();
    dwzhengduoData->getAchievementAward(kind, [weak] {
        dwzhengduoData->loadAchievement([weak] {
            auto self = std::static_pointer_cast<UIDWzhengduoAchi>(weak.lock());
            if (self && self->isOpen()) self->onSelect(self->tab_);
            eventMgr->broadcastEvent(EventType::RequestBattleCityReload);
        });
    });
}

}  // namespace game
