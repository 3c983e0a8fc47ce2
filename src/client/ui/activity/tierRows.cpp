/*
 * Draws and drives the tier rows of the recharge reward windows. Awards reach a row in one of two
 * ways: drawAwardLines builds fresh boxes and goes with rebuildRows, which unloads the old ones
 * first, while bindAwardLines updates a pool that stays with a reused cell. The buttons follow the
 * tier state, and the go-recharge button ends in goRecharge. The tick functions only rewrite texts
 * and expect the caller to supply the current countdown and state.
 */
#include "client/ui/activity/tierRows.h"

#include "client/common/gameTools.h"
#include "client/framework/uiManager.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/engine/GameObject.h"
#include "platform/host/UIList.h"

#include <string>

namespace game::tierRows {

void drawAwardLines(UIBase& window, engine::GameObject* container, const AwardList& awards,
                    std::int64_t activityId, std::vector<UIBoxPtr>& boxes, bool effects) {
    if (!container) return;
    // The container is emptied but `boxes` is only added to, since one vector can collect the
    // boxes of many rows; rebuildRows is what empties it.
    rechargeWidgets::clearChildren(*container);
    engine::GameObject* line = nullptr;
    for (std::size_t i = 0; i < awards.size(); ++i) {
        // A line starts at awards 0, 5, 10 and so on: seven awards give line1 with five boxes and
        // line2 with two.
        if (i % kPerLine == 0)
            line = engine::GameObject::create("line" + std::to_string(i / kPerLine + 1), container).get();
        const AwardItem& a = awards[i];
        boxes.push_back(
            window.loadAwardBox(line, a.type, a.sid.value_or(0), a.num.value_or(0), {}, activityId));
        if (effects) rechargeWidgets::showBoxEffect(boxes.back(), true);
    }
}

void bindAwardLines(UIBase& window, engine::GameObject* container, const AwardList& awards,
                    std::int64_t activityId, std::vector<UIBoxPtr>& slots, bool effects) {
    if (!container) return;
    // Rounds up to whole lines: 0 awards need 0 lines, 5 need 1, 6 need 2.
    const std::size_t used = (awards.size() + kPerLine - 1) / kPerLine;
    std::vector<engine::GameObject*> lines;
    for (std::size_t l = 0;; ++l) {
        const std::string name = "line" + std::to_string(l + 1);
        engine::GameObject* line = container->find(name);
        // The walk goes on past the needed lines until a name is missing, so leftovers get hidden.
        // With 1 line needed and 3 present, line2 and line3 are switched off and line4 ends the
        // loop.
        if (!line && l >= used) break;
        if (!line) line = engine::GameObject::create(name, container).get();
        line->setActive(l < used);
        lines.push_back(line);
    }
    // The pool grows but does not shrink: slots past the awards keep their hidden boxes for a
    // later, longer binding.
    if (slots.size() < awards.size()) slots.resize(awards.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        UIBoxPtr& box = slots[i];
        // A box can outlive its game object, so both are tested; a slot whose object is gone is
        // loaded anew below.
        const bool alive = box && box->go.alive();
        if (i >= awards.size()) {
            if (alive) box->go->setActive(false);
            continue;
        }
        const AwardItem& a = awards[i];
        if (alive) {
            box = window.refreshAwardBox(box, a.type, a.sid.value_or(0), a.num.value_or(0), {}, activityId);
            // The refreshed box is tested again, as the call's result replaces the slot. Showing
            // it is needed because a shorter binding may have hidden it.
            if (box && box->go.alive()) box->go->setActive(true);
        } else {
            // The index is in range: `lines` holds at least `used` entries, and i is below
            // awards.size().
            box = window.loadAwardBox(lines[i / kPerLine], a.type, a.sid.value_or(0), a.num.value_or(0), {},
                                      activityId);
        }
        rechargeWidgets::showBoxEffect(box, effects);
    }
}

void rebuildRows(UIBase& window, host::UIList* list, std::vector<UIBoxPtr>& boxes, std::size_t count,
                 const std::function<void(engine::GameObject&, std::size_t)>& draw) {
    if (!list) return;
    // The boxes sit inside the rows, so they are unloaded while the rows still exist. The vector
    // is emptied before drawing, because `draw` may add the new boxes to it.
    for (const UIBoxPtr& b : boxes) window.unloadAwardBox(b);
    boxes.clear();
    list->clear();
    for (std::size_t i = 0; i < count; ++i) {
        host::UIListItem* item = list->addItem(i);
        if (item && item->go.alive()) draw(*item->go.get(), i);
    }
}

void showTierButtons(engine::GameObject* cell, std::int16_t iscollect) {
    rechargeWidgets::setShownIn(cell, "btnGo", iscollect == 0);
    rechargeWidgets::setShownIn(cell, "btnGet", iscollect == 1);
    rechargeWidgets::setShownIn(cell, "imgGot", iscollect == 2);
}

void bindTierButtons(UIBase& window, engine::GameObject& cell, std::function<void()> claim,
                     std::string_view key) {
    if (engine::GameObject* get = cell.find("btnGet")) {
        // A reused cell still carries the handler of the tier it showed before; without the
        // removal a tap could claim that one as well.
        window.removeClick(get);
        window.addClick(get, [claim = std::move(claim)](engine::GameObject&) { claim(); });
    }
    if (engine::GameObject* go = cell.find("btnGo")) {
        window.removeClick(go);
        // The key is copied into a string because the view's characters may be gone by the time of
        // the tap.
        window.addClick(go, [key = std::string(key)](engine::GameObject&) { goRecharge(key); });
    }
}

void selectPanel(UIBase& window, std::size_t tabs, std::size_t tab) {
    for (std::size_t i = 0; i < tabs; ++i) {
        // Tabs count from 0, the nodes from 1: tab 0 shows panel1.
        rechargeWidgets::setShown(window, "nodeWindow/panel" + std::to_string(i + 1), i == tab);
        rechargeWidgets::setShown(window, "nodeWindow/tab" + std::to_string(i + 1) + "/imgUnselected",
                                  i != tab);
    }
}

std::string periodLine(std::int64_t period, std::int64_t dateFormat, std::int64_t startMs,
                       std::int64_t accountMs) {
    const std::string format = lang(dateFormat);
    return lang(period, gameTools::transDateFormat(startMs, format),
                gameTools::transDateFormat(accountMs, format));
}

void tickStatus(UIBase& window, bool& flag, double countdown, std::int16_t state) {
    if (!flag) return;
    rechargeWidgets::setText(window, "nodeWindow/txtStatus", lang(30112, gameTools::transHMS(countdown)));
    // The ended text replaces the countdown written just above, in the same call. Clearing the
    // caller's flag makes later calls return at once, so setting it again is what restarts the
    // line.
    if (state >= 2) {
        rechargeWidgets::setText(window, "nodeWindow/txtStatus", lang(14007));
        flag = false;
    }
}

void tickRowCountdowns(host::UIList* list, double countdown, std::int16_t state) {
    if (!list) return;
    // The text is built once and shared by the rows. No flag stops it here, so the ended text is
    // written again on each call.
    const std::string line = state >= 2 ? lang(14007) : lang(30113, gameTools::transHMS(countdown));
    list->loopItems([&](host::UIListItem& item, const std::any&) {
        if (item.go.alive()) rechargeWidgets::setTextIn(item.go.get(), "txtCountdown", line);
    });
}

std::int64_t argId(const OpenArgs& args, std::size_t index) {
    if (index >= args.size()) return 0;
    // any_cast matches the exact type and its pointer form yields null on a mismatch instead of
    // throwing, hence one try per width.
    if (const auto* v = std::any_cast<std::int64_t>(&args[index])) return *v;
    if (const auto* v = std::any_cast<std::int32_t>(&args[index])) return *v;
    return 0;
}

void goRecharge(std::string_view key) {
    uiMgr->openUI("UIRecharge", true);
    uiMgr->closeUIConfig(key);
}

}  // namespace game::tierRows
