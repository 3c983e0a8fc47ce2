// One banquet's seats: the grid of its type (five or twenty-five rows of two), the guest book,
// the header lines and the countdown, and the seat tap that starts a join.

#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/message/activity/activityParameterMsgs.h"
#include "client/message/item/itemPushes.h"
#include "client/ui/banquet/UIBanquet.h"
#include "client/ui/banquet/banquetWidgets.h"
#include "client/ui/popup/UIPopupGouMaiTiShi.h"
#include "client/ui/popup/popupArgs.h"
#include "client/ui/popup/uiPopupUse.h"
#include "platform/host/UIList.h"

namespace game {

using banquetWidgets::put;
using banquetWidgets::replyTo;
using banquetWidgets::show;

namespace {

// The cast relies on UIBanquet::make, which passes the window itself as the parent of each panel.
UIBanquet& owner(UIBanquetWindow& p) {
    return static_cast<UIBanquet&>(p.parent);
}

// Has to agree with the visibility set in show: type 1 fills listFamily, any other type
// listOfficial.
const char* gridOf(int type) {
    return type == 1 ? "listFamily" : "listOfficial";
}

}  // namespace

// Sets up drawing only; the rows come later from show. A grid row carries just its index, and the
// seats are looked up in tables when the row is drawn, so row 3 draws seats 6 and 7.
void UIBanquetIndoor::onCreate(UIBase&, UIBanquetWindow&) {
    addClickByPath("btnClose", [](UIBanquetWindow& p) { p.close(); });
    for (const char* grid : {"listFamily", "listOfficial"})
        if (host::UIList* list = getList(grid))
            list->setProxy(weak_from_this(), "onItemShow",
                           [this](host::UIListItem& item, const std::any& data) {
                               const auto* row = std::any_cast<int>(&data);
                               if (!item.go || !row) return;
                               if (engine::GameObject* left = getObj("seatL", item.go.get()))
                                   drawSeat(*left, 2 * *row);
                               if (engine::GameObject* right = getObj("seatR", item.go.get()))
                                   drawSeat(*right, 2 * *row + 1);
                           });
    if (host::UIList* book = getList("listBook"))
        book->setProxy(weak_from_this(), "onItemShow", [this](host::UIListItem& item, const std::any& data) {
            // The type must be exactly the pair that show adds, or the line stays undrawn.
            const auto* line = std::any_cast<std::pair<int, p_party_guest>>(&data);
            if (!item.go || !line) return;
            put(*this, "txtLine", std::to_string(line->first) + "." + line->second.name, item.go.get());
            const auto info = banquetRules::getJoinInfo(line->second.type, {}, rate, line->second.score);
            put(*this, "txtDesc", info ? info->desc : std::string(), item.go.get());
        });
}

void UIBanquetIndoor::onOpen(const OpenArgs& args) {
    // The pointer cast checks the type before the value is read, so a missing or non-bool first
    // argument counts as another's banquet instead of throwing.
    const bool self = !args.empty() && std::any_cast<bool>(&args[0]) && std::any_cast<bool>(args[0]);
    const auto* own = args.size() > 1 ? std::any_cast<sc_Party_EnterMain>(&args[1]) : nullptr;
    const auto* other = args.size() > 1 ? std::any_cast<sc_Party_EnterParty>(&args[1]) : nullptr;
    rate = 1;
    // Each opening takes a new number. If the panel is opened again before the first reply
    // arrives, that reply carries the older number and is dropped.
    const int opening = ++opening_;
    // The doubling event changes nothing shown (the server's scores stand); the panel is built in
    // its reply, as the other banquet panels are.
    auto build = [self, own = own ? std::optional(*own) : std::nullopt,
                  other = other ? std::optional(*other) : std::nullopt,
                  opening](UIBanquetIndoor& p, const auto&) {
        if (opening != p.opening_ || !p.isOpen) return;
        // Holds back the item push's award display while the seats are shown; onClose and the
        // window's onClear switch it back on.
        itemPushGlobals->ItemBoxUpdateHide = true;
        if (self && own)
            p.show(true, own->glist, own->score, own->countdown, gameDataManager->getPlayerNickName(),
                   gameDataManager->getId(), own->type);
        else if (other)
            p.show(false, other->glist, other->score, other->countdown, other->name, other->id, other->type);
        else
            gameTools::logError("banquet view opened without its banquet; nothing shown");
        // These follow show, so the seats are already built beneath them. One reply can open both,
        // the new arrivals first and then the result.
        if (self && own && !own->newlist.empty()) owner(p).openPanel("Message", makeArgs(own->newlist));
        if (self && own && own->state == 2) owner(p).openPanel("Reward", makeArgs(*own));
    };
    gameTools::sendMsg(cs_Activity_GetParameterInfo(56, banquetRules::kDoublingEvent),
                       replyTo<UIBanquetIndoor, sc_Activity_GetParameterInfo>(*this, build));
}

// Rebuilds the whole view from one reply, for a first opening and for a reload of the own banquet.
// The flags and tables are set before the grid is filled, because drawSeat reads them.
void UIBanquetIndoor::show(bool self, const std::vector<p_party_guest>& glist, std::int64_t score,
                           std::int64_t countdown, const std::string& name, std::int64_t id,
                           int banquetType) {
    isSelf = self;
    type = banquetType;
    const int seatsHere = banquetRules::seatCount(type);
    // On a reload of the own banquet name refers to player.name itself; the temporary Header
    // copies it before player is overwritten.
    player = Header{name, banquetRules::guestCount(glist), score, id, countdown, type};
    const std::string me = std::to_string(gameDataManager->getId());
    isJoin = false;
    for (const p_party_guest& g : glist) isJoin = isJoin || std::to_string(g.id) == me;
    banquetWidgets::show(*this, "listFamily", type == 1);
    banquetWidgets::show(*this, "listOfficial", type != 1);
    banquetWidgets::sprite(*this, "imgTitle", type == 1 ? "banquet_title_family" : "banquet_title_official");
    // Indexed by seat, with an empty optional for a free seat.
    tables = banquetRules::seats(glist, type);
    if (host::UIList* grid = getList(gridOf(type))) {
        grid->clear();
        // Each row holds two seats, so ten seats give rows 0 to 4.
        for (int row = 0; row < seatsHere / 2; ++row) grid->addItem(row);
    }
    if (host::UIList* book = getList("listBook")) {
        book->clear();
        // Numbers the guests, not the seats: with only seats 0 and 4 taken, the book's lines are 1
        // and 2.
        int line = 0;
        for (const auto& seat : tables)
            if (seat) book->addItem(std::pair<int, p_party_guest>{++line, *seat});
    }
    put(*this, "txtGuests", lang(11109, player.size, seatsHere));
    put(*this, "txtScore", lang(11124, score));
    put(*this, "txtId", lang(11107, id));
    // The countdown is milliseconds left and the clock runs in seconds: 90000 received at 100 s
    // ends at 190 s.
    endTime = banquetNow() + static_cast<double>(countdown) / 1000.0;
    banquetWidgets::show(*this, "txtNoGuest", glist.empty());
    // The tick holds the panel weakly, so the hook does not keep it alive. A reload replaces the
    // hook instead of adding a second one.
    std::weak_ptr<UIBanquetWindow> weak = weak_from_this();
    hook_.set([weak] {
        if (auto p = std::static_pointer_cast<UIBanquetIndoor>(weak.lock())) p->update();
    });
    // Draws the time at once instead of waiting for the first tick.
    update();
}

// An index outside tables is drawn like a free seat, since g is null in both cases; the tap
// handler checks the range again.
void UIBanquetIndoor::drawSeat(engine::GameObject& cell, int seat) {
    const std::optional<p_party_guest>* at = seat >= 0 && static_cast<std::size_t>(seat) < tables.size()
                                                 ? &tables[static_cast<std::size_t>(seat)]
                                                 : nullptr;
    const p_party_guest* g = at && *at ? &**at : nullptr;
    // A guest of this kind still has a frame, name and head, but the table is shown broken and
    // without a dish.
    const bool broken = g && g->type == banquetRules::kDisruptKind;
    banquetWidgets::show(*this, "imgTable", !broken, &cell);
    banquetWidgets::show(*this, "imgBroken", broken, &cell);
    banquetWidgets::show(*this, "btnArrow", !g && !isSelf && !isJoin, &cell);
    banquetWidgets::show(*this, "imgFrame", g != nullptr, &cell);
    banquetWidgets::show(*this, "imgPlate", g != nullptr, &cell);
    // Only kinds 1 to 3 have a dish; a guest of any other kind shows none.
    for (int dish = 1; dish <= 3; ++dish)
        banquetWidgets::show(*this, "imgDish" + std::to_string(dish), g && !broken && g->type == dish, &cell);
    if (g) {
        banquetWidgets::sprite(*this, "imgFrame/imgHead", g->head, &cell);
        put(*this, "imgPlate/txtName", g->name, &cell);
    }
    if (engine::GameObject* arrow = getObj("btnArrow", &cell)) {
        // The same cell can be drawn again, so the earlier handler is removed before one for the
        // current seat is added.
        removeClick(arrow);
        addClick(arrow, [seat](UIBanquetWindow& p) {
            auto& view = static_cast<UIBanquetIndoor&>(p);
            // Only an empty seat of another's banquet the player does not sit at takes a tap.
            const bool free = static_cast<std::size_t>(seat) < view.tables.size() &&
                              !view.tables[static_cast<std::size_t>(seat)];
            if (free && !view.isSelf && !view.isJoin) view.onClickJoin(seat);
        });
    }
}

void UIBanquetIndoor::update() {
    // Without an end time, before the first show or after stop, there is nothing to count down.
    if (!endTime) return;
    put(*this, "txtTime", lang(11123, gameTools::transHMS(*endTime - banquetNow())));
}

// Asks for the banquet by the id kept in player, so it needs a show to have run before.
void UIBanquetIndoor::reload(bool) {
    gameTools::sendMsg(
        cs_Party_EnterParty(4, player.id, true),
        replyTo<UIBanquetIndoor, sc_Party_EnterParty>(*this, [](UIBanquetIndoor& p, const auto& r) {
            // The reply is of the other-banquet type, so for the own one show is called directly
            // with isSelf kept true and the name and id taken from the header.
            if (p.isSelf) {
                // The own banquet is entered like another's on a reload: same seats.
                p.show(true, r.glist, r.score, r.countdown, p.player.name, p.player.id, r.type);
                return;
            }
            // Another's banquet goes through onOpen, which takes a new opening number and waits
            // for the event reply before it redraws.
            p.onOpen(makeArgs(false, r));
        }));
}

void UIBanquetIndoor::onClose(const OpenArgs&) {
    itemPushGlobals->ItemBoxUpdateHide = false;
    stop();
    // The hall asks for its list again, which brings the joins left up to date after a join made
    // here.
    owner(*this).outdoor().reload();
}

// Called by onClose and by the window's onClear, so it has to stand being run twice.
void UIBanquetIndoor::stop() {
    hook_.clear();
    endTime.reset();
}

// Tries the ways to join in order: a join still left, then an extra join by item if one is held,
// otherwise by purchase. The daily limit applies only to the extra joins, so it is checked after
// the free ones.
void UIBanquetIndoor::onClickJoin(int index) {
    UIBanquetOutdoor& hall = owner(*this).outdoor();
    const std::int64_t today = banquetRules::extraJoinsToday();
    const std::int64_t limit = banquetRules::extraJoinLimit();
    if (hall.reverts > 0) {
        owner(*this).openPanel("Join", makeArgs(index, player.id));
        return;
    }
    if (today >= limit) {
        alert(lang(30819));
        return;
    }
    std::weak_ptr<UIBanquetWindow> weak = weak_from_this();
    const std::int64_t held = itemData->getCount(banquetRules::kExtraJoinItem);
    if (held <= 0) {
        // The prompt may be answered after the window has closed, so the callback checks both that
        // the panel still exists and that its parent is open.
        PopupCountOnlyCallback bought = [weak, index](std::int64_t) {
            auto p = std::static_pointer_cast<UIBanquetIndoor>(weak.lock());
            if (p && p->parent.isOpen()) p->extraJoin(index, false);
        };
        // The last argument is at least 1 here, because reaching the limit has already returned
        // above: limit 5 with 2 used passes 3.
        uiMgr->openUI("UIPopupGouMaiTiShi", true,
                      makeArgs(std::int64_t{banquetRules::kExtraJoinItem}, directBuy::kJoinPartyKind,
                               std::int64_t{0}, bought, std::int64_t{limit - today}));
        return;
    }
    const ItemRecord* item = itemData->get(banquetRules::kExtraJoinItem);
    // Confirming only leads on to the join panel; the item is not spent at this point.
    uiPopupUse::show(banquetRules::kExtraJoinItem, held, lang(30820, item ? item->name : std::string()),
                     [weak, index] {
                         auto p = std::static_pointer_cast<UIBanquetIndoor>(weak.lock());
                         if (p && p->parent.isOpen()) p->extraJoin(index, true);
                     });
}

// Raises the hall's counts locally, without a reply, so the title and the next seat tap see the
// extra join: 0 of 3 becomes 1 of 4. The next list reply overwrites both numbers.
void UIBanquetIndoor::extraJoin(int index, bool byItem) {
    UIBanquetOutdoor& hall = owner(*this).outdoor();
    hall.reverts += 1;
    hall.revertsMax += 1;
    hall.refreshTitle();
    // A purchase is counted in daily state 29 by the direct-buy prompt itself; an item is spent
    // with the join it allows, so that join's success counts it (once).
    if (byItem) extraByItem = true;
    owner(*this).openPanel("Join", makeArgs(index, player.id));
}

}  // namespace game
