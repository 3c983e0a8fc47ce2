/*
 * Runs a window of timed seats whose state lives in confidanteData, shared with the rest of the
 * client. drawMain fills the list with seat positions counted from 1, and the row callback draws
 * each from its record. A tap leads through the choose and confirm panels to putIn, or to recall
 * when the seat is taken; seat_ and chosen_ carry the selection between those steps. Server
 * replies change confidanteData first and then call drawMain if the window is still open. Between
 * redraws, update lowers the remaining times and refreshes the rows.
 */
#include "client/ui/confidante/UIHuanYiFang.h"

#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/framework/gameMain.h"
#include "client/framework/uiManager.h"
#include "client/gameData/confidante/confidanteData.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/activity/activityParameterMsgs.h"
#include "client/message/confidante/liufangWifeMsgs.h"
#include "client/ui/confidante/confidanteViews.h"
#include "client/ui/popup/uiPopupUse.h"
#include "client/ui/preloadLanguageData.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Tween.h"
#include "platform/host/UIList.h"

#include <cmath>
#include <random>

namespace game {

GAME_REGISTER_UI(UIHuanYiFang, .resName = "uiHuanYiFang");
// Fixed captions and titles of the prefab the code does not write.
GAME_PRELOAD_TEXTS("uiHuanYiFang", {{"btnBuy/txt", 15258}});

namespace {

using confidanteView::setShown;
using confidanteView::setText;

constexpr const char* kSeats = "listSeat";
constexpr const char* kChoose = "nodeChoose";
constexpr const char* kConfirm = "nodeConfirm";
constexpr const char* kSuccess = "nodeSuccess";
constexpr const char* kAtlas = "atlas_uihuanyifang";
constexpr int kGoldItem = 3;

// Entry 0 is the price while one seat is owned, entry 1 while two are owned, and so on.
std::vector<std::int64_t> seatPrices() {
    return globalInts(65);
}

// In seconds: start divides it by 86400 to show days, and putIn stores it as the time left of a
// newly filled seat.
double exileSeconds() {
    return globalNumber(75);
}

std::string gradient(const std::string& text) {
    return "<gradient=#f7f5c2,#e2bb7e><outline=3,2,#44150f>" + text + "</outline></gradient>";
}

std::string randomBubble() {
    const std::vector<std::string> texts = splitToLanguage(dataConfigMgr::getGlobalConfigData(73));
    // Needed before the draw: the distribution includes both ends, and size() - 1 on an empty list
    // would wrap to a huge index.
    if (texts.empty()) return {};
    std::uniform_int_distribution<std::size_t> pick(0, texts.size() - 1);
    return texts[pick(gameDataManager->random)];
}

}  // namespace

// Shows the two largest units and drops the rest: 90061 seconds is 1 day 1 hour, 3725 is 1 hour 2
// minutes. Fractions are cut, so 0.5 shows 0 minutes 0 seconds; the finished text needs 0 or less.
std::string UIHuanYiFang::countdownText(double seconds) {
    if (seconds <= 0) return lang(14817);
    const auto whole = static_cast<std::int64_t>(seconds);
    const std::int64_t d = whole / 86400, h = whole % 86400 / 3600, m = whole % 3600 / 60, s = whole % 60;
    if (d > 0) return lang(14818, d, h);
    if (h > 0) return lang(14819, h, m);
    return lang(14820, m, s);
}

// kExileDays is the number of seconds in a day, so the quotient is whole days left. 200000 seconds
// is 2.3 days and gives 2 x 10 + 10 = 30; less than a day gives 10, and exactly 86400 seconds
// gives 20. Call it with time left only: recall takes the free path at 0 or below.
std::int64_t UIHuanYiFang::recallGold(double secondsLeft) {
    return static_cast<std::int64_t>(std::floor(secondsLeft / kExileDays)) * 10 + 10;
}

std::optional<std::int64_t> UIHuanYiFang::seatPrice(std::size_t seats) {
    const std::vector<std::int64_t> prices = seatPrices();
    // The lower bound also protects the subtraction below, as seats is unsigned and 0 - 1 would
    // wrap. With two prices, 1 and 2 seats have one and 3 has none.
    if (seats < 1 || seats > prices.size()) return std::nullopt;
    return prices[seats - 1];
}

// Both list callbacks are set before drawMain adds the first items, and the tick starts last, once
// the window is filled.
void UIHuanYiFang::start(const OpenArgs& /*args*/) {
    setText(*this, "txtTitle", gradient(lang(9713)));
    setText(*this, "nodeBottom/txtTitle", lang(14920));
    setText(*this, "nodeBottom/txtCondTitle", lang(14921));
    setText(*this, "nodeBottom/txtCond", lang(14922, 15));
    setText(*this, "nodeBottom/txtRuleTitle", lang(14923));
    setText(*this, "nodeBottom/txtRule", lang(14924));
    setText(*this, "nodeBottom/txtTimeTitle", lang(14925));
    // The division is in double, so a part of a day shows as well: 129600 seconds reads 1.5.
    setText(*this, "nodeBottom/txtTime", lang(14926, confidanteView::plainNumber(exileSeconds() / 86400)));
    setText(*this, "nodeBottom/txtCostTitle", lang(14927));
    setText(*this, "nodeBottom/txtCost", lang(14928));
    setText(*this, "nodeChoose/nodeWindow/txtTitle", gradient(lang(14938)));
    setText(*this, "nodeConfirm/nodeWindow/txtTitle", gradient(lang(14939)));
    setText(*this, "nodeConfirm/nodeWindow/txtRuleTitle", lang(14929));
    setText(*this, "nodeConfirm/nodeWindow/txtRule", lang(14930));
    setText(*this, "nodeConfirm/nodeWindow/txtTip", lang(14931));
    setText(*this, "nodeConfirm/nodeWindow/btnOk/txt", lang(13114));
    setText(*this, "nodeConfirm/nodeWindow/btnCancel/txt", lang(14814));
    for (const char* path : {kChoose, kConfirm, kSuccess}) setShown(*this, path, false);

    addClickByPath("btnClose", [](engine::GameObject&) { uiMgr->closeUIConfig("UIHuanYiFang"); });
    addClickByPath("btnBuy", [this](engine::GameObject&) { onBuy(); });
    addClickByPath("nodeChoose/nodeWindow/btnClose",
                   [this](engine::GameObject&) { setShown(*this, kChoose, false); });
    addClickByPath("nodeConfirm/nodeWindow/btnClose",
                   [this](engine::GameObject&) { setShown(*this, kConfirm, false); });
    addClickByPath("nodeConfirm/nodeWindow/btnCancel",
                   [this](engine::GameObject&) { setShown(*this, kConfirm, false); });
    addClickByPath("nodeConfirm/nodeWindow/btnOk", [this](engine::GameObject&) { putIn(); });
    addClickByPath("nodeSuccess/imgMask", [this](engine::GameObject&) {
        // A tap during the fade-in is ignored, so the tap that confirmed cannot also dismiss the
        // result. putIn sets the timer and update runs it down.
        if (successIgnoreLeft_ > 0) return;
        // All three close together, because putIn leaves the choose and confirm panels shown
        // beneath the success panel.
        for (const char* path : {kSuccess, kConfirm, kChoose}) setShown(*this, path, false);
    });
    if (auto* list = getCom<host::UIList>(kSeats)) {
        list->setProxy(weak_from_this(), "onItemShow", [this](host::UIListItem& item, const std::any& data) {
            if (item.go) confidanteView::nameRow(*item.go, item.index);
            // The item must be exactly the std::size_t that drawMain adds; a position of another
            // integer type would fail the cast and leave the row undrawn.
            if (const auto* p = std::any_cast<std::size_t>(&data)) onSeatShow(item, *p);
        });
    }
    if (auto* list = getCom<host::UIList>("nodeChoose/nodeWindow/list")) {
        list->setProxy(weak_from_this(), "onItemShow", [this](host::UIListItem& item, const std::any& data) {
            if (item.go) confidanteView::nameRow(*item.go, item.index);
            const auto* sid = std::any_cast<std::int32_t>(&data);
            const p_wife* w = sid ? confidanteData->getWifeDataById(*sid) : nullptr;
            engine::GameObject* go = item.go.get();
            // Covers a failed cast, a sid without a record and a missing row object.
            if (!w || !go) return;
            const config::Row* row = t_confidante[w->sid];
            // The sprite name changes only once the atlas sprite has loaded; otherwise the image
            // keeps what it had.
            if (auto* head = getCom<engine::Image>("imgHead", go); head && row)
                if (loadSprite("atlas_hongyanHead", row->getText("headIcon")))
                    head->sprite = std::string(row->getText("headIcon"));
            setText(*this, "txtName", confidanteView::nameOf(w->sid), go);
            setText(*this, "txtIntimacy", lang(6012) + ": " + std::to_string(w->intimacy), go);
            setText(*this, "txtCharm", lang(6013) + ": " + std::to_string(w->charm), go);
            setText(*this, "btnPut/txt", lang(14934), go);
            // The handler takes the sid by value and so does not depend on the record behind w
            // when it is tapped.
            addClick(go->find("btnPut"), [this, sid = w->sid](engine::GameObject&) { openConfirm(sid); });
        });
    }
    drawMain();
    startTick(&UIHuanYiFang::update);
}

// Rebuilds everything that depends on the number of seats or who sits in them. It runs on opening
// and after each successful put-in, recall or purchase.
void UIHuanYiFang::drawMain() {
    LiuFangWifeData& data = confidanteData->getLiuFangWifeData();
    setText(*this, "txtSeats", lang(14932, confidanteData->getLiuFangWifeNum(), data.wifes.size()));
    // Matches the upper bound of seatPrice: with five prices the button shows up to five seats and
    // hides at six.
    setShown(*this, "btnBuy", data.wifes.size() <= seatPrices().size());
    if (auto* list = getCom<host::UIList>(kSeats)) {
        list->clear();
        // The smaller of the stated size and the records present, with a negative size taken as 0,
        // so each position listed has a record behind it.
        const std::size_t n =
            std::min<std::size_t>(static_cast<std::size_t>(std::max(0, data.size)), data.wifes.size());
        for (std::size_t p = 1; p <= n; ++p) list->addItem(p);
    }
    // One falling-leaves copy for the first seat and one for every four more.
    if (engine::GameObject* leaves = getObj("nodeLeaves")) {
        engine::GameObject* templ = leaves->findChild("effLeaves");
        // Removes the copies of the last draw, relying on their names being numbered from 0
        // without a gap. Destruction must be immediate, or the old names would still be found when
        // the new copies take them. The template has no number in its name and stays.
        for (std::size_t k = 0;; ++k) {
            engine::GameObject* old = leaves->findChild("effLeaves" + std::to_string(k));
            if (!old) break;
            engine::destroyImmediate(*old);
        }
        const int size = std::max(1, data.size);
        // Integer division rounding up: size 1 gives 1 + 3 / 4 = 1, sizes 2 to 5 give 2, and size
        // 6 gives 1 + 8 / 4 = 3.
        const int copies = 1 + (size - 1 + 3) / 4;
        for (int k = 0; templ && k < copies; ++k) {
            auto copy = engine::instantiate(*templ, leaves);
            copy->setName("effLeaves" + std::to_string(k));
            copy->setActive(true);
        }
    }
}

// Draws a row in full, while refreshSeat touches only the parts that change with time.
void UIHuanYiFang::onSeatShow(host::UIListItem& item, std::size_t position) {
    engine::GameObject* go = item.go.get();
    LiuFangWifeData& data = confidanteData->getLiuFangWifeData();
    if (!go || position < 1 || position > data.wifes.size()) return;
    p_liufangwife_wife& seat = data.wifes[position - 1];
    // Makes a bubble due at the next tick, since any running clock is past 0. This needs the
    // reference above; a copy would lose the write.
    seat.timeDialogEnd = 0;
    // A wifeID of 0 marks an empty seat; recall writes that value to free one.
    const bool occupied = seat.wifeID != 0;
    if (auto* image = getCom<engine::Image>("btnSeat", go)) {
        const std::string sprite = occupied ? "huanyifang_btn002" : "huanyifang_btn001";
        if (loadSprite(kAtlas, sprite)) image->sprite = sprite;
    }
    setShown(*this, "imgPortrait", occupied, go);
    setShown(*this, "txtTime", occupied, go);
    setShown(*this, "imgBubble", occupied, go);
    if (occupied) {
        confidanteView::setLargeImage(*this, "imgPortrait", confidanteView::lookOf(seat.wifeID).bsxImg, go);
        setText(*this, "imgBubble/txtBubble", randomBubble(), go);
        setText(*this, "txtTime", countdownText(seat.time), go);
    }
    // Passes the position and not the record, so the tap reads whatever the seat holds at that
    // moment.
    addClick(go->find("btnSeat"), [this, position](engine::GameObject&) { onSeatClicked(position); });
}

void UIHuanYiFang::update() {
    const double dt = RealDetalTime.get();
    if (successIgnoreLeft_ > 0) successIgnoreLeft_ -= dt;
    LiuFangWifeData& data = confidanteData->getLiuFangWifeData();
    // Times are lowered in the shared records, including seats whose row is not drawn. They are
    // not stopped at 0; countdownText and recall both treat negative values as finished.
    for (p_liufangwife_wife& seat : data.wifes) seat.time -= dt;
    auto* list = getCom<host::UIList>(kSeats);
    if (!list) return;
    list->loopItems([&](host::UIListItem& item, const std::any& d) {
        const auto* p = std::any_cast<std::size_t>(&d);
        if (p && item.go) refreshSeat(*item.go, *p, dt);
    });
}

void UIHuanYiFang::refreshSeat(engine::GameObject& row, std::size_t position, double dt) {
    LiuFangWifeData& data = confidanteData->getLiuFangWifeData();
    if (position < 1 || position > data.wifes.size()) return;
    p_liufangwife_wife& seat = data.wifes[position - 1];
    if (seat.wifeID == 0) return;
    const double now = engine::frameClock->realtimeSinceStartup();
    // timeDialogEnd is the moment the next bubble is due, on the same realtime clock as now.
    if (now > seat.timeDialogEnd) {
        const bool first = !seat.hadBubble;
        std::uniform_real_distribution<double> extra(0, 3);
        // The first bubble is followed after 5 to 8 seconds, later ones after 3 to 6. The
        // animation below lasts 0.1 + 0.1 + 1 + 1 = 2.2 seconds, or 4.2 with the first one's
        // delay, so it ends before the shortest wait does.
        seat.timeDialogEnd = now + (first ? 5.0 : 3.0) + extra(gameDataManager->random);
        seat.hadBubble = true;
        if (engine::GameObject* bubble = row.find("imgBubble")) {
            setText(*this, "imgBubble/txtBubble", randomBubble(), &row);
            // Undoes the previous run, which ends with the bubble faded to alpha 0; without the
            // reset, later bubbles would play unseen.
            bubble->setScale({0, 0, 1});
            if (auto* image = bubble->getComponent<engine::Image>()) image->color.a = 1;
            engine::tweens->sequence()
                .delay(first ? 2.0 : 0.0)
                .scale(*bubble, {1.2f, 1.2f, 1}, 0.1)
                .scale(*bubble, {1, 1, 1}, 0.1)
                .delay(1.0)
                .fade(*bubble, 0, 1.0)
                .play();
        }
    }
    setText(*this, "txtTime", countdownText(seat.time - dt), &row);
}

// Remembers the seat for putIn, which runs two panels later, and picks the path by whether the
// seat is empty.
void UIHuanYiFang::onSeatClicked(std::size_t position) {
    LiuFangWifeData& data = confidanteData->getLiuFangWifeData();
    if (position < 1 || position > data.wifes.size()) return;
    seat_ = position;
    if (data.wifes[position - 1].wifeID == 0) {
        openChoose();
        return;
    }
    recall(position);
}

void UIHuanYiFang::openChoose() {
    setShown(*this, kChoose, true);
    const std::vector<p_wife*> athome = confidanteData->getDontLiuFangWifeList();
    setText(*this, "nodeChoose/nodeWindow/txtCount", lang(14933, athome.size()));
    if (auto* list = getCom<host::UIList>("nodeChoose/nodeWindow/list")) {
        list->clear();
        // The list holds sids, and each row looks its record up again when drawn, so the pointers
        // are used only within this call.
        for (const p_wife* w : athome) list->addItem(w->sid);
    }
    if (engine::GameObject* window = getObj("nodeChoose/nodeWindow")) scaleNode(true, *window);
}

void UIHuanYiFang::openConfirm(std::int32_t sid) {
    // putIn reads this when the player confirms. The choose panel stays shown, so cancelling
    // returns to it.
    chosen_ = sid;
    setShown(*this, kConfirm, true);
    const config::Row* row = t_confidante[sid];
    if (auto* head = getCom<engine::Image>("nodeConfirm/nodeWindow/imgHead"); head && row)
        if (loadSprite("atlas_hongyanHead", row->getText("headIcon")))
            head->sprite = std::string(row->getText("headIcon"));
    setText(*this, "nodeConfirm/nodeWindow/txtName", confidanteView::nameOf(sid));
    if (engine::GameObject* window = getObj("nodeConfirm/nodeWindow")) scaleNode(true, *window);
}

void UIHuanYiFang::putIn() {
    // Copied because another tap could change seat_ or chosen_ before the reply arrives; the reply
    // must apply to the pair that was sent.
    const std::size_t position = seat_;
    const std::int32_t sid = chosen_;
    std::weak_ptr<UIBase> weak = weak_from_this();
    gameTools::sendMsg(cs_LiufangWife_PutIn, std::tuple{3, static_cast<std::int32_t>(position), sid},
                       [weak, position, sid](const MsgData&) {
                           // The seat is filled locally with the full configured time. If the
                           // store refuses, her flag stays unset and no success panel appears.
                           if (!confidanteData->setLiuFangWifeDataByPostion(position, sid, exileSeconds()))
                               return;
                           if (p_wife* w = confidanteData->getWifeDataById(sid)) w->isliufang = true;
                           auto self = std::static_pointer_cast<UIHuanYiFang>(weak.lock());
                           if (!self || !self->isOpen()) return;
                           setShown(*self, kSuccess, true);
                           setText(*self, "nodeSuccess/txtSuccess",
                                   lang(14935, confidanteView::nameOf(sid), "100"));
                           if (engine::GameObject* panel = self->getObj(kSuccess)) {
                               // Starts transparent so that the fade to 1 is visible.
                               if (auto* group = panel->getComponent<engine::CanvasGroup>()) group->alpha = 0;
                               engine::tweens->fade(*panel, 1, kSuccessFade);
                           }
                           // Equal to the fade's length, so the mask takes taps again once the
                           // panel is fully shown.
                           self->successIgnoreLeft_ = kSuccessFade;
                           self->drawMain();
                       });
}

void UIHuanYiFang::recall(std::size_t position) {
    // The position is not checked here; onSeatClicked has done so. The seat is copied because the
    // records can change while the prompt is open.
    const p_liufangwife_wife seat = confidanteData->getLiuFangWifeData().wifes[position - 1];
    const std::int32_t sid = seat.wifeID;
    std::weak_ptr<UIBase> weak = weak_from_this();
    // Captures values and a weak pointer only, so it can run at once or later from the prompt,
    // even if the window has gone by then.
    auto send = [weak, position, sid] {
        gameTools::sendMsg(cs_LiufangWife_PutOut, std::tuple{4, sid}, [weak, position, sid](const MsgData&) {
            if (p_wife* w = confidanteData->getWifeDataById(sid)) w->isliufang = false;
            alert(lang(14937, confidanteView::nameOf(sid)));
            // Sid 0 with time 0 empties the seat. Like her flag, this is written whether or not
            // the window is open; only drawMain depends on it.
            confidanteData->setLiuFangWifeDataByPostion(position, 0, 0);
            if (auto self = std::static_pointer_cast<UIHuanYiFang>(weak.lock()); self && self->isOpen())
                self->drawMain();
        });
    };
    if (seat.time <= 0) {
        send();
        return;
    }
    // Fixed at the tap: 100000 seconds left gives a base of 20, and it does not fall while the
    // prompt stays open. The amount serves the prompt only, as the message carries no price.
    const std::int64_t base = recallGold(seat.time);
    activityParameter::withPrice(activityParameter::kLaundryHouse, base, [send](std::int64_t gold) {
        // The prompt shows gold, what the recall costs, with the player's gold as its count.
        uiPopupUse::show(kGoldItem, gameDataManager->getGold(), lang(14936, gold), send);
    });
}

// The purchase runs in a chain: base price by seat count, price after the activity, prompt, gold
// check, then the message. Each later step holds only values and a weak pointer.
void UIHuanYiFang::onBuy() {
    const std::size_t seats = confidanteData->getLiuFangWifeData().wifes.size();
    const std::optional<std::int64_t> base = seatPrice(seats);
    if (!base) {
        gameTools::logError("UIHuanYiFang: no seat price for " + std::to_string(seats) +
                            " seats; nothing to buy");
        return;
    }
    std::weak_ptr<UIBase> weak = weak_from_this();
    const std::int64_t price0 = *base;
    activityParameter::withPrice(activityParameter::kLaundryHouse, price0, [weak](std::int64_t price) {
        // Global 18 is used as a format string that wraps the price and its unit.
        const std::string colour(dataConfigMgr::getGlobalConfigData(18));
        const std::string text = lang(30451, stringFormat(colour, std::to_string(price) + lang(7220)));
        uiPopupUse::show(kGoldItem, gameDataManager->getGold(), text, [weak, price] {
            // Gold is read again on confirming, since it can change while the prompt is open.
            // Having exactly the price is enough.
            if (gameDataManager->getGold() < price) {
                alert(lang(30050));
                return;
            }
            gameTools::sendMsg(cs_LiufangWife_AddSize, std::tuple{2}, [weak](const MsgData&) {
                // Must come before drawMain, which takes the seat count and the buy button's state
                // from this data.
                confidanteData->addLieFangWifeSeat();
                alert(lang(14825));
                if (auto self = std::static_pointer_cast<UIHuanYiFang>(weak.lock()); self && self->isOpen())
                    self->drawMain();
            });
        });
    });
}

}  // namespace game
