/*
 * Hands in the items listed in fetterData->turnInItems, one kind by count or everything at once,
 * and reports the gains. start builds a row for each sid, and refresh fills the rows from the bag,
 * again on every RefreshPlayerItems event. Both ways send the hand-in, then load the hall again,
 * then report what getItemAddition works out from t_global. A single kind is reported in timed
 * text floats, the full hand-in in a result window.
 */
#include "client/ui/alliance/hero/UIAllianceHeroTurnIn.h"

#include "client/common/EventType.h"
#include "client/common/TextFormat.h"
#include "client/common/gameTools.h"
#include "client/common/heroHandIn.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/tables.h"
#include "client/framework/uiManager.h"
#include "client/gameData/alliance/fetterData.h"
#include "client/gameData/itemData.h"
#include "client/ui/alliance/hero/heroWidgets.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/menke/menkePanels.h"
#include "client/ui/menke/menkeWidgets.h"
#include "client/ui/popup/popupArgs.h"
#include "client/ui/popup/uiPopupTextAward.h"
#include "platform/engine/Engine.h"
#include "platform/host/UIList.h"

#include <map>

namespace game {

using mainCityWidgets::setText;
using menkeWidgets::setCellText;

GAME_REGISTER_UI(UIAllianceHeroTurnIn, .resName = "uiLianMengHeroTurnIn", .scale = "nodeWindow");

namespace {

constexpr const char* kList = "nodeWindow/listItem";
constexpr const char* kAll = "nodeWindow/btnTurnInAll";
constexpr double kFloatGap = 1.0;

// A t_global row of alternating item sids and amounts; what it does not list counts 0.
std::map<std::int64_t, std::int64_t> amounts(int rowId) {
    // The map stays empty when the row is missing, so a configuration gap lowers the reported
    // gains without stopping the hand-in.
    std::map<std::int64_t, std::int64_t> out;
    const config::Row* row = t_global[rowId];
    if (!row) {
        gameTools::logError("t_global has no row " + std::to_string(rowId) + "; the hand-in gains read 0");
        return out;
    }
    const std::vector<std::optional<double>> parts = splitToNumber(row->getText("value"));
    if (parts.size() % 2 != 0)
        gameTools::logError("t_global row " + std::to_string(rowId) +
                            " ends on an item without its amount; ignored");
    // Parts 7, 2, 9, 5 give 2 for item 7 and 5 for item 9. The bound i + 1 leaves out a trailing
    // item without an amount, a non-number drops only its own pair, and a repeated sid keeps its
    // last amount.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (!parts[i] || !parts[i + 1]) {
            gameTools::logError("t_global row " + std::to_string(rowId) +
                                " holds a part that is no number; skipped");
            continue;
        }
        out[static_cast<std::int64_t>(*parts[i])] = static_cast<std::int64_t>(*parts[i + 1]);
    }
    return out;
}

}  // namespace

// Each entry stands for one unit, so an item handed in three times must appear three times. The
// rows are passed by position and their order must be kept. Chance and speed are converted to
// double before the division so that fractions survive: 250 becomes 2.5.
TurnInGains UIAllianceHeroTurnIn::getItemAddition(const std::vector<std::int32_t>& itemsID) {
    const HeroHandInRows rows{amounts(113), amounts(111), amounts(112), amounts(104)};
    std::vector<std::pair<std::int32_t, std::int64_t>> units;
    units.reserve(itemsID.size());
    for (std::int32_t sid : itemsID) units.emplace_back(sid, 1);
    const HeroHandInGains g = heroHandInGains(rows, units);
    return TurnInGains{g.exp, g.point, g.score, static_cast<double>(g.chance) / 100,
                       static_cast<double>(g.speed) / 100};
}

// Expects a value already in percent, as getItemAddition returns it; nothing is multiplied here.
std::string UIAllianceHeroTurnIn::percent(double value) {
    return numberToText(value) + "%";
}

void UIAllianceHeroTurnIn::start(const OpenArgs&) {
    setText(*this, "nodeWindow/txtTitle", lang(20287));
    setText(*this, "nodeWindow/txtTip", lang(20288));
    setText(*this, std::string(kAll) + "/txtName", lang(20256));
    setText(*this, std::string(kList) + "/View/Content/nodePrefab/btnTurnIn/txtName", lang(20253));
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    enableButtonGray(getObj(kAll));
    addClickByPath(kAll, [this](engine::GameObject&) { onClickTurnInAll(); });
    // The list takes no input while the window is starting; onAfterStart turns it back on, and
    // without that the rows would stay dead.
    if (auto* scroll = getCom<engine::CanvasGroup>(kList)) scroll->interactable = false;
    if (auto* list = getCom<host::UIList>(kList)) {
        list->clear();
        for (std::int32_t sid : fetterData->turnInItems) {
            // The sid is stored as std::int32_t, the type refresh casts back to. Clicks are
            // attached here once per row, while refresh changes only texts, boxes and greyness.
            host::UIListItem* item = list->addItem(sid);
            engine::GameObject* cell = item ? item->go.get() : nullptr;
            if (!cell) continue;
            engine::GameObject* button = cell->find("btnTurnIn");
            enableButtonGray(button);
            addClick(button, [this, sid](engine::GameObject&) { onClickTurnIn(sid); });
        }
    }
    registerEvent(EventType::RefreshPlayerItems, this, [this](const EventParams&) { refresh(); });
    heroWidgets::closeOnFinish(*this);
    refresh();
}

