/*
 * Runs one window from the draw request to the prize list. start builds the wheel and leaves the
 * shuffled prizes in canGetItemIds, and draw sends the chosen row to the server. The reply fills
 * getAwardList, and slotOf looks its first prize up in canGetItemIds, so that vector must stay in
 * the order start drew it. spinTo then sets up the turn, tick carries it out frame by frame, and
 * showPrizeList ends it.
 */
#include "client/ui/recharge/UIFuliChouKa.h"

#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/ui/recharge/rechargeWidgets.h"

#include <algorithm>
#include <cmath>

namespace game {

GAME_REGISTER_UI(UIFuliChouKa, .resName = "uiFuliChouKa", .scale = "nodeWindow");

using namespace rechargeWidgets;

namespace {
constexpr int kSlots = 8;
constexpr const char* kArrow = "nodeWindow/nodeWheel/imgArrow";
constexpr const char* kPrizeList = "nodePrizeList";

// The price labels and the balance test in draw both read the cost here, so the two agree; a
// missing row counts as 0.
std::int64_t costOf(int row) {
    const config::Row* lottery = t_lottery[row];
    return lottery ? lottery->getNumList("cost").intAt(1) : 0;
}
}  // namespace

// Slots lie 45 degrees apart with slot 1 at 0, so tau is the slot's angle, and c plus the result
// is a whole number of circles plus tau. For n = 3 tau is 90: from c = 100 the turn is 2150 and
// ends at 2250, six circles and 90; from c = 10 it is 2240 + 360 = 2600 and ends at 2610, seven
// circles and 90.
double UIFuliChouKa::turnTo(double c, int n) {
    const double tau = 45.0 * (n - 1);
    double s = 2160.0 + tau - c;
    if (c < tau) s += 360.0;
    return s;
}

// At t = 3 the sum is 18 + 9 = 27, so the turn is complete exactly at kSpinSeconds; changing one
// without the other would end the spin short of the slot or leave the arrow waiting on it. The cap
// holds the arrow in place when the last frame runs past 3 seconds.
double UIFuliChouKa::turnDone(double t) {
    return std::min(1.0, (6.0 * t + t * t) / 27.0);
}

std::optional<int> UIFuliChouKa::slotOf(const std::vector<std::pair<std::int64_t, std::int64_t>>& slots,
                                        std::int64_t sid, std::int64_t num) {
    // canGetItemIds may hold more prizes than the wheel has slots, and those past the eighth are
    // not drawn, so they must not match.
    for (std::size_t i = 0; i < slots.size() && i < static_cast<std::size_t>(kSlots); ++i)
        if (slots[i].first == sid && slots[i].second == num) return static_cast<int>(i) + 1;
    return std::nullopt;
}

void UIFuliChouKa::start(const OpenArgs& /*args*/) {
    addClickByPath("nodeWindow/btnRule",
                   [](engine::GameObject&) { uiMgr->openUIWith("UIMenkeTips", true, lang(40153)); });
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    setText(*this, "nodeWindow/txtDesc", "<size=22>每次抽奖都有几率获得物品</size>");
    setText(*this, "nodeWindow/btnOne/txtCost",
            stringFormat("消耗：%s", gameTools::bigNumberConvert_Item(costOf(1))));
    setText(*this, "nodeWindow/btnTen/txtCost",
            stringFormat("消耗：%s", gameTools::bigNumberConvert_Item(costOf(2))));
    setText(*this, "nodeWindow/txtOwnLabel", "当前拥有：");
    writeCount();
    setShown(*this, "nodeWindow/imgSpinMask", false);
    addClickByPath("nodePrizeList/btnClose", [this](engine::GameObject&) { hidePrizeList(); });
    addClickByPath("nodePrizeList/imgBg", [this](engine::GameObject&) { hidePrizeList(); });
    setShown(*this, kPrizeList, false);
    addClickByPath("nodeWindow/btnOne", [this](engine::GameObject&) { draw(1); });
    addClickByPath("nodeWindow/btnTen", [this](engine::GameObject&) { draw(2); });

    // The prizes in threes (the first number unread), in a fresh random order.
    canGetItemIds.clear();
    const std::vector<std::int64_t> numbers = dataConfigMgr::getGlobalInts(327);
    // A leftover of one or two numbers at the end is ignored: with 8 numbers, i takes 0 and 3 and
    // stops at 6.
    for (std::size_t i = 0; i + 2 < numbers.size(); i += 3)
        canGetItemIds.emplace_back(numbers[i + 1], numbers[i + 2]);
    // Shuffled before the slots are filled, so entry n - 1 is what slot n shows and what slotOf
    // answers for.
    std::shuffle(canGetItemIds.begin(), canGetItemIds.end(), gameDataManager->random);
    for (int n = 1; n <= kSlots; ++n) {
        const std::string slot = "nodeWindow/nodeWheel/slot" + std::to_string(n);
        engine::GameObject* place = getObj(slot + "/nodeItem");
        engine::GameObject* effect = getObj(slot + "/nodeEffect");
        if (place) clearChildren(*place);
        if (effect) clearChildren(*effect);
        // Clearing comes before this test, so a slot without a prize ends up empty rather than
        // keeping old items.
        if (static_cast<std::size_t>(n) > canGetItemIds.size() || !place) continue;
        const auto& prize = canGetItemIds[static_cast<std::size_t>(n - 1)];
        loadItemBox(place, prize.first, prize.second);
        if (effect) loadItemQualityEffect(prize.first, effect);
    }
    playMoveEffect = false;
    pause_ = -1;
}

void UIFuliChouKa::onClear() {
    // tick returns at once with the flag off, so a spin under way here never goes on to the prize
    // list.
    playMoveEffect = false;
}

void UIFuliChouKa::writeCount() {
    setText(*this, "nodeWindow/txtOwn", std::to_string(itemData->getCount(kDrawItem)));
}

engine::GameObject* UIFuliChouKa::arrow() {
    return getObj(kArrow);
}

void UIFuliChouKa::draw(int lotteryRow) {
    // A draw during a spin would replace getAwardList and restart the turn, so clicks are ignored
    // until tick clears the flag.
    if (playMoveEffect) return;
    const std::int64_t cost = costOf(lotteryRow);
    if (itemData->getCount(kDrawItem) < cost) {
        const config::Row* item = t_item[kDrawItem];
        alert(stringFormat("%s不足", item ? lang(item->getInt("nameid")) : std::to_string(kDrawItem)));
        return;
    }
    // Off while the request is out; the callback turns it on again before any early return, so a
    // window closed in the meantime does not leave it off.
    gameDef->IsPlayItemGetEffect = false;
    gameTools::sendMsg(cs_turntable(lotteryRow, static_cast<std::int32_t>(cost)), [w = weak_from_this()](
                                                                                      const MsgData& data) {
        gameDef->IsPlayItemGetEffect = true;
        auto self = std::static_pointer_cast<UIFuliChouKa>(w.lock());
        const auto* reply = msgAs<sc_turntable>(data);
        if (!self || !reply || !self->isOpen()) return;
        self->getAwardList = reply->list;
        self->writeCount();
        if (reply->list.empty()) {
            gameTools::logError("lucky wheel: the draw reply lists no prize");
            return;
        }
        const auto& first = reply->list.front();
        const std::optional<int> slot = slotOf(self->canGetItemIds, first.sid, first.num);
        if (!slot) {
            // A prize off the wheel: nothing to turn to, the prizes are listed at once.
            gameTools::logWarning("lucky wheel: prize " + std::to_string(first.sid) + " is on no slot");
            self->showPrizeList();
            return;
        }
        self->spinTo(*slot);
    });
}

void UIFuliChouKa::spinTo(int slot) {
    engine::GameObject* a = arrow();
    // fmod keeps the sign of the angle, so -90 stays -90 and the next line makes it 270; turnTo
    // needs 0 <= c < 360.
    double c = a ? std::fmod(a->rotation().z, 360.0) : 0.0;
    if (c < 0) c += 360.0;
    from_ = c;
    turn_ = turnTo(c, slot);
    t_ = 0;
    pause_ = -1;
    playMoveEffect = true;
    setShown(*this, "nodeWindow/imgSpinMask", true);
    startTick(&UIFuliChouKa::tick);
}

void UIFuliChouKa::tick() {
    if (!playMoveEffect) return;
    const double dt = engine::frameClock->deltaTime();
    // A negative pause_ marks the turning phase and a positive one the wait after it, which is why
    // spinTo and the end of the wait both put it back to -1.
    if (pause_ < 0) {
        // Tested before the time advances, so the frame that passes 3 seconds still places the
        // arrow on its slot and the pause starts one frame later.
        if (t_ > kSpinSeconds) {
            pause_ = 1.0;
            return;
        }
        t_ += dt;
        if (engine::GameObject* a = arrow()) {
            engine::Vec3 r = a->rotation();
            // Worked out from the start angle each frame, not added to the last one, so rounding
            // does not build up.
            r.z = static_cast<float>(from_ + turn_ * turnDone(t_));
            a->setRotation(r);
        }
        return;
    }
    pause_ -= dt;
    if (pause_ > 0) return;
    pause_ = -1;
    playMoveEffect = false;
    setShown(*this, "nodeWindow/imgSpinMask", false);
    showPrizeList();
}

void UIFuliChouKa::showPrizeList() {
    engine::GameObject* content = getObj("nodePrizeList/nodeItems");
    if (content) {
        clearChildren(*content);
        for (const p_turntable_prize& p : getAwardList) loadItemBox(content, p.sid, p.num);
    }
    setShown(*this, kPrizeList, true);
}

void UIFuliChouKa::hidePrizeList() {
    if (engine::GameObject* content = getObj("nodePrizeList/nodeItems")) clearChildren(*content);
    setShown(*this, kPrizeList, false);
}

}  // namespace game
