/*
 * Shows a ranking handed in whole as HeroRankData, on three pages of which onSelect shows one at a
 * time. The award and rank pages are rebuilt from data_.rank when their tab is chosen, while the
 * pool page is drawn from cells_, with counts taken from data_.items. RefreshPlayerItems requests
 * those counts again and redraws the pool from the reply; the ranking stays as it was at opening.
 * A tick keeps the countdown text running towards an end time fixed in start.
 */
#include "client/ui/alliance/hero/UIAllianceHeroRank.h"

#include "client/common/EventType.h"
#include "client/common/award/award.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/framework/uiManager.h"
#include "client/gameData/itemData.h"
#include "client/ui/alliance/hero/heroWidgets.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/menke/menkePanels.h"
#include "client/ui/menke/menkeWidgets.h"
#include "platform/host/UIList.h"
#include "platform/host/UITabs.h"

namespace game {

using mainCityWidgets::setShown;
using mainCityWidgets::setText;
using menkeWidgets::setCellShown;
using menkeWidgets::setCellText;

GAME_REGISTER_UI(UIAllianceHeroRank, .resName = "uiLianMengHeroRank", .scale = "nodeWindow");

namespace {

// In tab order: onSelect shows the page whose position here equals the tab's index.
constexpr const char* kPages[] = {"nodeWindow/pageAward", "nodeWindow/pageRank", "nodeWindow/pagePool"};
constexpr const char* kAwards = "nodeWindow/pageAward/listAward";
constexpr const char* kRanks = "nodeWindow/pageRank/listRank";
// Sets the number of award blocks, the fewest rows on the rank page and the last place that gets a
// badge.
constexpr std::size_t kPlaces = 3;
constexpr std::size_t kBoxesALine = 4;

std::string serverLine(std::int64_t text, const p_herorank& r) {
    return lang(text, r.serverName, r.serverID);
}

}  // namespace

// Opened without its data, the window logs an error and draws an empty ranking, so the code below
// needs no further test for it.
void UIAllianceHeroRank::start(const OpenArgs& args) {
    const auto* data = args.empty() ? nullptr : std::any_cast<HeroRankData>(&args[0]);
    if (!data) gameTools::logError("UIAllianceHeroRank: opened without the ranking");
    data_ = data ? *data : HeroRankData{};
    const sc_AllianceHeroTask_Rank& r = data_.rank;
    setText(*this, "nodeWindow/btnTips/txtName", lang(13310));
    setText(*this, "nodeWindow/tabs/tabAward/txtName", lang(20237));
    setText(*this, "nodeWindow/tabs/tabRank/txtName", lang(13204));
    setText(*this, "nodeWindow/tabs/tabPool/txtName", lang(20239));
    setText(*this, std::string(kAwards) + "/View/Content/nodePrefab/txtCaption", lang(20299));
    setText(*this, "nodeWindow/pagePool/txtTitle", lang(20274));
    setText(*this, "nodeWindow/pagePool/btnTurnIn/txtName", lang(20253));
    // Turns the remaining time into a fixed end: a countdown of 600 received at 1000 ends at 1600,
    // and onUpdate at 1100 shows 500 left. Counting from the clock means that late or missed ticks
    // add no error.
    endTime_ = heroWidgets::now() + r.countdown;
    setText(*this, "nodeWindow/txtPointAll", lang(20240, r.point_all));
    setText(*this, "nodeWindow/txtPointBuild", lang(20241, r.point_build));
    setText(*this, "nodeWindow/txtPointWeek", lang(20242, r.point_week));
    setMyInfo("nodeWindow/pageAward/nodeMy");
    setMyInfo("nodeWindow/pageRank/nodeMy");
    // Cells follow the order of turnInItems. A cell beyond the end of that list gets sid 0, and an
    // item missing from data_.items counts as 0 in the pool.
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const std::vector<std::int32_t>& sids = fetterData->turnInItems;
        cells_[i] = {};
        cells_[i].sid = i < sids.size() ? sids[i] : 0;
        const auto it = data_.items.find(cells_[i].sid);
        cells_[i].count = it == data_.items.end() ? 0 : it->second;
    }
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    addClickByPath("nodeWindow/btnTips",
                   [](engine::GameObject&) { uiMgr->openUIWith("UIMenkeTips", true, lang(20202)); });
    addClickByPath("nodeWindow/pagePool/btnTurnIn",
                   [](engine::GameObject&) { uiMgr->openUI("UIAllianceHeroTurnIn", true); });
    // Set before the tabs, since the rank page's rows are filled in only by this handler.
    if (auto* list = getCom<host::UIList>(kRanks))
        list->setProxy(weak_from_this(), "onItemShow", [this](host::UIListItem& item, const std::any& d) {
            if (const auto* place = std::any_cast<std::size_t>(&d); place && item.go)
                onRankItemShow(*item.go, *place);
        });
    if (auto* tabs = getCom<host::UITabs>("nodeWindow/tabs")) {
        tabs->setProxy(weak_from_this(), "onSelect", [this](host::UITabItem&, int i) { onSelect(i); });
        tabs->select(0);
    }
    registerEvent(EventType::RefreshPlayerItems, this, [this](const EventParams&) { reloadItemBox(); });
    heroWidgets::closeOnFinish(*this);
    // The direct call after it writes the countdown at once instead of leaving the text to the
    // first tick.
    startTick(&UIAllianceHeroRank::onUpdate);
    onUpdate();
}

