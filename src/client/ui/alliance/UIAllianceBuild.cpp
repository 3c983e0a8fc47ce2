/*
 * Runs the daily build window: it collects three rates, fills the list of options, and sends the
 * chosen one. Opening starts a chain of queries in askRate, whose last step calls load; load
 * creates the cells and leaves the marks and buttons to refresh. A click goes through
 * onClickBuild, which puts a confirmation before item options, and then to onBuild, which sends
 * the request, updates the model and shows the gains. The rates stay in rates_ for as long as the
 * window is open, so the gains in the list and those shown after a build come from the same
 * numbers.
 */
#include "client/ui/alliance/UIAllianceBuild.h"

#include "client/common/EventType.h"
#include "client/common/UiHooks.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/tables.h"
#include "client/common/eventManager.h"
#include "client/gameData/alliance/allianceData.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/menke/menkeWidgets.h"
#include "client/ui/menke/menkePanels.h"
#include "client/ui/popup/uiPopupIconAward.h"
#include "client/ui/popup/uiPopupTextAward.h"
#include "client/ui/popup/uiPopupUse.h"
#include "client/ui/preloadLanguageData.h"
#include "platform/engine/Engine.h"
#include "platform/host/UIList.h"

namespace game {

using mainCityWidgets::setShown;
using mainCityWidgets::setText;
using menkePanels::itemName;
using menkeWidgets::setCellShown;
using menkeWidgets::setCellText;

GAME_REGISTER_UI(UIAllianceBuild, .resName = "uiLianMengBuild", .scale = "nodeWindow");
GAME_PRELOAD_TEXTS("uiLianMengBuild",
                   {{"nodeWindow/txtTitle", 91200},
                    {"nodeWindow/listBuild/View/Content/nodePrefab/btnBuild/txtName", 91201},
                    {"nodeWindow/listBuild/View/Content/nodePrefab/imgBuilt/txtBuilt", 91202}});

namespace {

constexpr const char* kList = "nodeWindow/listBuild";
constexpr std::int64_t kGoldCost = 3;  // the cost kind of the gold options

}  // namespace

// Clears the rates and the list before the first query, so nothing from an earlier opening shows
// while the replies are on their way.
void UIAllianceBuild::start(const OpenArgs&) {
    rates_ = {};
    boxes_.clear();
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    registerEvent(EventType::ClearAlliance, this, [this](const EventParams&) { closeSelf(); });
    showGold();
    if (auto* list = getCom<host::UIList>(kList)) list->clear();
    askRate(0);
}

// The three doubling queries, each after the reply to the one before; a refusal stops the chain
// (the common failure handler shows it) and the list stays empty.
void UIAllianceBuild::askRate(int step) {
    // The order must match the rate array in the reply handler, since step indexes both: step 1
    // asks for kMoneyEvent and stores the answer in rates_.money. Step 3 is past the end and goes
    // on to load.
    static constexpr std::int32_t kEvents[] = {allianceBuild::kExpEvent, allianceBuild::kMoneyEvent,
                                               allianceBuild::kScoreEvent};
    if (step >= 3) return load();
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    gameTools::sendMsg(cs_Activity_GetParameterInfo(56, kEvents[step]), [weak, step](const MsgData& data) {
        auto self = std::static_pointer_cast<UIAllianceBuild>(weak.lock());
        const auto* reply = msgAs<sc_Activity_GetParameterInfo>(data);
        // A closed window or a reply of another type ends the chain here, and load is not reached.
        if (!self || !self->isOpen() || !reply) return;
        sc_Activity_GetParameterInfo* rate[] = {&self->rates_.exp, &self->rates_.money, &self->rates_.score};
        *rate[step] = *reply;
        self->askRate(step + 1);
    });
}

void UIAllianceBuild::showGold() {
    setText(*this, "nodeWindow/txtGold", gameTools::bigNumberConvert_Item(gameDataManager->getGold()));
}

// Creates one cell for each row of t_AllianceBuild. It needs all three rates, because the gains
// are written into the text here and refresh does not write them again.
void UIAllianceBuild::load() {
    auto* list = getCom<host::UIList>(kList);
    if (!list) return;
    list->clear();
    boxes_.clear();
    for (const config::Row& row : t_AllianceBuild->rows()) {
        const std::int64_t id = row.key();
        // The item carries the option's id as std::int64_t. The any_cast in refresh asks for
        // exactly that type and would skip the cell for any other.
        host::UIListItem* item = list->addItem(id);
        engine::GameObject* cell = item ? item->go.get() : nullptr;
        if (!cell) continue;
        const allianceBuild::Gains g = allianceBuild::gains(id, rates_);
        setCellText(cell, "txtCostTitle", lang(14721));
        setCellText(cell, "txtDescTitle", lang(14722));
        setCellText(cell, "txtName", lang(row.getInt("nameid")));
        setCellText(cell, "txtDesc", lang(14723, g.exp, g.money, g.score));
        // The cost is shown in one of two places: the gold node with its count, or a text made of
        // the item's name and count, which ends in "X3" for a count of 3.
        const bool gold = row.getInt("type") == kGoldCost;
        setCellShown(cell, "nodeGold", gold);
        setCellShown(cell, "txtItem", !gold);
        setCellText(cell, "nodeGold/txtCount", std::to_string(row.getInt("count")));
        setCellText(cell, "txtItem",
                    itemName(row.getInt("itemId")) + "X" + std::to_string(row.getInt("count")));
        boxes_.push_back(
            loadItemBox(cell->find("nodeBox"), row.getInt("itemId"), 0, [](engine::GameObject&) {}));
        // The handler passes on the pressed button, because onBuild later starts the floating
        // texts at its position.
        if (engine::GameObject* button = cell->find("btnBuild"))
            addClick(button, [this, id](engine::GameObject& b) { onClickBuild(id, b); });
    }
    // Starts at the first option. The check is needed because an empty table leaves no item 0 to
    // move to.
    if (list->getItemCount() > 0) list->moveTo(*list->getItem(0));
    refresh();
}

// Brings the gold, marks and buttons in line with the model without rebuilding the cells. A build
// value of 0 means nothing is built yet: all buttons show and no option with another id is marked.
// With build at 2, the cell with id 2 shows its mark and the buttons go from all cells.
void UIAllianceBuild::refresh() {
    showGold();
    auto* list = getCom<host::UIList>(kList);
    if (!list) return;
    const std::int32_t built = allianceData->build;
    for (std::size_t i = 0; i < list->getItemCount(); ++i) {
        host::UIListItem* item = list->getItem(i);
        const auto* id = std::any_cast<std::int64_t>(&item->data);
        if (!id || !item->go) continue;
        setCellShown(item->go.get(), "imgBuilt", *id == built);
        setCellShown(item->go.get(), "btnBuild", built == 0);
    }
}

void UIAllianceBuild::onClickBuild(std::int64_t id, engine::GameObject& button) {
    const config::Row* row = t_AllianceBuild[id];
    if (!row) return;
    if (row->getInt("type") == kGoldCost) return onBuild(id, button);
    const std::int64_t itemId = row->getInt("itemId");
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    // The confirmation may be answered after the window or the cell is gone, so both are held by
    // handles that can be checked. The build goes out only if the window is open and the button is
    // still alive.
    engine::GameObjectRef pressed = button.ref();
    uiPopupUse::show(itemId, itemData->getCount(static_cast<std::int32_t>(itemId)),
                     lang(30390, itemName(itemId)), [weak, id, pressed] {
                         auto self = std::static_pointer_cast<UIAllianceBuild>(weak.lock());
                         if (self && self->isOpen() && pressed.alive()) self->onBuild(id, *pressed.get());
                     });
}

// Sends the build without asking again, so an item option must come through onClickBuild first.
// The id travels as an int8, which limits option ids to 127.
void UIAllianceBuild::onBuild(std::int64_t id, engine::GameObject& button) {
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    engine::GameObjectRef pressed = button.ref();
    gameTools::sendMsg(cs_AllianceBuild(10, static_cast<std::int8_t>(id)), [weak, id,
                                                                            pressed](const MsgData&) {
        alert(lang(14637));
        // The model is marked as built at once, before its reload returns, so a refresh in between
        // already hides the buttons.
        allianceData->build = static_cast<std::int32_t>(id);
        allianceData->reload([weak, id, pressed](const sc_AllianceInfo&) {
            auto self = std::static_pointer_cast<UIAllianceBuild>(weak.lock());
            if (!self || !self->isOpen()) return;
            self->refresh();
            eventMgr->broadcastEvent(EventType::RefreshAlliance);
            // The gains are worked out here from the stored rates, not read from the reply. The
            // start position is also taken now, since the button may be gone when the later texts
            // appear; a button already gone gives the zero position.
            const allianceBuild::Gains g = allianceBuild::gains(id, self->rates_);
            const engine::Vec3 from = pressed.alive() ? popupCanvasPosition(*pressed.get()) : engine::Vec3{};
            const struct {
                double at;
                std::string text;
            } floats[] = {
                {0.2, lang(30391, g.exp)}, {0.6, lang(30392, g.money)}, {1.0, lang(30393, g.score)}};
            // One text for each gain, spaced 0.4 seconds apart (0.2, 0.6 and 1.0) so that they do
            // not cover each other. Each timer keeps its own copy of the text, because the array
            // ends with this handler.
            for (const auto& f : floats)
                engine::frameLoop->after(
                    f.at, [text = f.text, from] { uiPopupTextAward::showWithStr(text, from); },
                    self->uiObject);
        });
    });
}

}  // namespace game
