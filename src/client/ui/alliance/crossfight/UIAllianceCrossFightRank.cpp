/*
 * Shows the war's player rankings, one tab for the winning alliance and one for the losing one.
 * start keeps a copy of the reply and selects the first tab. onSelect points rows_ at that side's
 * items, writes the caption and refills the list, and onItemShow draws each row through rows_.
 * Both sides come with the one reply, so changing tabs sends nothing.
 */
#include "client/ui/alliance/crossfight/UIAllianceCrossFightRank.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/rank/rankRows.h"
#include "platform/host/UIList.h"
#include "platform/host/UITabs.h"

namespace game {

using mainCityWidgets::setText;

GAME_REGISTER_UI(UIAllianceCrossFightRank, .resName = "uiLianMengCrossFightRank", .scale = "nodeWindow");

namespace {
constexpr const char* kList = "nodeWindow/listRank";
}

void UIAllianceCrossFightRank::start(const OpenArgs& args) {
    const auto* reply = args.empty() ? nullptr : std::any_cast<sc_AllianceFightRank>(&args.front());
    if (!reply) gameTools::logError("UIAllianceCrossFightRank: opened without a ranking reply");
    // Kept as the window's own copy because rows_ points into it. Replacing data_ while the list
    // is filled would leave rows_ pointing at old items.
    data_ = reply ? *reply : sc_AllianceFightRank{};
    // A pointer from an earlier opening may no longer be valid after the assignment above.
    rows_ = nullptr;
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    registerEvent(EventType::ClearAlliance, this, [this](const EventParams&) { closeSelf(); });
    setText(*this, "nodeWindow/txtTitle", lang(30235));
    setText(*this, "nodeWindow/nodeHead/txtRank", lang(30088));
    setText(*this, "nodeWindow/nodeHead/txtName", lang(35220));
    setText(*this, "nodeWindow/nodeHead/txtWins", lang(30776));
    setText(*this, "nodeWindow/nodeHead/txtDamage", lang(30777));
    for (const char* look : {"txtOn", "txtOff"}) {
        setText(*this, std::string("nodeWindow/tabs/tabWin/") + look, lang(30778));
        setText(*this, std::string("nodeWindow/tabs/tabFail/") + look, lang(30779));
    }
    if (auto* list = getCom<host::UIList>(kList))
        list->setProxy(weak_from_this(), "onItemShow",
                       [this](host::UIListItem& item, const std::any&) { onItemShow(item); });
    if (auto* tabs = getCom<host::UITabs>("nodeWindow/tabs")) {
        // Both handlers are in place before the first selection, because the drawing of the list
        // starts from onSelect.
        tabs->setProxy(weak_from_this(), "onSelect", [this](host::UITabItem&, int i) { onSelect(i); });
        tabs->select(0);
    } else {
        // Without the tabs node the winners' list is still drawn, by a direct call.
        onSelect(0);
    }
}

void UIAllianceCrossFightRank::onSelect(int index) {
    // Index 0 is the winning side and 1 the losing side. Another index has no side, which clears
    // the caption and leaves the list empty.
    const p_alliancefight_rank_info* side = index == 0   ? &data_.rank_win
                                            : index == 1 ? &data_.rank_fail
                                                         : nullptr;
    // Set before the list is refilled, since onItemShow looks its rows up here.
    rows_ = side ? &side->items : nullptr;
    setText(*this, "nodeWindow/txtCaption",
            side ? lang(index == 0 ? 30780 : 30781, side->area, side->name) : std::string());
    auto* list = getCom<host::UIList>(kList);
    if (!list) return;
    list->clear();
    // Items are numbered from 1, so item 1 stands for the side's first entry. The rows keep the
    // reply's order; nothing is sorted here.
    for (std::size_t i = 0; rows_ && i < rows_->size(); ++i) list->addItem(static_cast<int>(i + 1));
}

void UIAllianceCrossFightRank::onItemShow(host::UIListItem& item) {
    const p_alliancefight_rank_item* r = rows_ ? rankRows::rowAt(*rows_, item) : nullptr;
    if (!r) return;
    engine::GameObject& row = *item.go;
    const int place = rankRows::placeOf(item);
    rankRows::drawPlace(*this, row, place);
    // The number is hidden for places 1 to 3 and shown from place 4 on. It is set both ways each
    // time, so a row object used for another place does not keep the old state.
    if (engine::GameObject* number = row.find("txtRank")) number->setActive(place > 3);
    rankRows::setRowText(*this, row, "txtName", r->name);
    rankRows::setRowText(*this, row, "txtWins", std::to_string(r->wins));
    rankRows::setRowText(*this, row, "txtDamage", gameTools::bigNumberConvert(r->damage));
}

}  // namespace game