void UIAllianceHeroRank::onUpdate() {
    setText(*this, "nodeWindow/txtCountdown",
            lang(14617, gameTools::transHMS(endTime_ - heroWidgets::now())));
}

// The chosen page is drawn anew on every selection, so the pool page also picks up counts that
// changed while it was hidden.
void UIAllianceHeroRank::onSelect(int index) {
    for (int i = 0; i < 3; ++i) setShown(*this, kPages[i], i == index);
    if (index == 0) reloadAwards();
    if (index == 1) reloadRankNodes();
    if (index == 2) {
        const sc_AllianceHeroTask_Rank& r = data_.rank;
        setText(*this, "nodeWindow/pagePool/txtAward", lang(20251, r.addition_award + "%"));
        setText(*this, "nodeWindow/pagePool/txtBuild", lang(20275, r.addition_build + "%"));
        refreshItemBox();
    }
}

// The award and rank pages each have such a node with the same children, so one method fills both
// from the player's own alliance entry.
void UIAllianceHeroRank::setMyInfo(std::string_view node) {
    const p_herorank& my = data_.rank.myrank;
    const std::string base = std::string(node) + "/";
    setText(*this, base + "txtName", lang(20276, my.allianceName));
    setText(*this, base + "txtServer", serverLine(20277, my));
    setText(*this, base + "txtPoint", lang(20278, my.point_all));
    // Rank 0 stands for no rank and shows a text in place of the number.
    setText(*this, base + "txtRank", my.rank == 0 ? lang(20279, lang(14567)) : lang(20279, my.rank));
}

// Builds three blocks, each with an inner list of box lines. The old boxes are unloaded first,
// while the cells they sit in have not yet been cleared from the list.
void UIAllianceHeroRank::reloadAwards() {
    for (const UIBoxPtr& box : awardBoxes_) unloadAwardBox(box);
    awardBoxes_.clear();
    auto* list = getCom<host::UIList>(kAwards);
    if (!list) return;
    list->clear();
    const sc_AllianceHeroTask_Rank& r = data_.rank;
    const std::string none = lang(4910);
    // There is a block for each of the three places even when fewer alliances are ranked. The
    // alliance and the prize are looked up separately, so a place that nobody holds still shows
    // its prize.
    for (std::size_t i = 0; i < kPlaces; ++i) {
        host::UIListItem* item = list->addItem(i);
        engine::GameObject* block = item ? item->go.get() : nullptr;
        if (!block) continue;
        const p_herorank* place = i < r.ranks.size() ? &r.ranks[i] : nullptr;
        setCellText(block, "txtPlace", lang(14009, i + 1));
        setCellText(block, "txtName", lang(20280, place ? place->allianceName : none));
        setCellText(block, "txtServer", place ? serverLine(20281, *place) : lang(20289));
        setCellText(block, "txtPoint", place ? lang(20278, place->point_all) : lang(20278, none));
        setCellText(block, "txtPointRank", place ? lang(20282, place->point_rank) : lang(20282, none));
        const AwardList prize = i < r.awards.size() ? gameTools::analyzeAward(r.awards[i]) : AwardList{};
        auto* lines = getCom<host::UIList>("listLine", block);
        if (!lines) continue;
        lines->clear();
        // Each pass fills one line: six items give lines starting at 0 and 4, and the second shows
        // two boxes and hides its other two slots. An empty prize adds no line.
        for (std::size_t first = 0; first < prize.size(); first += kBoxesALine) {
            host::UIListItem* lineItem = lines->addItem(first);
            engine::GameObject* line = lineItem ? lineItem->go.get() : nullptr;
            if (!line) continue;
            for (std::size_t k = 0; k < kBoxesALine; ++k) {
                const std::string slot = "nodeBox" + std::to_string(k + 1);
                // Set for all four slots before the loop skips the unused ones, so a short last
                // line shows no empty frames.
                setCellShown(line, slot, first + k < prize.size());
                if (first + k >= prize.size()) continue;
                const AwardItem& a = prize[first + k];
                // Kept so that the next reloadAwards can unload it; the list itself knows nothing
                // of these boxes.
                awardBoxes_.push_back(
                    loadAwardBox(line->find(slot), a.type, a.sid.value_or(0), a.num.value_or(0)));
                setCellShown(line, slot + "/imgGlow", true);
            }
        }
    }
}