void UIAllianceHeroTurnIn::onAfterStart() {
    if (auto* scroll = getCom<engine::CanvasGroup>(kList)) scroll->interactable = true;
}

void UIAllianceHeroTurnIn::onClear() {
    boxes_.clear();
}

// Every box is unloaded before the rows are filled again, so repeated bag events do not pile up
// icons. The counts of the visited rows are summed on the way, and a total of 0 greys the
// hand-in-all button. An item without a record takes its name from menkePanels and an empty
// description.
void UIAllianceHeroTurnIn::refresh() {
    for (const UIBoxPtr& box : boxes_) unloadItemBox(box);
    boxes_.clear();
    std::int64_t total = 0;
    if (auto* list = getCom<host::UIList>(kList))
        list->loopItems([&](host::UIListItem& item, const std::any& data) {
            const auto* sid = std::any_cast<std::int32_t>(&data);
            engine::GameObject* cell = item.go.get();
            if (!sid || !cell) return;
            const ItemRecord* record = itemData->get(*sid);
            const std::int64_t count = itemData->getCount(*sid);
            total += count;
            setCellText(cell, "txtName", record ? record->name : menkePanels::itemName(*sid));
            setCellText(cell, "txtDesc", record ? record->desc : std::string());
            setCellText(cell, "txtCount", lang(13339, count));
            boxes_.push_back(loadItemBox(cell->find("nodeBox"), *sid, 0));
            setButtonGray(cell->find("btnTurnIn"), count <= 0);
        });
    setButtonGray(getObj(kAll), total <= 0);
}

void UIAllianceHeroTurnIn::onClickTurnIn(std::int32_t sid) {
    // The count is read again at the press, since the bag may have changed since the row was
    // drawn.
    if (itemData->getCount(sid) <= 0) return;
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    // The popup can outlive this window, so the chosen count is acted on only while the window is
    // still open.
    PopupCountOnlyCallback onCount = [weak, sid](std::int64_t count) {
        if (auto s = std::static_pointer_cast<UIAllianceHeroTurnIn>(weak.lock()); s && s->isOpen())
            s->turnIn(sid, count);
    };
    uiMgr->openUIWith("UIPopupItemUseBatch", true, static_cast<std::int64_t>(sid), onCount);
}

// The gains are worked out from count copies of the sid, 3 of item 7 becoming 7, 7, 7. Only the
// redraw depends on the window being open; the report follows once both requests have been
// answered.
void UIAllianceHeroTurnIn::turnIn(std::int32_t sid, std::int64_t count) {
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    fetterData->turnIn(sid, static_cast<std::int32_t>(count), [weak, sid, count] {
        fetterData->loadFetters([weak, sid, count] {
            auto s = std::static_pointer_cast<UIAllianceHeroTurnIn>(weak.lock());
            if (s && s->isOpen()) s->refresh();
            const TurnInGains g =
                getItemAddition(std::vector<std::int32_t>(static_cast<std::size_t>(count), sid));
            std::vector<std::string> texts;
            // Gains of 0 add no text, so the floats that remain follow each other without gaps.
            if (g.exp > 0) texts.push_back(lang(20179, g.exp));
            if (g.point > 0) texts.push_back(lang(20300, g.point));
            if (g.score > 0) texts.push_back(lang(20180, g.score));
            if (g.score > 0) texts.push_back(lang(20181, g.score));
            if (g.acc_point > 0) texts.push_back(lang(20182, percent(g.acc_point)));
            if (g.acc_speed > 0) texts.push_back(lang(20183, percent(g.acc_speed)));
            // The floats keep their one-second steps even when the window closes meanwhile.
            for (std::size_t i = 0; i < texts.size(); ++i) {
                // The first text shows at once and text i after i seconds, so three texts come at
                // 0, 1 and 2 seconds. Each delayed call owns a copy of its text because the vector
                // is gone by then.
                if (i == 0) {
                    uiPopupTextAward::showWithStr(texts[i]);
                    continue;
                }
                engine::frameLoop->after(kFloatGap * static_cast<double>(i),
                                         [text = texts[i]] { uiPopupTextAward::showWithStr(text); });
            }
        });
    });
}

void UIAllianceHeroTurnIn::onClickTurnInAll() {
    // The units are listed before sending because the report needs the counts as they were before
    // the hand-in. Two of item 7 and one of item 9 give 7, 7, 9; a count of 0 adds nothing.
    std::vector<std::int32_t> units;
    for (std::int32_t sid : fetterData->turnInItems)
        for (std::int64_t n = itemData->getCount(sid); n > 0; --n) units.push_back(sid);
    // With nothing in the bag to hand in, no request is sent and no result window opens.
    if (units.empty()) return;
    // The callbacks own a copy of the units and hold no reference to this window, so the result
    // opens even if it has been closed meanwhile.
    fetterData->turnInAll([units] {
        fetterData->loadFetters(
            [units] { uiMgr->openUIWith("UIAllianceHeroTurnInResult", true, getItemAddition(units)); });
    });
}

}  // namespace game
