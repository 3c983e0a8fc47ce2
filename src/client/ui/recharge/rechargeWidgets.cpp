/*
 * Reads prices and prize rows into plain values and draws them into cells, item places and award
 * boxes. The widget helpers pass over a null base or a path that is not found, so callers can use
 * them on prefabs that lack a node. Data errors do not throw: a bad price or a missing prize row
 * is logged and comes back as no value or an empty list.
 */
#include "client/ui/recharge/rechargeWidgets.h"

#include "client/common/EAwardType.h"
#include "client/common/award/award.h"
#include "client/common/gameTools.h"
#include "client/framework/uiManager.h"
#include "client/message/records/p_award.h"
#include "client/ui/house/UIHouse.h"
#include "client/ui/popup/uiPopupIconAward.h"
#include "client/dataConfig/tables.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Components.h"

#include <cstdlib>

namespace game::rechargeWidgets {

void setTextIn(engine::GameObject* base, std::string_view path, const std::string& text) {
    if (auto* label = componentIn<engine::Text>(base, path)) label->text = text;
}

void setShownIn(engine::GameObject* base, std::string_view path, bool shown) {
    if (engine::GameObject* found = base ? base->find(path) : nullptr) found->setActive(shown);
}

void clearChildren(engine::GameObject& parent) {
    // The loop walks its own copy, because setParent(nullptr) takes the child out of the parent's
    // list. The shared pointers keep each child alive until its destroy call.
    const std::vector<std::shared_ptr<engine::GameObject>> children = parent.children();
    for (const auto& child : children) {
        // Leaves its parent at once, so a redraw in the same frame starts from an empty node.
        child->setParent(nullptr);
        engine::destroy(*child);
    }
}

std::optional<double> priceNumber(const std::string& price) {
    char* end = nullptr;
    const double value = std::strtod(price.c_str(), &end);
    // strtod stops at the first character it cannot read, so the whole text counts as a number
    // only when end reaches its last character: "648x" stops at x and is refused. The empty text
    // needs its own test, as end equals its end at once.
    if (price.empty() || end != price.c_str() + price.size()) {
        gameTools::logError("recharge: price \"" + price + "\" is not a number");
        return std::nullopt;
    }
    return value;
}

std::string yuanText(const std::string& price) {
    const std::optional<double> fen = priceNumber(price);
    // A text that is no number comes back as it stands, so the label still shows something.
    return fen ? toJoinText(*fen / 100.0) : price;
}

std::string langOfText(std::string_view id) {
    const auto pieces = splitToInt(id);
    // Only a text that splits into exactly one readable number is looked up as an id.
    if (pieces.size() == 1 && pieces[0]) return lang(*pieces[0]);
    return std::string(id);
}

std::vector<std::pair<std::int64_t, std::int64_t>> prizeItems(std::int64_t prizeSid) {
    std::vector<std::pair<std::int64_t, std::int64_t>> out;
    if (prizeSid == 0) return out;
    const config::Row* row = t_prize[prizeSid];
    if (!row) {
        gameTools::logError("t_prize has no row " + std::to_string(prizeSid));
        return out;
    }
    const config::GroupList groups = row->getGroups("items");
    // The grouped form wins. Once there are groups the flat form is not read, even if every group
    // is too short to give an item.
    if (!groups.empty()) {
        for (const config::NumList& g : groups)
            if (g.size() >= 2) out.emplace_back(g.intAt(0), g.intAt(1));
        return out;
    }
    const config::NumList flat = row->getNumList("items");
    // Steps through sid and count in pairs: 5, 10, 6, 20, 7 gives {5, 10} and {6, 20}, and the
    // lone 7 is dropped. Testing i + 1 avoids the unsigned wrap that size() - 1 would give on an
    // empty list.
    for (std::size_t i = 0; i + 1 < flat.size(); i += 2) out.emplace_back(flat.intAt(i), flat.intAt(i + 1));
    return out;
}

std::vector<std::pair<std::int64_t, std::int64_t>> prizeItems(std::string_view prizeSidText) {
    const auto pieces = splitToInt(prizeSidText);
    if (pieces.size() != 1 || !pieces[0]) return {};
    return prizeItems(*pieces[0]);
}

void fillItemPlaces(UIBase& window, const std::vector<std::string>& places, std::string_view itemNode,
                    std::string_view effect, const std::vector<std::pair<std::int64_t, std::int64_t>>& items,
                    std::vector<UIBoxPtr>& boxes) {
    // Box i belongs to place i. Callers pass the same vector again so that boxes already drawn are
    // reused.
    boxes.resize(places.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        const std::string place = places[i];
        // The effect goes off first and comes back only after the box is set, so a place without
        // an item, or without its item node, shows none.
        if (!effect.empty()) setShown(window, place + "/" + std::string(effect), false);
        if (i >= items.size()) {
            window.unloadItemBox(boxes[i]);
            boxes[i].reset();
            continue;
        }
        engine::GameObject* parent = node(window, place + "/" + std::string(itemNode));
        if (!parent) continue;
        // A box whose object has been destroyed cannot be refreshed, so a new one is loaded in its
        // slot.
        if (boxes[i] && boxes[i]->go.alive())
            window.refreshItemBox(boxes[i], items[i].first, items[i].second);
        else
            boxes[i] = window.loadItemBox(parent, items[i].first, items[i].second);
        if (!effect.empty()) setShown(window, place + "/" + std::string(effect), true);
    }
}

void showBoxEffect(const UIBoxPtr& box, bool shown) {
    engine::GameObject* go = box ? box->go.get() : nullptr;
    if (!go) return;
    engine::GameObject* fx = go->find(kBoxEffect);
    // Hiding a frame that was never made needs no node. Later calls find the first one by its
    // name, so a box gets no second frame.
    if (!fx) {
        if (!shown) return;
        fx = engine::GameObject::create(kBoxEffect, go).get();
        fx->addComponent<engine::CanvasGroup>();
    }
    fx->setActive(shown);
}

std::string vipRowName(std::int64_t level) {
    return stringFormat("<gradient=#f7f5c2,#e2bb7e><outline=2,1,#44150F>VIP%s奖励</outline></gradient>",
                        level);
}

void drawVipGiftCell(UIBase& window, engine::GameObject& cell, std::int64_t level, std::int64_t prize,
                     bool taken) {
    const AwardList awards = gameTools::analyzeAwardConfig(prize);
    // Goes through all five places, not just the awards: with three awards, places 4 and 5 are
    // still cleared, so a cell drawn again keeps nothing from its last row.
    for (std::size_t k = 0; k < 5; ++k) {
        engine::GameObject* place = cell.find("nodeItem" + std::to_string(k + 1));
        if (!place) continue;
        clearChildren(*place);
        if (k < awards.size())
            window.loadAwardBox(place, awards[k].type, awards[k].sid.value_or(0), awards[k].num.value_or(0));
    }
    setTextIn(&cell, "txtName", vipRowName(level));
    setShownIn(&cell, "btnGet", !taken);
    setShownIn(&cell, "imgGot", taken);
}

void showNonItemAwards(const p_award& award) {
    for (const AwardItem& a : gameTools::analyzeAward(award)) {
        if (a.type == EAwardType::Item) continue;
        uiPopupIconAward::showWithSIDAndNum(a.type, a.sid, a.num.value_or(0));
    }
}

void refreshHouseActivities() {
    if (auto house = uiMgr->getUIAs<UIHouse>("UIHouse"); house && house->isOpen()) house->activityCtrl();
}

}  // namespace game::rechargeWidgets