// One ranked alliance still gives three rows, two of them with placeholders; ten give ten. Items
// carry only their position, and onRankItemShow reads the rest from data_.
void UIAllianceHeroRank::reloadRankNodes() {
    auto* list = getCom<host::UIList>(kRanks);
    if (!list) return;
    list->clear();
    const std::size_t rows = std::max(kPlaces, data_.rank.ranks.size());
    for (std::size_t i = 0; i < rows; ++i) list->addItem(i);
}

// The position counts from 0 and the place from 1. Places 1 to 3 show a badge, com_paihang001 to
// com_paihang003, and later places show their number, so just one of the two is visible.
void UIAllianceHeroRank::onRankItemShow(engine::GameObject& cell, std::size_t index) {
    const std::vector<p_herorank>& ranks = data_.rank.ranks;
    const std::size_t place = index + 1;
    setCellShown(&cell, "imgBadge", place <= kPlaces);
    setCellShown(&cell, "txtRank", place > kPlaces);
    if (place <= kPlaces)
        menkeWidgets::setSprite(*this, &cell, "imgBadge", "atlas_common",
                                "com_paihang00" + std::to_string(place));
    else
        setCellText(&cell, "txtRank", std::to_string(place));
    // Only the first three rows can lie past the end of ranks, because reloadRankNodes adds rows
    // beyond them only for ranked alliances.
    if (index < ranks.size()) {
        const p_herorank& r = ranks[index];
        setCellText(&cell, "txtName", stringFormat("%s(LV.%s)", r.allianceName, r.allianceLevel));
        setCellText(&cell, "txtLeader", lang(14560, r.allianceLeaderName));
        setCellText(&cell, "txtServer", serverLine(20283, r));
        setCellText(&cell, "txtPoint", lang(20284, r.point_all));
        setCellText(&cell, "txtMember", lang(20285, r.allianceMemberCount));
    } else {
        const std::string none = lang(4910);
        setCellText(&cell, "txtName", none);
        setCellText(&cell, "txtLeader", lang(14560, none));
        setCellText(&cell, "txtServer", lang(20245, none));
        setCellText(&cell, "txtPoint", lang(20284, none));
        setCellText(&cell, "txtMember", lang(20285, none));
    }
}

// Runs on each RefreshPlayerItems, whichever page is open. Nothing changes on screen until the
// reply comes.
void UIAllianceHeroRank::reloadItemBox() {
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    gameTools::sendMsg(cs_HeroHouse_GetTurnInItemList(4), [weak](const MsgData& msg) {
        auto s = std::static_pointer_cast<UIAllianceHeroRank>(weak.lock());
        const auto* reply = msgAs<sc_HeroHouse_GetTurnInItemList>(msg);
        // The window may have closed before the reply arrives; such a reply, or one of another
        // type, is dropped.
        if (!s || !s->isOpen() || !reply) return;
        // The reply replaces the whole table, so an item it does not list falls to 0 and keeps no
        // old count.
        s->data_.items.clear();
        for (const p_turninitem& e : reply->list) s->data_.items[e.sid] = e.count;
        for (PoolCell& c : s->cells_) {
            const auto it = s->data_.items.find(c.sid);
            c.count = it == s->data_.items.end() ? 0 : it->second;
        }
        s->refreshItemBox();
    });
}

// Puts two sources side by side: the pool's count from the last reply and the player's own count,
// read from itemData at the time of drawing.
void UIAllianceHeroRank::refreshItemBox() {
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        PoolCell& c = cells_[i];
        const std::string base = "nodeWindow/pagePool/nodeCells/nodeCell" + std::to_string(i + 1) + "/";
        setText(*this, base + "txtName", menkePanels::itemName(c.sid));
        setText(*this, base + "txtPool", lang(20293, c.count));
        setText(*this, base + "txtOwned", lang(20294, itemData->getCount(c.sid)));
        // Each cell owns one box, so the old one is unloaded before its handle is overwritten.
        if (c.box) unloadItemBox(c.box);
        c.box = loadItemBox(getObj(base + "nodeBox"), c.sid, 0);
    }
}

}  // namespace game
