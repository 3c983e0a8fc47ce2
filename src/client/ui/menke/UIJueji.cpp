/*
 * Shows one retainer's stunt slots and lets the player unlock slots, learn stunts from books, and
 * raise a stunt's level or stars. openFor fetches the records and opens the window; start copies
 * them into data, which the drawing then follows. Each action checks its conditions locally, sends
 * a request, and on the reply patches data and redraws the parts concerned instead of fetching the
 * list again. Three ids link the steps, with 0 for none: the highlighted slot, the picked book and
 * the empty slot for the next stunt. Replies to these actions hold the window weakly and change
 * nothing once it is closed.
 */
#include "client/ui/menke/UIJueji.h"

#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/tables.h"
#include "client/framework/uiManager.h"
#include "client/gameData/itemData.h"
#include "client/gameData/menke/stuntTables.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/menke/menkePanels.h"
#include "client/ui/menke/menkeWindowArgs.h"
#include "client/ui/popup/uiPopupUse.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/host/UIList.h"

#include <algorithm>
#include <array>
#include <string>

namespace game {

using mainCityWidgets::setShown;
using mainCityWidgets::setText;

GAME_REGISTER_UI(UIJueji, .resName = "uiJueji", .scale = "nodeWindow");

namespace {

// These panels sit beside the main nodeWindow, and each has a nodeWindow of its own, so paths
// inside them start with the panel name.
constexpr const char* kLevelPanel = "nodeLevelPanel";
constexpr const char* kStarPanel = "nodeStarPanel";
constexpr const char* kBookList = "nodeBookList";
// Both label arrays follow the attribute numbers 1 to 4 of stunt::levelBonus, shifted to index k -
// 1. Reordering one would put bonuses under the wrong attribute.
constexpr std::array<const char*, 4> kBonusFormats{"门客武力属性：", "门客智力属性：", "门客魅力属性：",
                                                   "门客政治属性："};
constexpr std::array<const char*, 4> kEffectLabels{"武力+", "智力+", "魅力+", "政治+"};

using menkePanels::itemIcon;
using menkePanels::itemName;

// Gives an empty sprite name when the stunt has no icon item.
std::string stuntIcon(std::int64_t stuntSid) {
    const std::optional<std::int64_t> item = stunt::iconItem(stuntSid);
    return item ? itemIcon(*item) : std::string();
}

// The stunt a book teaches: the `value` text of its item row; 0 when it names none.
std::int64_t bookStunt(std::int64_t bookSid) {
    const config::Row* row = t_item[bookSid];
    if (!row) return 0;
    // Exactly one parsed number counts as a stunt id. Several values, or one that does not parse,
    // give 0, which the window treats as no stunt.
    const auto v = splitToInt(row->getText("value"));
    return v.size() == 1 && v[0] ? *v[0] : 0;
}

}  // namespace

// Seats count from 1: seat 3 with child "imgLock" gives nodeWindow/nodeSlots/slot3/imgLock, and a
// null child gives the slot node itself.
std::string UIJueji::slotPath(int seat, const char* child) const {
    std::string p = "nodeWindow/nodeSlots/slot" + std::to_string(seat);
    if (child) p += std::string("/") + child;
    return p;
}

// Adds up each attribute over the held stunts, skipping empty seats and absent bonuses. The sums
// stay in hundredths of a percent: 150 and 100 for attribute 1 give 250 at index 0, which
// bindMenkeShuxing divides to 2.5.
std::vector<double> UIJueji::bonusSums(const std::vector<p_stunt>& slots) {
    std::vector<double> sums(4, 0.0);
    for (const p_stunt& r : slots) {
        if (r.stuntsid == 0) continue;
        for (int k = 1; k <= 4; ++k)
            if (const auto v = stunt::levelBonus(r.stuntsid, r.level, k))
                sums[static_cast<std::size_t>(k - 1)] += *v;
    }
    return sums;
}

// The window opens from the reply, so it has its records from the first draw. A reply of another
// type opens nothing.
void UIJueji::openFor(std::int32_t sid) {
    gameTools::sendMsg(cs_Stunt_GET_INFO(1, sid), [sid](const MsgData& d) {
        if (const auto* r = msgAs<sc_Stunt_GET_INFO>(d))
            uiMgr->openUIWith("UIJueji", true, JuejiArgs{r->stuntList, sid});
    });
}

void UIJueji::start(const OpenArgs& args) {
    data.clear();
    menkeid = 0;
    if (!args.empty()) {
        // Two argument forms are accepted: JuejiArgs, or the raw info reply followed by the
        // retainer id. The pointer form of any_cast yields null on a mismatch instead of throwing,
        // but it needs the exact type, so the id must be passed as std::int32_t.
        if (const auto* a = std::any_cast<JuejiArgs>(&args[0])) {
            data = a->data;
            menkeid = a->menkeid;
        } else if (const auto* r = std::any_cast<sc_Stunt_GET_INFO>(&args[0])) {
            data = r->stuntList;
            if (const auto* s = args.size() > 1 ? std::any_cast<std::int32_t>(&args[1]) : nullptr)
                menkeid = *s;
        }
    }
    if (menkeid == 0) gameTools::logError("UIJueji opened without a retainer");
    setText(*this, "nodeWindow/txtTitle", "绝技");
    // The panels start hidden, as their open handlers show them later. Capturing the panel pointer
    // by value is enough, since it points to a string literal.
    for (const char* panel : {kLevelPanel, kStarPanel, kBookList}) {
        setShown(*this, panel, false);
        addClickByPath(std::string(panel) + "/nodeWindow/btnClose",
                       [this, panel](engine::GameObject&) { setShown(*this, panel, false); });
    }
    setShown(*this, "nodeWindow/btnRankUp", false);
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    addClickByPath("nodeWindow/btnRule",
                   [](engine::GameObject&) { uiMgr->openUIWith("UIMenkeTips", true, lang(40076)); });
    addClickByPath("nodeWindow/btnAdd", &UIJueji::onClickAdd);
    addClickByPath("nodeWindow/btnLearn", &UIJueji::onClickXuexi);
    addClickByPath("nodeWindow/btnLevelUp", &UIJueji::onClickShengJi);
    addClickByPath("nodeWindow/btnStarUp", &UIJueji::onClickShengXing);
    addClickByPath("nodeBookList/nodeWindow/btnConfirm", [this](engine::GameObject&) {
        // Confirming without a pick just closes the list. The pick itself was stored when the book
        // was tapped; here it is shown on the add button.
        if (selectJuejiId != 0) {
            setShown(*this, "nodeWindow/btnAdd/imgBook", true);
            if (auto* i = getCom<engine::Image>("nodeWindow/btnAdd/imgBook"))
                i->sprite = itemIcon(selectJuejiId);
        }
        setShown(*this, kBookList, false);
    });
    // Cleared before drawing, to match the slots, whose highlight frames InitCaowei hides.
    caoweiSelectId = 0;
    selectJuejiId = 0;
    InitCaowei();
    bindMenkeShuxing();
    refreshZhufulinNum();
}

void UIJueji::onClear() {
    data.clear();
}

// Rebuilds all slots from data, which holds one record per unlocked seat; stuntsid 0 marks a seat
// that is open but empty. With seats 1 to 3 open and seat 2 empty, jiesuoNumber is 3, kongCaoweiId
// is 2 and the locks from seat 4 on are shown.
void UIJueji::InitCaowei() {
    jiesuoNumber = static_cast<int>(data.size());
    // The search below takes the first empty record, so this sort makes it the lowest empty seat.
    std::stable_sort(data.begin(), data.end(),
                     [](const p_stunt& a, const p_stunt& b) { return a.seat < b.seat; });
    kongCaoweiId = 0;
    for (const p_stunt& r : data)
        if (r.stuntsid == 0) {
            kongCaoweiId = r.seat;
            break;
        }
    // Every slot is first reset to its bare look, because seats without a record are not touched
    // by drawSlot afterwards.
    for (int seat = 1; seat <= kSlots; ++seat) {
        setText(*this, slotPath(seat, "txtName"), "初级槽位");
        for (int s = 1; s <= 5; ++s)
            setShown(*this, slotPath(seat, ("nodeStars/star" + std::to_string(s)).c_str()), false);
        setShown(*this, slotPath(seat, "txtLevel"), false);
        setShown(*this, slotPath(seat, "imgSelect"), false);
        setShown(*this, slotPath(seat, "imgIcon"), false);
        setShown(*this, slotPath(seat, "imgLock"), seat > jiesuoNumber);
        // Old lock taps are dropped on all seats; bindNextSuoFun then gives a tap to the next seat
        // alone.
        removeClick(getObj(slotPath(seat, "imgLock")));
        addClickByPath(slotPath(seat, "imgIcon"), [this, seat](engine::GameObject&) {
            // The old frame goes off before the new one comes on, so tapping the selected slot
            // again leaves it highlighted.
            if (caoweiSelectId != 0) setShown(*this, slotPath(caoweiSelectId, "imgSelect"), false);
            setShown(*this, slotPath(seat, "imgSelect"), true);
            caoweiSelectId = seat;
        });
    }
    for (const p_stunt& r : data) drawSlot(r);
    bindNextSuoFun();
}

// Redraws one slot from its record. Having a record means the seat is unlocked, so the lock always
// goes; icon and level show only for a held stunt. A seat outside 1 to kSlots has no node and is
// ignored.
void UIJueji::drawSlot(const p_stunt& r) {
    if (r.seat < 1 || r.seat > kSlots) return;
    setShown(*this, slotPath(r.seat, "imgLock"), false);
    const bool held = r.stuntsid != 0;
    setShown(*this, slotPath(r.seat, "imgIcon"), held);
    setShown(*this, slotPath(r.seat, "txtLevel"), held);
    if (held) {
        if (auto* i = getCom<engine::Image>(slotPath(r.seat, "imgIcon"))) i->sprite = stuntIcon(r.stuntsid);
        setText(*this, slotPath(r.seat, "txtLevel"), "lv:" + std::to_string(r.level));
    }
    // Lights stars up to the count: star 3 shows the first three and hides the other two, so a
    // redraw also clears old ones.
    for (int s = 1; s <= 5; ++s)
        setShown(*this, slotPath(r.seat, ("nodeStars/star" + std::to_string(s)).c_str()), s <= r.star);
}

// Seats are unlocked strictly in order. With three open, only the lock of seat 4 reacts; after a
// successful unlock this runs again for seat 5, until kSlots is reached.
void UIJueji::bindNextSuoFun() {
    if (jiesuoNumber >= kSlots) return;
    const int n = jiesuoNumber + 1;
    addClickByPath(slotPath(n, "imgLock"), [this, n](engine::GameObject&) {
        const std::optional<stunt::ItemCost> cost = stunt::seatCost(n);
        // A seat without a configured cost cannot be unlocked, and the tap does nothing.
        if (!cost) return;
        const std::string text = "确定消耗<color=#85CD69>" + itemName(cost->sid) + "x" +
                                 std::to_string(cost->count) + "</color>解锁该槽位？";
        // The confirmation can come after this window has closed, so the callback holds a weak
        // reference and checks isOpen before using it.
        uiPopupUse::show(cost->sid, cost->count, text, [w = weak_from_this(), n] {
            auto self = std::static_pointer_cast<UIJueji>(w.lock());
            if (!self || !self->isOpen()) return;
            const std::int64_t clock = engine::frameClock->wallClockSeconds();
            // Ignores a repeated confirmation. The clock counts whole seconds, so the half second
            // works as a same-second test: after a click at 100, another at 100 is refused (100 <=
            // 100.5) and one at 101 passes.
            if (self->isclick && static_cast<double>(clock) <= static_cast<double>(*self->isclick) + 0.5)
                return;
            self->isclick = clock;
            gameTools::sendMsg(cs_Stunt_OPEN_SEAT(2, self->menkeid, n), [w, n](const MsgData& d) {
                auto s = std::static_pointer_cast<UIJueji>(w.lock());
                if (!msgAs<sc_Stunt_OPEN_SEAT>(d) || !s || !s->isOpen()) return;
                setShown(*s, s->slotPath(n, "imgLock"), false);
                s->removeClick(s->getObj(s->slotPath(n, "imgLock")));
                // Must be set before bindNextSuoFun below, which derives the next seat from it.
                s->jiesuoNumber = n;
                p_stunt opened;
                opened.seat = n;
                // The new seat is the highest so far, so appending keeps data in seat order.
                s->data.push_back(opened);
                // An empty seat found earlier stays the target for learning; the new one is used
                // only when there was none.
                if (s->kongCaoweiId == 0) s->kongCaoweiId = n;
                s->bindNextSuoFun();
                s->refreshZhufulinNum();
            });
        });
    });
}

void UIJueji::bindMenkeShuxing() {
    const std::vector<double> sums = bonusSums(data);
    for (std::size_t k = 0; k < 4; ++k)
        setText(*this, "nodeWindow/txtAttr" + std::to_string(k + 1),
                std::string(kBonusFormats[k]) + toJoinText(sums[k] / 100) + "% ");
}

void UIJueji::refreshZhufulinNum() {
    setText(*this, "nodeWindow/txtZhufu", "拥有祝福令：" + std::to_string(itemData->getCount(kToken)));
}

void UIJueji::onClickAdd(engine::GameObject&) {
    InitCangku();
    setShown(*this, kBookList, true);
}

// Rebuilds the book list from the current item counts each time it opens, so used-up books drop
// out. Book ids without an item row are skipped.
void UIJueji::InitCangku() {
    auto* list = getCom<host::UIList>("nodeBookList/nodeWindow/list");
    if (!list) return;
    list->clear();
    for (std::int32_t sid = kFirstBook; sid <= kLastBook; ++sid) {
        if (!t_item[sid] || itemData->getCount(sid) == 0) continue;
        host::UIListItem* item = list->addItem(sid);
        engine::GameObject* go = item ? item->go.get() : nullptr;
        if (!go) continue;
        if (auto* i = getCom<engine::Image>("imgIcon", go)) i->sprite = itemIcon(sid);
        if (auto* t = getCom<engine::Text>("txtCount", go)) t->text = std::to_string(itemData->getCount(sid));
        // Restores the frame on the book picked earlier, as the cells are new.
        if (engine::GameObject* frame = go->find("imgSelect")) frame->setActive(sid == selectJuejiId);
        addClick(go->find("imgIcon"), [this, sid](engine::GameObject&) {
            auto* l = getCom<host::UIList>("nodeBookList/nodeWindow/list");
            if (l)
                l->loopItems([&](host::UIListItem& cell, const std::any& d) {
                    // The cell data is the sid given to addItem and must stay std::int32_t; with
                    // another type the cast gives null and no frame would light up.
                    const auto* s = std::any_cast<std::int32_t>(&d);
                    if (engine::GameObject* frame = cell.go ? cell.go->find("imgSelect") : nullptr)
                        frame->setActive(s && *s == sid);
                });
            selectJuejiId = sid;
        });
    }
}

// Checks the pick, then duplicates, then a free seat, and sends only when all pass. Nothing in
// data changes until the reply.
void UIJueji::onClickXuexi(engine::GameObject&) {
    if (selectJuejiId == 0) return alert("请先选择要学习的绝技！");
    const std::int64_t teaches = bookStunt(selectJuejiId);
    // Empty seats are excluded explicitly; otherwise a book that names no stunt (0) would match
    // them and be reported as already learned.
    if (std::any_of(data.begin(), data.end(),
                    [&](const p_stunt& r) { return r.stuntsid != 0 && r.stuntsid == teaches; }))
        return alert("您已经学会该绝技，请选择其他绝技学习");
    if (kongCaoweiId == 0)
        return alert(data.size() >= kSlots ? "槽位已经全部用完，无法继续！" : "绝技槽位不足，请先解锁槽位");
    const bool useItem = [&] {
        auto* t = getCom<engine::Toggle>("nodeWindow/toggleZhufu");
        return t && t->isOn();
    }();
    gameTools::sendMsg(cs_Stunt_LEARN(3, menkeid, kongCaoweiId, selectJuejiId, useItem),
                       [w = weak_from_this()](const MsgData& d) {
                           const auto* r = msgAs<sc_Stunt_LEARN>(d);
                           auto self = std::static_pointer_cast<UIJueji>(w.lock());
                           if (r && self && self->isOpen()) self->learnSuccess(r->ratioSucc);
                       });
}

// The request succeeding does not mean the stunt was learned: ratioSucc carries the outcome of the
// chance. A failure leaves the slots and the picked book id as they were.
void UIJueji::learnSuccess(bool ratioSucc) {
    if (!ratioSucc) {
        auto* t = getCom<engine::Toggle>("nodeWindow/toggleZhufu");
        if (t && t->isOn()) {
            alert("学习失败,已使用祝福令，技能书未消失.");
        } else {
            alert("学习失败,技能书消失.");
            if (itemData->getCount(selectJuejiId) <= 0) setShown(*this, "nodeWindow/btnAdd/imgBook", false);
        }
        refreshZhufulinNum();
        return;
    }
    alert("学习成功");
    setShown(*this, "nodeWindow/btnAdd/imgBook", false);
    // Read before selectJuejiId is cleared below, since the stunt is derived from the picked book.
    const std::int64_t teaches = bookStunt(selectJuejiId);
    for (p_stunt& r : data)
        if (r.seat == kongCaoweiId) {
            r.stuntsid = static_cast<std::int32_t>(teaches);
            // The record is filled in locally with the starting values, level 1 and no stars, so
            // that the slot and the bonus sums can be redrawn at once.
            r.level = 1;
            r.star = 0;
            drawSlot(r);
        }
    const int next = kongCaoweiId + 1;
    kongCaoweiId =
        std::any_of(data.begin(), data.end(), [next](const p_stunt& r) { return r.seat == next; }) ? next : 0;
    selectJuejiId = 0;
    bindMenkeShuxing();
    refreshZhufulinNum();
}

// Returns a pointer into data, or null when no slot is selected, as 0 matches no seat. Unlocking a
// seat appends to data and can move the records, so do not keep the pointer across callbacks.
p_stunt* UIJueji::selected() {
    for (p_stunt& r : data)
        if (r.seat == caoweiSelectId) return &r;
    return nullptr;
}

namespace {

// One side of a level or star panel: icon, level, lit stars and (level panel) effect lines.
void drawSide(UIBase& w, const std::string& side, const p_stunt& r, int level, int stars, bool effects) {
    // Level and stars are passed separately from the record, so the right side can preview the
    // next step with the same stunt.
    if (auto* i = w.getCom<engine::Image>(side + "/imgIcon")) i->sprite = stuntIcon(r.stuntsid);
    setText(w, side + "/txtLevel", "lv:" + std::to_string(level));
    for (int s = 1; s <= 5; ++s) setShown(w, side + "/nodeStars/star" + std::to_string(s), s <= stars);
    if (!effects) return;
    setShown(w, side + "/txtEffect1", false);
    setShown(w, side + "/txtEffect2", false);
    int line = 1;
    for (int k = 1; k <= 4 && line <= 2; ++k) {
        const std::optional<double> v = stunt::levelBonus(r.stuntsid, level, k);
        if (!v || *v == 0) continue;
        const std::string path = side + "/txtEffect" + std::to_string(line++);
        setShown(w, path, true);
        setText(w, path,
                std::string(kEffectLabels[static_cast<std::size_t>(k - 1)]) + toJoinText(*v / 100) + "%");
    }
}

std::string costLine(const char* label, const stunt::ItemCost& cost, std::int64_t owned) {
    // Owning exactly the needed count is enough. Owning 3 of 5 shows 3/5 in red; 5 of 5 turns
    // green.
    const bool enough = cost.count <= owned;
    return std::string(label) + itemName(cost.sid) + (enough ? "<color=#49CA82>（" : "<color=#CB0000>（") +
           std::to_string(owned) + "/" + std::to_string(cost.count) + "）</color>";
}

}  // namespace

void UIJueji::onClickShengJi(engine::GameObject&) {
    openLevelPanel();
}

// Entry for both the button and the redraw after a level-up. The checks guarantee a held stunt,
// which drawLevelPanel relies on; the level limit is 30 overall and lower while the star count
// caps it.
void UIJueji::openLevelPanel() {
    const p_stunt* r = selected();
    if (!r || r->stuntsid == 0) return alert("没有选择升级的绝技");
    if (r->level >= 30) return alert("已满级！");
    if (r->level >= stunt::levelCap(r->star)) return alert("星级不足！");
    drawLevelPanel();
    setShown(*this, kLevelPanel, true);
}

void UIJueji::drawLevelPanel() {
    // Dereferences without a check, so a slot must be selected. The copy lets the confirm handler
    // outlive changes to data.
    const p_stunt r = *selected();
    const std::string base = std::string(kLevelPanel) + "/nodeWindow";
    drawSide(*this, base + "/nodeLeft", r, r.level, r.star, true);
    drawSide(*this, base + "/nodeRight", r, r.level + 1, r.star, true);
    // Costs are looked up by the current level, so going from 4 to 5 reads level 4. Without a cost
    // entry the line is blank and enough is false, so confirming sends nothing.
    const std::optional<stunt::ItemCost> cost = stunt::levelCost(r.stuntsid, r.level);
    const std::int64_t owned = cost ? itemData->getCount(static_cast<std::int32_t>(cost->sid)) : 0;
    const bool enough = cost && cost->count <= owned;
    setText(*this, base + "/txtCost", cost ? costLine("升级所需：", *cost, owned) : std::string());
    engine::GameObject* confirm = getObj(base + "/btnConfirm");
    // The previous handler holds the record and item count of an earlier draw, so it is removed
    // before the new one is bound.
    removeClick(confirm);
    addClick(confirm, [this, r, enough](engine::GameObject&) {
        if (r.level >= 30) return alert("已满级！");
        if (r.level >= stunt::levelCap(r.star)) return alert("星级不足！");
        if (!enough) return alert("升级所需道具不足！");
        gameTools::sendMsg(cs_Stunt_UP_LEVEL(4, menkeid, r.stuntsid), [w = weak_from_this(),
                                                                       seat = r.seat](const MsgData& d) {
            auto self = std::static_pointer_cast<UIJueji>(w.lock());
            if (!msgAs<sc_Stunt_UP_LEVEL>(d) || !self || !self->isOpen()) return;
            for (p_stunt& s : self->data)
                if (s.seat == seat) {
                    ++s.level;
                    setText(*self, self->slotPath(seat, "txtLevel"), "lv:" + std::to_string(s.level));
                }
            // Bonuses depend on the level, so the totals are summed again.
            self->bindMenkeShuxing();
            alert("升级成功！");
            // Goes through the checks again, and a stunt that can still rise gets its panel drawn
            // with the new level, cost and owned count.
            self->openLevelPanel();
        });
    });
}

void UIJueji::onClickShengXing(engine::GameObject&) {
    openStarPanel();
}

// Works like openLevelPanel, with 5 stars as the limit; its checks likewise protect drawStarPanel
// from an empty selection.
void UIJueji::openStarPanel() {
    const p_stunt* r = selected();
    if (!r || r->stuntsid == 0) return alert("没有选择升星的绝技");
    if (r->star >= 5) return alert("该绝技星级已满！");
    drawStarPanel();
    setShown(*this, kStarPanel, true);
}

void UIJueji::drawStarPanel() {
    const p_stunt r = *selected();
    const std::string base = std::string(kStarPanel) + "/nodeWindow";
    // Effect lines are left out because levelBonus takes no star count: a star changes the level
    // cap, not the bonuses.
    drawSide(*this, base + "/nodeLeft", r, r.level, r.star, false);
    drawSide(*this, base + "/nodeRight", r, r.level, r.star + 1, false);
    const std::optional<stunt::ItemCost> cost = stunt::starCost(r.stuntsid, r.star);
    const std::int64_t owned = cost ? itemData->getCount(static_cast<std::int32_t>(cost->sid)) : 0;
    const bool enough = cost && cost->count <= owned;
    setText(*this, base + "/txtCost", cost ? costLine("升星所需：", *cost, owned) : std::string());
    engine::GameObject* confirm = getObj(base + "/btnConfirm");
    removeClick(confirm);
    addClick(confirm, [this, r, enough](engine::GameObject&) {
        if (r.star >= 5) return alert("该绝技星级已满！");
        if (!enough) return alert("升星所需道具不足！");
        gameTools::sendMsg(cs_Stunt_UP_STAR(5, menkeid, r.stuntsid),
                           [w = weak_from_this(), seat = r.seat](const MsgData& d) {
                               auto self = std::static_pointer_cast<UIJueji>(w.lock());
                               if (!msgAs<sc_Stunt_UP_STAR>(d) || !self || !self->isOpen()) return;
                               for (p_stunt& s : self->data)
                                   if (s.seat == seat) {
                                       ++s.star;
                                       // The slot is redrawn for its new star; the bonus totals
                                       // stay as they are, since the level did not change.
                                       self->drawSlot(s);
                                   }
                               alert("升星成功！");
                               self->openStarPanel();
                           });
    });
}

}  // namespace game
