/*
 * Draws two ranking tabs from one variant that holds the latest reply, either players or
 * alliances. The opener supplies the first reply; after that, selecting a tab sends a request, and
 * the answer replaces the variant and the tab index before the redraw. The row callbacks read the
 * same variant, so a row is drawn only while the variant holds its kind. The index also decides
 * whom a worship request is for, which is why it must change together with the variant. Reply
 * handlers hold the window weakly and touch it only while it is open.
 */
#include "client/ui/rank/UIKuafuPaihangbang.h"

#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/ui/player/UIHuodongPlayerInfo.h"
#include "client/ui/rank/rankRows.h"
#include "platform/host/UIList.h"
#include "platform/host/UITabs.h"

namespace game {

GAME_REGISTER_UI(UIKuafuPaihangbang, .resName = "uiKuafuPaihangbang");

namespace {
constexpr std::string_view kWindow = "nodeWindow";

// Prefixes a path with the window node, so "btnClose" becomes "nodeWindow/btnClose". It returns an
// owned string, which lets lambdas and calls use it without caring how long the argument lives.
std::string at(std::string_view path) {
    return std::string(kWindow) + "/" + std::string(path);
}
}  // namespace

void UIKuafuPaihangbang::start(const OpenArgs& args) {
    closing_ = false;
    // Stays false until everything below is connected. A tab selection raised during the setup is
    // then ignored by onSelect and does not ask again for the ranking that was just passed in.
    inited = false;
    index = 0;
    const auto* reply = args.empty() ? nullptr : std::any_cast<sc_Rank_GetCrossRankPlayer>(&args.front());
    if (!reply) gameTools::logError("cross-server rankings: opened without a ranking reply");
    // Without a usable argument the window still opens on an empty players reply, which gives no
    // rows and no worship controls.
    data = reply ? *reply : sc_Rank_GetCrossRankPlayer{};
    addClickByPath(at("btnClose"), [this](engine::GameObject&) { onClickClose(); });
    auto set = [this](std::string_view path, const std::string& text) {
        if (auto* t = getCom<engine::Text>(at(path))) t->text = text;
    };
    set("txtTitle", lang(30604));
    set("tabs/tabPlayer/txt", lang(30605));
    set("tabs/tabAlliance/txt", lang(30606));
    set("txtExplain", lang(30607));
    set("btnMobai/txt", lang(35423));
    set("imgMobaied/txt", lang(35424));
    set("nodeHead/txtRank", lang(30088));
    set("nodeHead/txtName", lang(35220));
    set("nodeHead/txtServer", lang(35325));
    set("nodeHead/txtPower", lang(30485));
    addClickByPath(at("btnMobai"), [this](engine::GameObject&) { onClickMobai(); });
    std::weak_ptr<UIBase> weak = weak_from_this();
    if (auto* list = getCom<host::UIList>(at("listPlayer"))) {
        list->setProxy(weak, "onItemShow",
                       [this](host::UIListItem& item, const std::any&) { onPowerItemShow(item); });
        // A row that leaves view drops its click, so it does not hold on to the player it showed.
        // The row object may already be missing here, hence the test.
        list->setProxy(weak, "onItemHide", [this](host::UIListItem& item, const std::any&) {
            if (engine::GameObject* name = item.go ? item.go->find("btnName") : nullptr) removeClick(name);
        });
    }
    // No hide handler is needed for this list, because its rows never receive a click.
    if (auto* list = getCom<host::UIList>(at("listAlliance")))
        list->setProxy(weak, "onItemShow",
                       [this](host::UIListItem& item, const std::any&) { onAllianceItemShow(item); });
    if (auto* tabs = getCom<host::UITabs>(at("tabs")))
        tabs->setProxy(weak, "onSelect", [this](host::UITabItem&, int i) { onSelect(i); });
    inited = true;
    // Must follow the setProxy calls: this is what adds the first rows, and they are drawn through
    // the handlers set above.
    resetBenfuInfo();
    rankRows::scaleInRanking(*this, {at("listPlayer"), at("listAlliance")});
}

// Nothing on screen changes until the reply arrives, so the former tab's rows stay visible in the
// meantime. An index other than 0 or 1 sends nothing.
void UIKuafuPaihangbang::onSelect(int tabIndex) {
    if (!inited) return;
    std::weak_ptr<UIBase> weak = weak_from_this();
    // Gives the window only while it both exists and is open, and keeps it alive for as long as
    // the reply handler uses it.
    auto self = [weak] {
        auto w = std::static_pointer_cast<UIKuafuPaihangbang>(weak.lock());
        return w && w->isOpen() ? w : nullptr;
    };
    if (tabIndex == 0) {
        gameTools::sendMsg(cs_Rank_GetCrossRankPlayer(3), [self](const MsgData& reply) {
            const auto* r = msgAs<sc_Rank_GetCrossRankPlayer>(reply);
            auto w = self();
            if (!w || !r) return;
            // The variant must be set before the redraw, because resetBenfuInfo returns at once if
            // it still holds the alliances.
            w->data = *r;
            w->index = 0;
            w->resetBenfuInfo();
        });
    } else if (tabIndex == 1) {
        gameTools::sendMsg(cs_Rank_GetCrossRankAlliance(4), [self](const MsgData& reply) {
            const auto* r = msgAs<sc_Rank_GetCrossRankAlliance>(reply);
            auto w = self();
            if (!w || !r) return;
            w->data = *r;
            w->index = 1;
            w->resetKuafuInfo();
        });
    }
}

// Despite its name, rankcount is used as the own place and not as a number of rows. A value of 12
// shows the name, rank and server lines; 0 or less hides them and shows the tip instead.
void UIKuafuPaihangbang::drawOwn(std::int32_t rankcount, std::int32_t areadid, const std::string& name,
                                 bool hasRows, std::int16_t worship, std::int64_t tipText) {
    auto set = [this](std::string_view path, const std::string& text) {
        if (auto* t = getCom<engine::Text>(at(path))) t->text = text;
    };
    auto show = [this](std::string_view path, bool shown) {
        if (engine::GameObject* o = getObj(at(path))) o->setActive(shown);
    };
    const bool ranked = rankcount > 0;
    set("txtMyName", name);
    set("txtMyRank", lang(30036, rankcount));
    set("txtMyServer", lang(30608, areadid));
    set("txtNoRank", lang(tipText));
    for (const char* path : {"txtMyName", "txtMyRank", "txtMyServer"}) show(path, ranked);
    show("txtNoRank", !ranked);
    // Only the value 1 counts as already worshipped. With rows present exactly one of the two
    // controls is visible, and with an empty ranking neither is.
    show("btnMobai", hasRows && worship != 1);
    show("imgMobaied", hasRows && worship == 1);
}

// Clears and refills only the list of the chosen tab, while the other one is just hidden. The
// column headings belong to the players alone.
void UIKuafuPaihangbang::showTab(bool players, std::size_t rows) {
    if (engine::GameObject* head = getObj(at("nodeHead"))) head->setActive(players);
    if (engine::GameObject* l = getObj(at("listPlayer"))) l->setActive(players);
    if (engine::GameObject* l = getObj(at("listAlliance"))) l->setActive(!players);
    if (auto* list = getCom<host::UIList>(at(players ? "listPlayer" : "listAlliance"))) {
        list->clear();
        // The items are places counted from 1, not indexes: three rows add 1, 2 and 3.
        for (std::size_t i = 0; i < rows; ++i) list->addItem(static_cast<int>(i + 1));
    }
}

// Does nothing unless the variant holds the players reply, so a call at the wrong moment cannot
// draw one kind of data in the other's list.
void UIKuafuPaihangbang::resetBenfuInfo() {
    const auto* r = std::get_if<sc_Rank_GetCrossRankPlayer>(&data);
    if (!r) return;
    drawOwn(r->rankcount, r->areadid, lang(30035, gameDataManager->playerInfo.name), !r->ranklist.empty(),
            r->worship, 30609);
    showTab(true, r->ranklist.size());
}

// The alliance counterpart: the own-name line carries the alliance's name here and not the
// player's.
void UIKuafuPaihangbang::resetKuafuInfo() {
    const auto* r = std::get_if<sc_Rank_GetCrossRankAlliance>(&data);
    if (!r) return;
    drawOwn(r->rankcount, r->areadid, lang(35573, r->alliancename), !r->ranklist.empty(), r->worship, 30610);
    showTab(false, r->ranklist.size());
}

// The row is looked up in the current reply at draw time. If the variant has switched to the
// alliances, or the item matches no row, the cell is left alone.
void UIKuafuPaihangbang::onPowerItemShow(host::UIListItem& item) {
    const auto* r = std::get_if<sc_Rank_GetCrossRankPlayer>(&data);
    const p_rank_crossplayer* player = r ? rankRows::rowAt(r->ranklist, item) : nullptr;
    if (!player) return;
    const p_rank_crossplayer& p = *player;
    engine::GameObject& row = *item.go;
    const int place = rankRows::placeOf(item);
    rankRows::drawPlace(*this, row, place);
    rankRows::setRowText(*this, row, "btnName/txtName", rankRows::atPlace(place, p.name));
    rankRows::setRowText(*this, row, "txtServer", rankRows::atPlace(place, lang(15413, p.areaid)));
    rankRows::setRowText(*this, row, "txtPower",
                         rankRows::atPlace(place, gameTools::bigNumberConvert(p.value)));
    if (engine::GameObject* name = row.find("btnName")) {
        removeClick(name);
        // Id and server are copied because the reply they come from is replaced at the next tab
        // selection, while the click may come later.
        addClick(name, [id = p.id, server = p.serverid](engine::GameObject&) {
            UIHuodongPlayerInfo::openPlayerCard(id, server);
        });
    }
}

void UIKuafuPaihangbang::onAllianceItemShow(host::UIListItem& item) {
    const auto* r = std::get_if<sc_Rank_GetCrossRankAlliance>(&data);
    const p_rank_crossalliance* alliance = r ? rankRows::rowAt(r->ranklist, item) : nullptr;
    if (!alliance) return;
    const p_rank_crossalliance& a = *alliance;
    engine::GameObject& row = *item.go;
    const int place = rankRows::placeOf(item);
    rankRows::drawPlace(*this, row, place);
    // Each text of the row goes through atPlace with the same place, so the whole row is styled
    // alike.
    auto put = [&](const char* path, const std::string& text) {
        rankRows::setRowText(*this, row, path, rankRows::atPlace(place, text));
    };
    put("txtName", stringFormat("%s（Lv:%s）", a.alcname, a.alclevel));
    put("txtLeader", lang(14560, a.leadername));
    put("txtPower", lang(14562, gameTools::bigNumberConvert(a.value)));
    put("txtMembers", lang(14561, a.membercount, a.maxcount));
    put("txtServer", lang(30608, a.areaid));
}

void UIKuafuPaihangbang::onClickMobai() {
    // Follows the tab whose reply was drawn last, not the tab last clicked: until the alliances
    // reply arrives, index is still 0 and the kind is 6.
    const int kind = index == 1 ? 7 : 6;
    std::weak_ptr<UIBase> weak = weak_from_this();
    gameTools::sendMsg(cs_Rank_Worship(2, kind), [weak](const MsgData& reply) {
        const auto* worship = msgAs<sc_Rank_Worship>(reply);
        if (!worship) return;
        if (auto self = std::static_pointer_cast<UIKuafuPaihangbang>(weak.lock()); self && self->isOpen()) {
            // Swaps the two controls without a full redraw: the comparison is true only for
            // imgMobaied, so that node is shown and the button is hidden.
            for (auto* node : {self->getObj(at("btnMobai")), self->getObj(at("imgMobaied"))})
                if (node) node->setActive(node == self->getObj(at("imgMobaied")));
        }
        // Outside the window check, so the player sees the worship result even after closing the
        // rankings.
        uiMgr->openUI("UIPaihangbangmobai", true, makeArgs(*worship, true));
    });
}

void UIKuafuPaihangbang::onClickClose() {
    // Works with closing_, which start sets back to false for each opening.
    rankRows::closeRanking(*this, closing_, true);
}

}  // namespace game
