/*
 * Shows a guide whose topics, sub-tabs and texts come from the rows of t_gongLue. start counts the
 * visit, has buildTabs create the nodes and a Tab record per topic, then opens the first topic;
 * after that onTab and onChild move the highlight and pass a text id to showContent. Selected tab
 * and child are kept as numbers from 1, so each lookup in the vectors subtracts one.
 */
#include "client/ui/gonglue/UIYouXiGongLue.h"

#include "client/common/gameTools.h"
#include "client/common/shieldWord.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/tables.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/mainCity/mainCityData.h"
#include "client/message/player/playerMsgs.h"
#include "platform/engine/Engine.h"

#include <array>
#include <cmath>

namespace game {

GAME_REGISTER_UI(UIYouXiGongLue, .resName = "uiYouXiGongLue", .scale = "nodeWindow");

namespace {

constexpr std::string_view kTabOn = "com_btn006";
constexpr std::string_view kTabOff = "com_btn007";
constexpr std::string_view kChildOn = "lag_com_bg004";
constexpr std::string_view kChildOff = "lag_com_bg003";

// Does nothing for an empty reference or a node without an image, so callers can pass
// selectedChildImage_ before any child has been chosen.
void setSprite(const engine::GameObjectRef& node, std::string_view sprite) {
    if (engine::GameObject* o = node.get())
        if (auto* i = o->getComponent<engine::Image>()) i->sprite = std::string(sprite);
}

}  // namespace

void UIYouXiGongLue::start(const OpenArgs& /*args*/) {
    if (auto* t = getCom<engine::Text>("nodeWindow/txtTitle")) t->text = lang(11700);
    if (auto* t = getCom<engine::Text>("nodeWindow/nodeContent/txtContent")) t->text.clear();
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    selectedTab_ = 1;
    selectedChild_ = 1;
    // A reference from an earlier opening would point at a node of the old list.
    selectedChildImage_ = {};
    countVisit();
    buildTabs();
    // Empty when the template is missing or the table has no rows.
    if (tabs_.empty()) return;
    Tab& first = tabs_.front();
    if (!first.children.empty()) {
        selectedChildImage_ = first.children.front();
        setSprite(selectedChildImage_, kChildOn);
    }
    if (engine::GameObject* list = first.childList.get()) list->setActive(true);
    setSprite(first.button, kTabOn);
    // Shown directly and not through onTab, which leaves the text alone for a topic with several
    // contents; the pane would then open blank.
    if (!first.contents.empty()) showContent(first.contents.front());
}

// Adds one to the player's stored visit count, a missing entry counting as 0, so the first visit
// sends 1. The local value is updated at once and the reply is ignored.
void UIYouXiGongLue::countVisit() {
    PlayerInfo& player = gameDataManager->playerInfo;
    const auto it = player.clientStates.find(kVisitState);
    const std::int32_t count = (it == player.clientStates.end() ? 0 : it->second) + 1;
    player.clientStates[kVisitState] = count;
    // Sent as key followed by value.
    const std::array<std::int32_t, 2> pair{kVisitState, count};
    gameTools::sendMsg(cs_playerSET_CLIENT_STATES(6, pair), [](const MsgData&) {});
}

void UIYouXiGongLue::buildTabs() {
    tabs_.clear();
    engine::GameObject* list = getObj("nodeWindow/nodeTabs");
    engine::GameObject* tpl = getObj("nodeWindow/nodeTabs/nodeTab");
    if (!list || !tpl) {
        getCom("nodeWindow/nodeTabs/nodeTab", UICom::Button);  // logs the missing template
        return;
    }
    int index = 0;
    // Builds one tab per table row, in table order.
    for (const config::Row& row : t_gongLue->rows()) {
        ++index;
        std::shared_ptr<engine::GameObject> tab = engine::instantiate(*tpl, list);
        if (!tab) continue;
        tab->setName("tab" + std::to_string(index));
        tab->setActive(true);
        Tab record;
        engine::GameObject* button = tab->find("btnTab");
        engine::GameObject* childList = tab->find("nodeChildList");
        if (button) record.button = engine::GameObjectRef(button->shared_from_this());
        if (childList) record.childList = engine::GameObjectRef(childList->shared_from_this());
        const config::NumList names = row.getNumList("childTabsName");
        const config::NumList contents = row.getNumList("childTabContent");
        for (std::size_t i = 0; i < contents.size(); ++i) record.contents.push_back(contents.intAt(i));
        engine::GameObject* childTpl = childList ? childList->find("nodeChild") : nullptr;
        // Sub-tabs are made only for two or more names. A topic with a single name gets none, and
        // onTab shows its one text directly.
        if (names.size() > 1 && childTpl) {
            for (std::size_t i = 0; i < names.size(); ++i) {
                std::shared_ptr<engine::GameObject> child = engine::instantiate(*childTpl, childList);
                if (!child) continue;
                // Three names give child1 to child3, and child 2 later shows contents[1]: names
                // and contents are matched by position.
                const int childIndex = static_cast<int>(i) + 1;
                child->setName("child" + std::to_string(childIndex));
                child->setActive(true);
                if (auto* t = getCom<engine::Text>("btnChild/txtChild", child.get()))
                    t->text = lang(names.intAt(i));
                engine::GameObject* childButton = child->find("btnChild");
                if (childButton) {
                    record.children.emplace_back(childButton->shared_from_this());
                    // The handler knows only the child's number. onChild takes the topic from
                    // selectedTab_, which works because only the selected topic's child list is
                    // visible.
                    addClick(childButton, [this, childIndex](engine::GameObject&) { onChild(childIndex); });
                }
            }
        }
        if (auto* t = getCom<engine::Text>("btnTab/txtTab", tab.get())) t->text = lang(row.getInt("tabName"));
        // All lists start closed; start opens the first one.
        if (childList) childList->setActive(false);
        if (button) addClick(button, [this, index](engine::GameObject&) { onTab(index); });
        tabs_.push_back(std::move(record));
    }
}

void UIYouXiGongLue::onTab(int index) {
    if (index < 1 || index > static_cast<int>(tabs_.size())) return;
    // Uses the old selection, so it has to run before selectedTab_ is overwritten. Tapping the
    // current tab again just turns it off and on.
    if (selectedTab_ >= 1 && selectedTab_ <= static_cast<int>(tabs_.size()))
        setSprite(tabs_[static_cast<std::size_t>(selectedTab_ - 1)].button, kTabOff);
    selectedTab_ = index;
    // Closes every list first, so that at most one is open afterwards.
    for (const Tab& tab : tabs_)
        if (engine::GameObject* list = tab.childList.get()) list->setActive(false);
    const Tab& tab = tabs_[static_cast<std::size_t>(index - 1)];
    if (engine::GameObject* list = tab.childList.get()) list->setActive(true);
    setSprite(tab.button, kTabOn);
    // A topic with sub-tabs keeps the shown text until one of them is tapped.
    if (tab.contents.size() == 1) showContent(tab.contents.front());
}

void UIYouXiGongLue::onChild(int index) {
    if (selectedTab_ < 1 || selectedTab_ > static_cast<int>(tabs_.size())) return;
    const Tab& tab = tabs_[static_cast<std::size_t>(selectedTab_ - 1)];
    if (index < 1 || index > static_cast<int>(tab.children.size())) return;
    // The highlighted child may belong to another topic, as onTab does not reset it. Keeping the
    // node itself rather than its number lets it be switched off from here.
    setSprite(selectedChildImage_, kChildOff);
    selectedChild_ = index;
    selectedChildImage_ = tab.children[static_cast<std::size_t>(index - 1)];
    setSprite(selectedChildImage_, kChildOn);
    // With fewer contents than names, the extra children take the highlight but leave the text
    // unchanged.
    if (static_cast<std::size_t>(index) <= tab.contents.size())
        showContent(tab.contents[static_cast<std::size_t>(index - 1)]);
}

void UIYouXiGongLue::showContent(std::int64_t textId) {
    engine::GameObject* node = getObj("nodeWindow/nodeContent/txtContent");
    auto* text = getCom<engine::Text>("nodeWindow/nodeContent/txtContent");
    if (!node || !text) return;
    text->text = lang(textId);
    // The width is fixed and the height is measured from the new text at its font size, so this
    // must follow the assignment above; otherwise the node would keep the size of the previous
    // text.
    node->setSize(
        {kContentWidth, static_cast<float>(mainCityRules::preferredHeight(text->text, text->fontSize, kContentWidth))});
}

}  // namespace game
