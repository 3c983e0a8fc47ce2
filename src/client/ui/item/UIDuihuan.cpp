/*
 * Trades fragments and gold for the prizes on offer today. start builds the list and passes the
 * first offer to choose, which stores its id and calls setupCount; that works out the limits and
 * sets the starting count through setCount, as the buttons and the bar do later. onExchange checks
 * the holdings afresh, asks for confirmation and sends the request. The reply books the trades and
 * runs setupCount again if the window is still open.
 */
#include "client/ui/item/UIDuihuan.h"

#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/message/item/itemMsgs.h"
#include "client/ui/popup/uiPopupTwoButtons.h"
#include "client/ui/popup/uiPopupWarning.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/host/UIList.h"

#include <algorithm>
#include <cmath>

namespace game {

GAME_REGISTER_UI(UIDuihuan, .resName = "uiDuihuan", .scale = "nodeWindow");

namespace {
std::string itemName(std::int32_t sid) {
    const auto it = itemData->items.find(sid);
    return it == itemData->items.end() ? std::string() : it->second.name;
}
}  // namespace

int UIDuihuan::weekday() {
    const auto seconds = static_cast<std::int64_t>(std::floor(gameDataManager->serverTime));
    const int wday = engine::frameClock->localTime(seconds).tm_wday;
    // tm_wday runs from 0 for Sunday to 6 for Saturday, so Sunday alone needs mapping.
    return wday == 0 ? 7 : wday;
}

std::vector<ExchangeOffer> UIDuihuan::offersOf(int day) {
    std::vector<ExchangeOffer> out;
    for (const config::Row& row : t_Exchange->rows()) {
        if (row.getInt("value") != day) continue;
        const config::NumList m = row.getNumList("material");
        const config::NumList p = row.getNumList("prizeAll");
        // The lists are read by position: fragment sid and amount at 1 and 2 of the cost, gold at
        // 5, prize sid and amount at 1 and 2 of the prize. The fragment amount must be above zero
        // because setupCount divides by it; gold may be 0.
        if (m.size() < 6 || p.size() < 3 || m.intAt(2) <= 0 || m.intAt(5) < 0) {
            gameTools::logError("t_Exchange: row " + std::to_string(row.key()) +
                                " has a malformed cost or prize");
            continue;
        }
        out.push_back({static_cast<std::int32_t>(row.key()), row.getInt("sort"),
                       static_cast<std::int32_t>(m.intAt(1)), m.intAt(2), m.intAt(5),
                       static_cast<std::int32_t>(p.intAt(1)), p.intAt(2)});
    }
    // Rows with equal sort values keep their table order.
    std::stable_sort(out.begin(), out.end(),
                     [](const ExchangeOffer& a, const ExchangeOffer& b) { return a.sort > b.sort; });
    return out;
}

std::int64_t UIDuihuan::dailyLimit() {
    return dataConfigMgr::getGlobalInt(232);
}

void UIDuihuan::start(const OpenArgs& /*args*/) {
    auto set = [this](const char* path, const std::string& value) {
        if (auto* t = getCom<engine::Text>(path)) t->text = value;
    };
    set("nodeWindow/txtTitle", lang(35801));
    set("nodeWindow/tab/txt", lang(35802));
    set("nodeWindow/btnExchange/txt", lang(35804));
    set("nodeWindow/btnExchange/txtGray", lang(35804));
    set("nodeWindow/txtTip", lang(35806, dailyLimit()));
    addClickByPath("nodeWindow/btnClose", [](engine::GameObject&) { uiMgr->closeUIConfig("UIDuihuan"); });
    addClickByPath("nodeWindow/btnTip",
                   [](engine::GameObject&) { uiMgr->openUIWith("UIMenkeTips", true, lang(35805)); });
    addClickByPath("nodeWindow/btnMinus", [this](engine::GameObject&) {
        if (count > 0) setCount(count - 1);
    });
    addClickByPath("nodeWindow/btnPlus", [this](engine::GameObject&) {
        if (count < maxCount) setCount(count + 1);
    });
    addClickByPath("nodeWindow/btnExchange", &UIDuihuan::onExchange);
    // The bar's float is cut to a whole number: 3.7 becomes 3, and setCount puts the handle back
    // on 3.
    addSliderValueChange(getObj("nodeWindow/slider"),
                         [this](float v) { setCount(static_cast<std::int64_t>(v)); });
    enableButtonGray(getObj("nodeWindow/btnExchange"));

    offers = offersOf(weekday());
    chosenId = 0;
    list_ = getCom<host::UIList>("nodeWindow/listExchange");
    if (list_) {
        list_->clear();
        boxes_.clear();
        for (std::size_t i = 0; i < offers.size(); ++i) {
            host::UIListItem* cell = list_->addItem(i);
            engine::GameObject* go = cell ? cell->go.get() : nullptr;
            if (!go) continue;
            const ExchangeOffer& o = offers[i];
            boxes_.push_back(loadItemBox(go->find("nodeFragment"), o.fragment, o.fragments));
            boxes_.push_back(loadItemBox(go->find("nodeGold"), 3, o.gold));
            boxes_.push_back(loadItemBox(go->find("nodePrize"), o.prize, o.prizes));
            // The cell remembers an index into offers, so the vector must keep its order while the
            // cells can be tapped.
            addClick(go->find("btnSelect"), [this, i](engine::GameObject&) { choose(i); });
        }
    }
    // Without offers setupCount still has to run, to bring the count to 0 of 0 and grey the
    // button.
    if (!offers.empty())
        choose(0);
    else
        setupCount();
}

void UIDuihuan::onClear() {
    list_ = nullptr;
    boxes_.clear();
}

// The pointer leads into offers and holds only until that vector changes; it is null when no offer
// has the chosen id.
const ExchangeOffer* UIDuihuan::chosen() const {
    for (const ExchangeOffer& o : offers)
        if (o.id == chosenId) return &o;
    return nullptr;
}

void UIDuihuan::choose(std::size_t index) {
    if (index >= offers.size()) return;
    chosenId = offers[index].id;
    if (list_)
        list_->loopItems([&](host::UIListItem& item, const std::any&) {
            if (engine::GameObject* go = item.go.get())
                if (engine::GameObject* f = go->find("imgXuanZhong"))
                    f->setActive(item.index == static_cast<int>(index));
        });
    setupCount();
}

// With a limit of 10 and 4 done, 6 trades are left; 25 fragments at 5 a trade allow 5, and 900
// gold at 300 allows 3, so maxCount is 3. An offer that costs no gold takes left as its gold
// bound, which then restricts nothing further.
void UIDuihuan::setupCount() {
    done = gameDataManager->getPlayerDailyStatesByKey(kDoneState, 0);
    left = std::max<std::int64_t>(0, dailyLimit() - done);
    const ExchangeOffer* o = chosen();
    const std::int64_t fragments = o ? itemData->getCount(o->fragment) / o->fragments : 0;
    const std::int64_t affordable = o && o->gold > 0 ? gameDataManager->getGold() / o->gold : (o ? left : 0);
    maxCount = std::max<std::int64_t>(0, std::min({left, fragments, affordable}));
    // The range is set before setCount writes the value, so the value meets the new range and not
    // that of the previous offer.
    if (auto* s = getCom<engine::Slider>("nodeWindow/slider"))
        s->setRange(0.0f, static_cast<float>(maxCount));
    setCount(maxCount > 0 ? 1 : 0);
    const bool enabled = maxCount > 0;
    setButtonGray(getObj("nodeWindow/btnExchange"), !enabled);
    if (engine::GameObject* t = getObj("nodeWindow/btnExchange/txt")) t->setActive(enabled);
    if (engine::GameObject* t = getObj("nodeWindow/btnExchange/txtGray")) t->setActive(!enabled);
}

void UIDuihuan::setCount(std::int64_t value) {
    // std::clamp requires maxCount to be at least 0, which the outer max in setupCount ensures.
    // The handle is then written without notification, since the bar's callback would otherwise
    // call setCount again.
    count = std::clamp<std::int64_t>(value, 0, maxCount);
    if (auto* s = getCom<engine::Slider>("nodeWindow/slider"))
        s->setValueWithoutNotify(static_cast<float>(count));
    if (auto* t = getCom<engine::Text>("nodeWindow/txtCount"))
        t->text = stringFormat("<color=#85CD69>数量：%s / %s</color>", count, maxCount);
}

void UIDuihuan::onExchange(engine::GameObject& /*object*/) {
    // Tested first so that a player who has used up the day is told so; the count is 0 in that
    // case and the next check would return silently.
    if (left <= 0) {
        uiPopupWarning::show(lang(35808));
        return;
    }
    const ExchangeOffer* o = chosen();
    if (!o || count <= 0) return;
    const std::int64_t needFragments = o->fragments * count;
    const std::int64_t needGold = o->gold * count;
    if (itemData->getCount(o->fragment) < needFragments) {
        uiPopupWarning::show(lang(35807));
        return;
    }
    if (gameDataManager->getGold() < needGold) {
        uiPopupTwoButtons::show(lang(36048),
                                [](const std::any&, const std::any&) { uiMgr->openUI("UIRecharge", true); });
        return;
    }
    const std::string cost =
        stringFormat("%s个%s、%s%s", needFragments, itemName(o->fragment), needGold, "元宝");
    const std::string gain = std::to_string(count) + "个" + itemName(o->prize);
    // Id and count are copied because another offer may be chosen, or the window closed, before
    // the confirmation or the reply arrives.
    const std::int32_t id = o->id;
    const std::int64_t n = count;
    auto confirm = [weak = weak_from_this(), id, n](const std::any&, const std::any&) {
        gameTools::sendMsg(
            cs_Fragment_Exchange, std::tuple{8, id, static_cast<std::int32_t>(n)}, [weak, n](const MsgData&) {
                // The state is read when the reply arrives, not when the request is sent, so
                // overlapping exchanges add up: from 4, replies for 2 and 1 lead to 7. It is
                // booked even if the window has closed.
                const std::int64_t before = gameDataManager->getPlayerDailyStatesByKey(kDoneState, 0);
                gameDataManager->setPlayerDailyStatesByKey(kDoneState, static_cast<std::int32_t>(before + n));
                if (auto w = std::static_pointer_cast<UIDuihuan>(weak.lock()); w && w->isOpen())
                    w->setupCount();
            });
    };
    uiPopupTwoButtons::show(
        stringFormat("确认消耗<color=#FF4B4B>%s</color>兑换<color=#85CD69>%s</color>吗？", cost, gain),
        confirm);
}

}  // namespace game
