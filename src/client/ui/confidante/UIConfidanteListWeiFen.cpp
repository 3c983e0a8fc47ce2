// The standing-ranks page of the confidante list: eleven ranks with their holders, conditions and
// bonus, the info popup of a holder, the appoint list and the promotion / demotion panels.
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/framework/audioManager.h"
#include "client/gameData/confidante/confidanteData.h"
#include "client/ui/confidante/UIConfidanteList.h"
#include "client/ui/confidante/confidanteViews.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Tween.h"
#include "platform/host/UIList.h"

#include <algorithm>

namespace game {

namespace {

using confidanteView::plainNumber;
using confidanteView::setShown;
using confidanteView::setText;

// Page rows are looked up under kContent by name, "weiFen" plus the rank, so "weiFen4" is rank 4.
// kInfo ends in a slash because the popup's child names are appended to it directly.
constexpr const char* kContent = "nodeWeiFen/scroll/View/Content";
constexpr const char* kInfo = "nodeInfo/nodeWindow/";

std::string titleStyle(const std::string& text) {
    return "<gradient=#f7f5c2,#e2bb7e><outline=2,1,#44150F>" + text + "</outline></gradient>";
}

// Ranks count from 1, the highest, to kRanks. The result is null when the table has no row for the
// rank, so callers test it before reading a column.
const config::Row* rankRow(int rank) {
    return dataConfigMgr::getWifeStandingConfig(rank);
}

std::string rankName(int rank) {
    const config::Row* row = rankRow(rank);
    return row ? lang(row->getInt("nameid")) : std::string();
}

// Value is in hundredths of a percent. A rank without a row counts as 0 and adds nothing to the
// total.
std::int64_t rankValue(int rank) {
    const config::Row* row = rankRow(rank);
    return row ? row->getInt("value") : 0;
}

// Turns hundredths of a percent into display text: 1250 is divided by 100.0 to 12.5 and gets its
// percent sign. Dividing by a floating-point number keeps the fraction.
std::string bonusText(std::int64_t value) {
    return plainNumber(static_cast<double>(value) / 100.0) + "%";
}

// "btnHead<sid>" -> sid; 0 for any other name.
std::int32_t sidOfHead(const std::string& name) {
    // The prefix is 7 characters, so a name of exactly 7 is the button of an empty slot, as
    // drawHead names it. The cap of 16 leaves at most nine digits, and 999999999 still fits in 32
    // bits, so the sum below cannot overflow.
    if (name.rfind("btnHead", 0) != 0 || name.size() == 7 || name.size() > 16) return 0;
    std::int32_t sid = 0;
    for (std::size_t i = 7; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return 0;
        sid = sid * 10 + (name[i] - '0');
    }
    return sid;
}

// "weiFen<rank>" of an ancestor -> rank; 0 when none.
int rankOfNode(const engine::GameObject& node) {
    // Starts at the node itself and climbs to the root, since a head button sits a few levels
    // below its rank row. A name with the prefix but no valid number, such as "weiFenX", parses as
    // 0 and the climb goes on.
    for (const engine::GameObject* n = &node; n; n = n->parent()) {
        const std::string& name = n->name();
        if (name.rfind("weiFen", 0) == 0 && name.size() > 6) {
            const int rank = std::atoi(name.c_str() + 6);
            if (rank >= 1 && rank <= UIConfidanteList::kRanks) return rank;
        }
    }
    return 0;
}

}  // namespace

void UIConfidanteList::bindWeiFenOnce() {
    // Ranks 4 and up get a fold handler because they show their holders in a list; ranks 1 to 3
    // have fixed slots. The lambda copies r, so each title keeps its own rank after the loop ends.
    if (engine::GameObject* content = getObj(kContent))
        for (int r = 4; r <= kRanks; ++r)
            if (engine::GameObject* row = content->findChild("weiFen" + std::to_string(r)))
                addClickByPath(
                    "btnTitle", [this, r](engine::GameObject&) { onFold(r); }, row);
    const std::string base = kInfo;
    addClickByPath(base + "btnAppoint", &UIConfidanteList::onAppointClicked);
    addClickByPath(base + "btnClose", [this](engine::GameObject&) { setShown(*this, "nodeInfo", false); });
    addClickByPath("nodeAppoint/nodeWindow/btnClose",
                   [this](engine::GameObject&) { setShown(*this, "nodeAppoint", false); });
    addClickByPath("nodePromote/imgMask", &UIConfidanteList::onPanelMask);
    addClickByPath("nodeDemote/imgMask", &UIConfidanteList::onPanelMask);
}

// Rank 1 has nothing above it and never qualifies. Otherwise both intimacy and charm must reach
// the thresholds of rank - 1, where equal is enough; an unknown confidante or a missing row gives
// false. Whether the higher rank still has room is not looked at.
bool UIConfidanteList::qualifiesAbove(std::int32_t sid, int rank) const {
    if (rank < 2) return false;
    const config::Row* above = rankRow(rank - 1);
    const p_wife* w = confidanteData->getWifeDataById(sid);
    return above && w && w->intimacy >= above->getInt("intimacy") && w->charm >= above->getInt("charm");
}

// Every holder counts once at the value of her rank: two holders at 150 and three at 100 give 600,
// which bonusText shows as 6 percent. The cast keeps the multiplication signed, as size() is
// unsigned.
std::int64_t UIConfidanteList::totalBonus() const {
    std::int64_t total = 0;
    for (int r = 1; r <= kRanks; ++r)
        total += static_cast<std::int64_t>(weifenList[static_cast<std::size_t>(r - 1)].size()) * rankValue(r);
    return total;
}

// One holder who meets the conditions of the rank above is enough to light the dot. Rank 1 is left
// out because it cannot rise, and the outer loop ends after the first rank with a match.
void UIConfidanteList::refreshWeifenTabRedDot() {
    bool red = false;
    for (int r = 2; r <= kRanks && !red; ++r)
        for (std::int32_t sid : weifenList[static_cast<std::size_t>(r - 1)])
            red = red || qualifiesAbove(sid, r);
    setShown(*this, "tabs/tabWeiFen/imgRed", red);
}

// Redraws the whole page from weifenList, so the lists must be up to date before the call.
void UIConfidanteList::bindWeiFenListPanel(bool autoScroll) {
    refreshWeifenTabRedDot();
    setShown(*this, "nodeWeiFen", true);
    int target = 0;
    // Picks the highest rank that has a holder. With ranks 1 to 3 empty and someone in 4, target
    // is 4; with no holders at all it stays 0 and no scroll is requested.
    for (int r = 1; r <= kRanks && target == 0; ++r)
        if (!weifenList[static_cast<std::size_t>(r - 1)].empty()) target = r;
    for (int r = 1; r <= kRanks; ++r) drawRank(r);
    setText(*this, "nodeWeiFen/txtBonus",
            lang(13340) + "<color=#85CD96>" + lang(13347) + "+" + bonusText(totalBonus()) + "</color>");
    // The scroll is only requested here, with a delay of 0.1 seconds, not carried out. A redraw
    // after a move passes false, so it asks for no jump.
    if (autoScroll && target > 0) {
        scrollTarget_ = target;
        scrollIn_ = 0.1;
    }
}

// Fills one rank row from the table and weifenList. It can be called again on a row already drawn:
// slots are overwritten and list heads reused by name.
void UIConfidanteList::drawRank(int rank) {
    engine::GameObject* content = getObj(kContent);
    engine::GameObject* row = content ? content->findChild("weiFen" + std::to_string(rank)) : nullptr;
    const config::Row* cfg = rankRow(rank);
    if (!row || !cfg) {
        gameTools::logError("UIConfidanteList: rank " + std::to_string(rank) +
                            " has no row on the page or in t_wifestanding");
        return;
    }
    row->setActive(true);
    const auto& holders = weifenList[static_cast<std::size_t>(rank - 1)];
    const std::size_t n = holders.size();
    setText(*this, "btnTitle/txtTitle", titleStyle(lang(cfg->getInt("nameid"))), row);
    // The last rank shows only its number of holders; the others show holders against the count
    // column, such as (2/4).
    setText(*this, "txtCount",
            rank == kRanks ? stringFormat("(%s)", n) : stringFormat("(%s/%s)", n, cfg->getInt("count")), row);
    setText(*this, "txtCondLabel", lang(13341), row);
    setText(*this, "txtCond", lang(cfg->getInt("descid"), cfg->getInt("intimacy"), cfg->getInt("charm"), 1),
            row);
    setText(*this, "txtEffectLabel", lang(13342), row);
    setText(*this, "txtEffect", lang(13347) + "+" + bonusText(cfg->getInt("value")), row);

    // The top three ranks have as many slots as their number. Rank 3 with two holders fills slots
    // 1 and 2 and passes sid 0 for slot 3, which drawHead shows as empty.
    if (rank <= 3) {
        for (int j = 1; j <= rank; ++j) {
            engine::GameObject* slot = row->findChild("slot" + std::to_string(j));
            if (!slot) continue;
            drawHead(*slot, static_cast<std::size_t>(j) <= n ? holders[static_cast<std::size_t>(j - 1)] : 0,
                     rank);
        }
        return;
    }
    engine::GameObject* heads = row->findChild("listHeads");
    if (!heads) return;
    // A redraw always unfolds the row. The flag is reset together with the list's visibility, or
    // the next click on the title would flip the wrong way.
    folded_[static_cast<std::size_t>(rank - 1)] = false;
    heads->setActive(n > 0);
    engine::GameObject* templ = heads->findChild("imgHeadBg");
    if (!templ) return;
    for (std::size_t k = 0; k < n; ++k) {
        const std::string name = "imgHeadBg" + std::to_string(k);
        engine::GameObject* item = heads->findChild(name);
        // Copies are made only when a longer list needs them, and their numbered names let later
        // draws find them again. The item pointer outlives the local handle, so it relies on the
        // parent, heads, holding the new child.
        if (!item) {
            auto made = engine::instantiate(*templ, heads);
            made->setName(name);
            item = made.get();
        }
        item->setActive(true);
        drawHead(*item, holders[k], rank);
    }
    // Surplus heads from an earlier, longer list are kept for reuse and hidden.
    for (std::size_t k = n;; ++k) {
        engine::GameObject* item = heads->findChild("imgHeadBg" + std::to_string(k));
        // Copies are numbered from 0 without gaps, so the first missing name ends the loop. After
        // a draw with five heads and now three, numbers 3 and 4 are hidden and the search for 5
        // stops it.
        if (!item) break;
        item->setActive(false);
    }
}

void UIConfidanteList::drawHead(engine::GameObject& slot, std::int32_t sid, int rank) {
    // The button is taken by position because its name changes with the holder.
    engine::GameObject* button = slot.childCount() > 0 ? slot.child(0) : nullptr;
    if (!button) return;
    // The name carries the sid to onHeadClicked, which reads it back through sidOfHead. It must be
    // set before the image call below, which finds the button by this name.
    button->setName(sid ? "btnHead" + std::to_string(sid) : std::string("btnHead"));
    setShown(*this, "imgEmpty", sid == 0, &slot);
    confidanteView::setLargeImage(*this, button->name(),
                                  sid ? confidanteView::lookOf(sid).head : std::string(), &slot);
    setText(*this, "txtName", sid ? confidanteView::nameOf(sid) : std::string(), &slot);
    setShown(*this, "imgLight", sid != 0 && qualifiesAbove(sid, rank), &slot);
    // Slots are reused, so the earlier handler is removed first; an emptied slot then ends up with
    // none.
    removeClick(button);
    if (sid) addClick(button, &UIConfidanteList::onHeadClicked);
}

void UIConfidanteList::onFold(int rank) {
    engine::GameObject* content = getObj(kContent);
    engine::GameObject* row = content ? content->findChild("weiFen" + std::to_string(rank)) : nullptr;
    engine::GameObject* heads = row ? row->findChild("listHeads") : nullptr;
    // An empty rank has its list hidden by drawRank, and a click must not bring it up or change
    // the flag.
    if (!heads || weifenList[static_cast<std::size_t>(rank - 1)].empty()) return;
    bool& folded = folded_[static_cast<std::size_t>(rank - 1)];
    folded = !folded;
    heads->setActive(!folded);
}

// Recovers the confidante from the button's name and the rank from the row above it, then fills
// the info popup. The stored selection is what the appoint list and the later move work on.
void UIConfidanteList::onHeadClicked(engine::GameObject& node) {
    const std::int32_t sid = sidOfHead(node.name());
    const int rank = rankOfNode(node);
    const p_wife* w = confidanteData->getWifeDataById(sid);
    if (!sid || !rank || !w) return;
    selectedSid_ = sid;
    selectedRank_ = rank;
    setShown(*this, "nodeInfo", true);
    const std::string base = kInfo;
    setText(*this, base + "txtTitle", titleStyle(rankName(rank)));
    if (engine::GameObject* window = getObj("nodeInfo/nodeWindow")) {
        window->setScale({0, 0, 1});
        engine::tweens->scale(*window, {1, 1, 1}, 0.25, engine::Ease::OutSine);
    }
    confidanteView::setLargeImage(*this, base + "imgHead", confidanteView::lookOf(sid).head);
    setText(*this, base + "txtName", confidanteView::nameOf(sid));
    setText(*this, base + "txtIntimacyLabel", lang(30182, ""));
    setText(*this, base + "txtCharmLabel", lang(13308, ""));
    auto bar = [&](const std::string& slider, const std::string& label, std::int64_t own,
                   const char* column) {
        auto* s = getCom<engine::Slider>(base + slider);
        // Rank 1 has no next threshold to measure against, so the bar is drawn full with a fixed
        // text.
        if (rank == 1) {
            if (s) {
                s->setRange(0, 1);
                s->setValueWithoutNotify(1);
            }
            setText(*this, base + label, lang(13344));
            return;
        }
        // The goal comes from the rank above, not the current one. With 450 of 500 the label is
        // red, and from 500 on it turns green.
        const std::int64_t top = rankRow(rank - 1) ? rankRow(rank - 1)->getInt(column) : 0;
        if (s) {
            s->setRange(0, static_cast<float>(top));
            s->setValueWithoutNotify(static_cast<float>(own));
        }
        const char* form = own >= top ? "<color=#85CD69>%s/%s</color>" : "<color=#FF4B4B>%s/%s</color>";
        setText(*this, base + label, stringFormat(form, own, top));
    };
    bar("sliderIntimacy", "txtIntimacy", w->intimacy, "intimacy");
    bar("sliderCharm", "txtCharm", w->charm, "charm");
    setText(*this, base + "btnAppoint/txt", lang(13345));
    setText(*this, base + "txtEffect",
            lang(13343) + "：<color=#F9D568>" + lang(13347) + "+" + bonusText(rankValue(rank)) + "</color>");
}

void UIConfidanteList::onAppointClicked(engine::GameObject& /*node*/) {
    setShown(*this, "nodeAppoint", true);
    if (engine::GameObject* window = getObj("nodeAppoint/nodeWindow")) {
        window->setScale({0, 0, 1});
        engine::tweens->scale(*window, {1, 1, 1}, 0.25, engine::Ease::OutSine);
    }
    setText(*this, "nodeAppoint/nodeWindow/txtTitle", titleStyle(lang(13345)));
    auto* list = getCom<host::UIList>("nodeAppoint/nodeWindow/list");
    if (!list) return;
    // The handler fills a row from the rank stored in its item. The list gets a weak reference to
    // this window along with it.
    list->setProxy(weak_from_this(), "onItemShow", [this](host::UIListItem& item, const std::any& data) {
        // The row is named by its index so that onAppointItem can tell which rank was clicked.
        if (item.go) confidanteView::nameRow(*item.go, item.index);
        // addItem is given an int, so the cast must ask for exactly int; another type would yield
        // null and the row would be skipped.
        const int* rank = std::any_cast<int>(&data);
        engine::GameObject* go = item.go.get();
        const config::Row* cfg = rank ? rankRow(*rank) : nullptr;
        if (!go || !cfg) return;
        const bool current = *rank == selectedRank_;
        setShown(*this, "imgCurrent", current, go);
        setText(*this, "txtTip", current ? lang(13346) : std::string(), go);
        const std::size_t n = weifenList[static_cast<std::size_t>(*rank - 1)].size();
        // Ranks at or below the current one are turned white; higher ranks keep the label's own
        // colour.
        const bool white = *rank >= selectedRank_;
        std::string text = *rank == kRanks ? stringFormat("%s（%s）", lang(cfg->getInt("nameid")), n)
                                           : stringFormat("%s（%s/%s）", lang(cfg->getInt("nameid")), n,
                                                          cfg->getInt("count"));
        if (white) text = "<color=#FFF>" + text + "</color>";
        setText(*this, "btn/txt", text, go);
        addClick(go->find("btn"), &UIConfidanteList::onAppointItem);
    });
    // Emptied first, since each opening adds all ranks again. They must go in from 1 upward,
    // because onAppointItem takes index + 1 as the rank.
    list->clear();
    for (int r = 1; r <= kRanks; ++r) list->addItem(r);
}

void UIConfidanteList::onAppointItem(engine::GameObject& node) {
    const engine::GameObject* row = confidanteView::rowOf(node);
    const int rank = row ? confidanteView::rowIndex(*row) + 1 : 0;
    // Index 0 is rank 1, and a click outside a known row gives 0. Choosing the rank already held
    // sends nothing.
    if (rank < 1 || rank > kRanks || rank == selectedRank_) return;
    // The reply may arrive after the window has closed or gone, so the callback holds only a weak
    // pointer and also checks isOpen, as the instance can outlive its closing.
    std::weak_ptr<UIBase> weak = weak_from_this();
    gameTools::sendMsg(cs_SetWifeStanding, std::tuple{8, selectedSid_, static_cast<std::int16_t>(rank)},
                       [weak](const MsgData& data) {
                           if (auto self = std::static_pointer_cast<UIConfidanteList>(weak.lock());
                               self && self->isOpen())
                               self->onStandingReply(data);
                       });
}

void UIConfidanteList::onStandingReply(const MsgData& data) {
    const auto* reply = msgAs<sc_SetWifeStanding>(data);
    if (!reply) return;
    const int from = reply->oldStanding;
    const int to = reply->newStanding;
    // Both ranks index weifenList below, so they are checked before anything changes. A skipped
    // move leaves the lists and panels as they were.
    if (from < 1 || from > kRanks || to < 1 || to > kRanks) {
        gameTools::logError("UIConfidanteList: a move from rank " + std::to_string(from) + " to " +
                            std::to_string(to) + " names a rank that does not exist; skipped");
        return;
    }
    auto& old = weifenList[static_cast<std::size_t>(from - 1)];
    auto it = std::find(old.begin(), old.end(), selectedSid_);
    if (it == old.end()) {
        gameTools::logError("UIConfidanteList: rank " + std::to_string(from) + " holds no confidante " +
                            std::to_string(selectedSid_) + "; the move is skipped");
        return;
    }
    old.erase(it);
    // She joins at the end of the new rank's holders. The redraw comes after both list changes so
    // that heads, counts, bonus and red dot all show the move.
    weifenList[static_cast<std::size_t>(to - 1)].push_back(selectedSid_);
    bindWeiFenListPanel(false);
    setShown(*this, "nodeAppoint", false);

    // A smaller number is a higher rank: from 5 to 3 is a promotion, from 3 to 5 a demotion.
    const bool promoted = to < from;
    const std::string panel = promoted ? "nodePromote/" : "nodeDemote/";
    setShown(*this, promoted ? "nodePromote" : "nodeDemote", true);
    if (promoted) {
        const config::Row* row = t_confidante[selectedSid_];
        loadSkeleton(getCom<engine::Skeleton>(panel + "skeleton"), row ? row->getText("bsxSkeleton") : "",
                     "animation");
    }
    setText(*this, panel + "txtOld", titleStyle(rankName(from)));
    setText(*this, panel + "txtNew", titleStyle(rankName(to)));
    setText(*this, panel + "txtEffect", stringFormat("%s: %s", lang(13343), lang(13347)));
    setText(*this, panel + "txtOldValue", stringFormat("+%s%s", plainNumber(rankValue(from) / 100.0), "%"));
    setText(*this, panel + "txtNewValue", stringFormat("+%s%s", plainNumber(rankValue(to) / 100.0), "%"));
    // Starts the guard time that onPanelMask measures.
    panelMark_ = engine::frameClock->realtimeSinceStartup();
    audioMgr->playSound(promoted ? "up_bgm" : "seal");
}

void UIConfidanteList::onPanelMask(engine::GameObject& /*node*/) {
    // Clicks in the first kPanelGuard seconds are ignored, so a quick tap does not dismiss the
    // result panel at once.
    if (engine::frameClock->realtimeSinceStartup() - panelMark_ < kPanelGuard) return;
    // The info popup closes too: it still shows the old rank, and selectedRank_ is only renewed by
    // the next click on a head.
    for (const char* path : {"nodePromote", "nodeDemote", "nodeAppoint", "nodeInfo"})
        setShown(*this, path, false);
}

}  // namespace game
