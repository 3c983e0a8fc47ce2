// The points shop, the records with the enemies, the arrivals, the search, the ranking and the
// results of the own finished banquet.

#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/framework/audioManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/message/activity/activityParameterMsgs.h"
#include "client/ui/banquet/UIBanquet.h"
#include "client/ui/banquet/banquetWidgets.h"
#include "client/ui/popup/uiPopupUse.h"
#include "platform/host/CUIBase.h"
#include "platform/host/UIList.h"
#include "platform/host/UITabs.h"

namespace game {

using banquetWidgets::put;
using banquetWidgets::replyTo;
using banquetWidgets::show;

namespace {

UIBanquet& owner(UIBanquetWindow& p) {
    return static_cast<UIBanquet&>(p.parent);
}

// The colour formats of places 1 to 3.
constexpr std::int64_t kRankStyles[] = {30135, 30136, 30137};

std::string typeName(int type) {
    return lang(type == 1 ? 11100 : 11101);
}

// The first t_partyshop row of the item (5716 stands in two rows at one price); none when the
// shop does not sell it.
const config::Row* shopRowOf(std::int32_t sid) {
    for (const config::Row& row : t_partyshop->rows())
        if (row.getInt("itemId") == sid) return &row;
    return nullptr;
}

// The test is strict, so 0 gets the same colour as a negative number.
std::string signedColoured(std::int64_t n) {
    return getCostTextWithColor(n > 0, banquetRules::getFlagNunberText(n));
}

// Runs `then` in the doubling-event query's reply, as the records, arrivals and results panels
// build their content (the reply changes nothing they show).
template <class P, class F>
void afterDoublingQuery(P& panel, F&& then) {
    // The panel keeps its former content until the reply arrives, since the filling sits in
    // `then`. What `then` needs must be captured by value, because the calling onOpen has returned
    // by that time. The lambda is not mutable, so `then` is called as const and a mutable callable
    // would not compile.
    gameTools::sendMsg(cs_Activity_GetParameterInfo(56, banquetRules::kDoublingEvent),
                       replyTo<P, sc_Activity_GetParameterInfo>(
                           panel, [then = std::forward<F>(then)](P& p, const auto&) { then(p); }));
}

}  // namespace

// ---- points shop ---------------------------------------------------------------------------

void UIBanquetExchange::onCreate(UIBase&, UIBanquetWindow&) {
    addClickByPath("nodeWindow/btnClose", [](UIBanquetWindow& p) { p.close(); });
    addClickByPath("nodeWindow/btnRefresh",
                   [](UIBanquetWindow& p) { static_cast<UIBanquetExchange&>(p).onClickRefresh(); });
    show(*this, "nodeWindow/txtTip", gameDataManager->getPlayerVipLv() >= 3);
    put(*this, "nodeWindow/txtTip", lang(36116));
    put(*this, "nodeWindow/txtScoreTitle", lang(36117));
    if (host::UIList* list = getList("nodeWindow/list"))
        list->setProxy(weak_from_this(), "onItemShow", [this](host::UIListItem& item, const std::any& data) {
            const auto* slot = std::any_cast<p_partyshopitem>(&data);
            engine::GameObject* cell = item.go.get();
            const config::Row* row = slot ? shopRowOf(slot->sid) : nullptr;
            // A cell whose data is of another type, or whose item has no shop row, is left
            // untouched.
            if (!cell || !row) return;
            if (engine::GameObject* box = getObj("nodeBox", cell)) parent.loadItemBox(box, slot->sid, 0);
            put(*this, "txtCount", std::to_string(slot->buycount), cell);
            const ItemRecord* goods = itemData->get(slot->sid);
            put(*this, "txtName", goods ? goods->name : std::string(), cell);
            // The price comes from the table row, not from the server's slot. The same number goes
            // on to onClickBuy, so the check there matches what the cell shows.
            const std::int64_t price = row->getInt("exchangeScore");
            put(*this, "txtPrice", lang(11108, price), cell);
            // slot points into the row's data, which need not exist by the time of the click, so
            // the handler keeps a copy.
            const p_partyshopitem s = *slot;
            if (engine::GameObject* btn = getObj("btnBuy", cell)) {
                removeClick(btn);
                addClick(btn, [s, price](UIBanquetWindow& p) {
                    static_cast<UIBanquetExchange&>(p).onClickBuy(s, price);
                });
            }
        });
}

// Runs for a real open and again for each reload() reply, so everything derived from the shop
// reply has to be set anew here.
void UIBanquetExchange::onOpen(const OpenArgs& args) {
    const auto* r = args.empty() ? nullptr : std::any_cast<sc_Party_GetShop>(&args[0]);
    const sc_Party_GetShop shop = r ? *r : sc_Party_GetShop{};
    // Lifts the guard set by update(), so the next expiry can send a request again.
    reloading = false;
    std::weak_ptr<UIBanquetWindow> weak = weak_from_this();
    hook_.set([weak] {
        if (auto p = std::static_pointer_cast<UIBanquetExchange>(weak.lock())) p->update();
    });
    m_score = shop.shopscore;
    const config::Row* vip = dataConfigMgr::getVipConfig(gameDataManager->getPlayerVipLv());
    // Without a config row for the VIP level the limit is 0, and onClickRefresh then refuses from
    // a count of 0 upwards.
    m_flashcountMax = vip ? vip->getInt("partyBuyCount") : 0;
    m_flashcount = shop.flashcount;
    m_refreshCost = banquetRules::refreshCost(m_flashcount);
    // The countdown comes in milliseconds: 90000 puts the deadline 90 s from now, and a negative
    // value is treated as 0, which means due at once. Keeping the deadline instead of the
    // remainder lets update() just subtract the current time.
    m_time = banquetNow() + static_cast<double>(std::max<std::int64_t>(0, shop.countdown)) / 1000.0;
    // With a limit of 5 and 3 refreshes used, the text gets 2 and 5. A used count above the limit,
    // such as 7, gives 0 instead of -2.
    put(*this, "nodeWindow/txtRefresh",
        lang(11126, std::max<std::int64_t>(0, m_flashcountMax - m_flashcount), m_flashcountMax));
    put(*this, "nodeWindow/txtScore", std::to_string(m_score));
    if (host::UIList* list = getList("nodeWindow/list")) {
        list->clear();
        for (const p_partyshopitem& slot : shop.items) {
            // onItemShow fills nothing for an item without a row, so such a slot is logged and
            // left out rather than listed as an unfilled cell.
            if (!shopRowOf(slot.sid)) {
                gameTools::logWarning("banquet shop: item " + std::to_string(slot.sid) +
                                      " is in no t_partyshop row; not shown");
                continue;
            }
            list->addItem(slot);
        }
    }
    // Draws the countdown without waiting for the hook. If the deadline has already been reached,
    // this call also sends the next shop request.
    update();
}

void UIBanquetExchange::onClose(const OpenArgs&) {
    // With the hook gone the countdown stops, so a shop that expires while the panel is closed
    // triggers no request from here.
    hook_.clear();
}

void UIBanquetExchange::update() {
    const double left = m_time - banquetNow();
    put(*this, "nodeWindow/txtAuto", lang(11127, gameTools::transHMS(left)));
    if (left > 0 || reloading) return;
    reloading = true;  // one request until its reply
    reload();
}

void UIBanquetExchange::reload() {
    gameTools::sendMsg(cs_Party_GetShop(8), replyTo<UIBanquetExchange, sc_Party_GetShop>(
                                                *this, [](UIBanquetExchange& p, const auto& r) {
                                                    // onOpen is called directly, without a close in
                                                    // between, and sets the hook again; the running one
                                                    // is therefore cleared first.
                                                    p.hook_.clear();
                                                    p.onOpen(makeArgs(r));
                                                }));
}

void UIBanquetExchange::onClickBuy(const p_partyshopitem& slot, std::int64_t price) {
    // A score equal to the price is enough: at a price of 50, 50 points pass and 49 are refused.
    if (m_score < price) {
        alert(lang(13216));
        return;
    }
    host::CUIBase::setLastClickObject(nullptr);
    // The request names the slot by its position, not by its item id, so the slot must keep the
    // pos it arrived with.
    gameTools::sendMsg(cs_Party_BuyItem(9, static_cast<std::int16_t>(slot.pos)),
                       replyTo<UIBanquetExchange, MsgData>(*this, [](UIBanquetExchange& p, const MsgData&) {
                           audioMgr->playSound("get");
                           // Neither the score nor the slot's count is adjusted locally; the
                           // reload brings both from the server.
                           p.reload();
                       }));
}

void UIBanquetExchange::onClickRefresh() {
    // The limit is tested before the cost, so a player with no refreshes left is not asked to
    // confirm a payment.
    if (m_flashcount >= m_flashcountMax) {
        alert(lang(13217));
        return;
    }
    // A free refresh skips the confirmation popup and goes straight on.
    if (m_refreshCost == 0) {
        doRefresh();
        return;
    }
    std::weak_ptr<UIBanquetWindow> weak = weak_from_this();
    // The popup may be confirmed after this panel is gone or the banquet window has closed, so the
    // callback locks a weak pointer and tests the window before it acts.
    uiPopupUse::show(3, m_refreshCost, lang(30406, m_refreshCost), [weak] {
        auto p = std::static_pointer_cast<UIBanquetExchange>(weak.lock());
        if (p && p->parent.isOpen()) p->doRefresh();
    });
}

void UIBanquetExchange::doRefresh() {
    // Gold is tested after the confirmation, so an amount that changed while the popup was open
    // counts as it stands now.
    if (gameDataManager->getGold() < m_refreshCost) {
        alert(lang(11102));
        return;
    }
    refreshShop();
}

void UIBanquetExchange::refreshShop() {
    // The reply body is not used. A second request through reload() fetches the new goods together
    // with the score, the countdown and the next refresh cost.
    gameTools::sendMsg(cs_Party_ShopReflash(11),
                       replyTo<UIBanquetExchange, sc_Party_ShopReflash>(
                           *this, [](UIBanquetExchange& p, const auto&) { p.reload(); }));
}

// ---- records and enemies -------------------------------------------------------------------

void UIBanquetLogs::onCreate(UIBase&, UIBanquetWindow&) {
    addClickByPath("nodeWindow/btnClose", [](UIBanquetWindow& p) { p.close(); });
    if (host::UIList* list = getList("nodeWindow/listRecord"))
        list->setProxy(weak_from_this(), "onItemShow", [this](host::UIListItem& item, const std::any& data) {
            const auto* r = std::any_cast<p_partyrecord>(&data);
            engine::GameObject* cell = item.go.get();
            if (!cell || !r) return;
            put(*this, "txtTitle",
                lang(11112, gameDataManager->getPlayerNickName(), typeName(r->type), r->guestcount,
                     r->enemycount),
                cell);
            put(*this, "txtTime", lang(11113, gameTools::transDateFormat(r->time, lang(30538))), cell);
            put(*this, "txtScore",
                lang(11114, banquetRules::getFlagNunberText(r->score),
                     banquetRules::getFlagNunberText(r->shopscore)),
                cell);
        });
    if (host::UIList* list = getList("nodeWindow/listEnemy"))
        list->setProxy(weak_from_this(), "onItemShow", [this](host::UIListItem& item, const std::any& data) {
            const auto* e = std::any_cast<p_partyenemy>(&data);
            engine::GameObject* cell = item.go.get();
            if (!cell || !e) return;
            const auto info = banquetRules::getJoinInfo(banquetRules::kDisruptKind, e->name);
            put(*this, "txtTitle", info ? info->desc2 : std::string(), cell);
            put(*this, "txtTime", lang(11116, gameTools::transDateFormat(e->time, lang(30538))), cell);
            // A type without a t_partyjoin row counts as 0 points. The same text then fills both
            // figures of the score line.
            const config::Row* kind = t_partyjoin[e->type];
            const std::string points = banquetRules::getFlagNunberText(kind ? kind->getInt("score") : 0);
            put(*this, "txtScore", lang(11114, points, points), cell);
            // The click handler needs just the id, and e may no longer be valid when the click
            // comes, so the number is copied out.
            const std::int64_t id = e->id;
            if (engine::GameObject* btn = getObj("btnRevenge", cell)) {
                removeClick(btn);
                addClick(btn, [id](UIBanquetWindow& p) {
                    gameTools::sendMsg(
                        cs_Party_EnterParty(4, id, false),
                        replyTo<UIBanquetLogs, sc_Party_EnterParty>(
                            static_cast<UIBanquetLogs&>(p), [](UIBanquetLogs& l, const auto& r) {
                                // This panel closes on the reply, not on the click, so the records
                                // stay on screen while the request is pending.
                                l.close();
                                owner(l).openPanel("Indoor", makeArgs(false, r));
                            }));
                });
            }
        });
    // dynamic_cast gives null both for a missing component and for one of another type. The tabs
    // are then left unwired, while onOpen can still show the list of the current tab.
    if (auto* tabs = dynamic_cast<host::UITabs*>(getCom("nodeWindow/tabs", UICom::UITabs)))
        tabs->setProxy(weak_from_this(), "onSelect",
                       [this](host::UITabItem&, int index) { onSelect(index); });
}

void UIBanquetLogs::onOpen(const OpenArgs& args) {
    const auto* r = args.empty() ? nullptr : std::any_cast<sc_Party_GetRecord>(&args[0]);
    const sc_Party_GetRecord got = r ? *r : sc_Party_GetRecord{};
    // The reply data is copied into the callback, and data_ changes when the query is answered. A
    // tab click before that still lists the former data_.
    afterDoublingQuery(*this, [got](UIBanquetLogs& p) {
        p.data_ = got;
        p.onSelect(p.tab);  // the tab bar keeps the tab last chosen
    });
}

// Index 0 stands for the records and every other index for the enemies. The chosen list is emptied
// and refilled from data_ on each call, so calling it with the same index acts as a refresh, which
// onOpen relies on.
void UIBanquetLogs::onSelect(int index) {
    tab = index;
    show(*this, "nodeWindow/listRecord", index == 0);
    show(*this, "nodeWindow/listEnemy", index != 0);
    if (host::UIList* list = getList(index == 0 ? "nodeWindow/listRecord" : "nodeWindow/listEnemy")) {
        list->clear();
        if (index == 0)
            for (const p_partyrecord& r : data_.record) list->addItem(r);
        else
            for (const p_partyenemy& e : data_.enemies) list->addItem(e);
    }
}

// ---- arrivals ------------------------------------------------------------------------------

void UIBanquetMessage::onCreate(UIBase&, UIBanquetWindow&) {
    addClickByPath("nodeWindow/btnClose", [](UIBanquetWindow& p) { p.close(); });
    if (host::UIList* list = getList("nodeWindow/list"))
        list->setProxy(weak_from_this(), "onItemShow", [this](host::UIListItem& item, const std::any& data) {
            const auto* g = std::any_cast<p_party_guest>(&data);
            if (!item.go || !g) return;
            put(*this, "txtName", g->name, item.go.get());
            put(*this, "txtScore", signedColoured(g->score), item.go.get());
        });
}

void UIBanquetMessage::onOpen(const OpenArgs& args) {
    // The caller must pass exactly a std::vector<p_party_guest>; another container or element type
    // is treated like a missing argument and gives an empty list.
    const auto* given = args.empty() ? nullptr : std::any_cast<std::vector<p_party_guest>>(&args[0]);
    const std::vector<p_party_guest> entries = given ? *given : std::vector<p_party_guest>{};
    afterDoublingQuery(*this, [entries](UIBanquetMessage& p) {
        // The title takes its count, negative count and sum from arrivals(), while the list below
        // shows every entry as given, without filtering.
        const banquetRules::Arrivals a = banquetRules::arrivals(entries);
        put(p, "nodeWindow/txtTitle", lang(11125, a.count, a.negative, signedColoured(a.sum)));
        if (host::UIList* list = p.getList("nodeWindow/list")) {
            list->clear();
            for (const p_party_guest& g : entries) list->addItem(g);
        }
    });
}

// ---- search --------------------------------------------------------------------------------

void UIBanquetQuery::onCreate(UIBase&, UIBanquetWindow&) {
    addClickByPath("nodeWindow/btnClose", [](UIBanquetWindow& p) { p.close(); });
    addClickByPath("nodeWindow/btnQuery",
                   [](UIBanquetWindow& p) { static_cast<UIBanquetQuery&>(p).onClickQuery(); });
    addClickByPath("nodeWindow/btnJoin",
                   [](UIBanquetWindow& p) { static_cast<UIBanquetQuery&>(p).onClickJoin(); });
    if (auto* input = dynamic_cast<engine::InputField*>(getCom("nodeWindow/input", UICom::InputField)))
        input->characterLimit = static_cast<int>(banquetRules::kSearchDigits);
}

// endTime is reset along with the texts; otherwise the next update() would write a time back into
// the blanked line. Hiding btnJoin matters as well: m_queryID keeps the last id found, and this
// button is what sends it.
void UIBanquetQuery::clearLines() {
    for (const char* line : {"txtOwner", "txtType", "txtGuests", "txtTime"})
        put(*this, std::string("nodeWindow/") + line, "");
    show(*this, "nodeWindow/btnJoin", false);
    endTime.reset();
}

void UIBanquetQuery::onOpen(const OpenArgs&) {
    if (auto* input = dynamic_cast<engine::InputField*>(getCom("nodeWindow/input", UICom::InputField)))
        input->setTextWithoutNotify("");
    clearLines();
    std::weak_ptr<UIBanquetWindow> weak = weak_from_this();
    hook_.set([weak] {
        if (auto p = std::static_pointer_cast<UIBanquetQuery>(weak.lock())) p->update();
    });
}

void UIBanquetQuery::onClose(const OpenArgs&) {
    hook_.clear();
    endTime.reset();
}

void UIBanquetQuery::update() {
    // Nothing is written until a search has succeeded; after that the remaining time is worked out
    // afresh on each hook call.
    if (endTime) put(*this, "nodeWindow/txtTime", lang(11123, gameTools::transHMS(*endTime - banquetNow())));
}

void UIBanquetQuery::onClickQuery() {
    // Clearing comes first, so an unreadable id, a refused result or a pending request leaves no
    // earlier result and no join button on screen.
    clearLines();
    auto* input = dynamic_cast<engine::InputField*>(getCom("nodeWindow/input", UICom::InputField));
    const std::optional<std::int64_t> id = banquetRules::readSearchId(input ? input->text() : std::string());
    if (!id) {
        alert(lang(30409));
        return;
    }
    gameTools::sendMsg(
        cs_Party_FindParty(1, *id),
        replyTo<UIBanquetQuery, sc_Party_FindParty>(*this, [](UIBanquetQuery& p, const auto& r) {
            // The order of the tests decides the message: state 2 first, then the player's own id,
            // then state 0. The own id with state 0 therefore gives text 30411 and not 30412. Each
            // of these exits leaves the lines blank and the join button hidden.
            if (r.state == 2) {
                gameTools::showSingleConfirm(lang(30410));
                return;
            }
            if (r.id == gameDataManager->getId()) {
                alert(lang(30411));
                return;
            }
            if (r.state == 0) {
                alert(lang(30412));
                return;
            }
            p.m_queryID = r.id;
            put(p, "nodeWindow/txtOwner", lang(11120, r.name));
            put(p, "nodeWindow/txtType", lang(11121, typeName(r.partytype)));
            put(p, "nodeWindow/txtGuests", lang(11122, r.guestcount, banquetRules::seatCount(r.partytype)));
            // Seconds here, unlike the entry replies' milliseconds.
            p.endTime = banquetNow() + static_cast<double>(r.time);
            show(p, "nodeWindow/btnJoin", true);
            // Fills the time line now; it would otherwise stay blank until the next hook call.
            p.update();
        }));
}

void UIBanquetQuery::onClickJoin() {
    // Closing comes before the request, so the reply is handled on a panel that is already closed.
    // m_queryID is read after the close, which is why onClose must not reset it.
    close();
    gameTools::sendMsg(
        cs_Party_EnterParty(4, m_queryID, false),
        replyTo<UIBanquetQuery, sc_Party_EnterParty>(*this, [](UIBanquetQuery& p, const auto& r) {
            owner(p).openPanel("Indoor", makeArgs(false, r));
        }));
}

// ---- ranking -------------------------------------------------------------------------------

void UIBanquetRank::onCreate(UIBase&, UIBanquetWindow&) {
    addClickByPath("nodeWindow/btnClose", [](UIBanquetWindow& p) { p.close(); });
    if (host::UIList* list = getList("nodeWindow/list"))
        list->setProxy(weak_from_this(), "onItemShow", [this](host::UIListItem& item, const std::any& data) {
            // The type has to be the same pair that onOpen adds to the list; any_cast does not
            // convert, and a mismatch would leave the cell unfilled.
            const auto* row = std::any_cast<std::pair<int, p_rank>>(&data);
            engine::GameObject* cell = item.go.get();
            if (!cell || !row) return;
            const int place = row->first;
            const bool medal = place <= 3;
            show(*this, "imgMedal", medal, cell);
            show(*this, "txtRank", !medal, cell);
            if (medal)
                banquetWidgets::sprite(*this, "imgMedal", "com_paihang00" + std::to_string(place), cell);
            // The medal test also guards the array index: place 2 reads index 1, which is format
            // 30136, place 3 reads the last entry, and place 4 returns the text unchanged.
            auto styled = [&](const std::string& s) {
                return medal ? lang(kRankStyles[static_cast<std::size_t>(place - 1)], s) : s;
            };
            put(*this, "txtRank", styled(std::to_string(place)), cell);
            put(*this, "txtName", styled(row->second.name), cell);
            put(*this, "txtValue", styled(std::to_string(row->second.value)), cell);
        });
}

void UIBanquetRank::onOpen(const OpenArgs& args) {
    const auto* r = args.empty() ? nullptr : std::any_cast<sc_Party_GetRack>(&args[0]);
    const sc_Party_GetRack rank = r ? *r : sc_Party_GetRack{};
    if (host::UIList* list = getList("nodeWindow/list")) {
        list->clear();
        int place = 0;
        // The place is the position in the reply, with the first row as 1. No sorting is done
        // here, so the rows must arrive in rank order. Starting at 1 also keeps place - 1 a valid
        // index in the row handler.
        for (const p_rank& row : rank.ranklist) list->addItem(std::pair<int, p_rank>{++place, row});
    }
    put(*this, "nodeWindow/txtMyName", gameDataManager->getPlayerNickName());
    put(*this, "nodeWindow/txtMyRank", banquetRules::rankPlaceText(rank.myrank, rank.myvalue));
    put(*this, "nodeWindow/txtMyValue", std::to_string(rank.myvalue));
}

// ---- results -------------------------------------------------------------------------------

void UIBanquetReward::onCreate(UIBase&, UIBanquetWindow&) {
    addClickByPath("nodeWindow/btnOk", [](UIBanquetWindow& p) { p.close(); });
    if (host::UIList* list = getList("nodeWindow/list"))
        list->setProxy(weak_from_this(), "onItemShow", [this](host::UIListItem& item, const std::any& data) {
            const auto* row = std::any_cast<std::pair<int, p_party_guest>>(&data);
            if (!item.go || !row) return;
            put(*this, "txtIndex", std::to_string(row->first), item.go.get());
            put(*this, "txtName", row->second.name, item.go.get());
            put(*this, "txtScore", signedColoured(row->second.score), item.go.get());
        });
}

void UIBanquetReward::onOpen(const OpenArgs& args) {
    int type = 1;
    std::vector<p_party_guest> glist;
    // Two replies can bring the results, sc_Party_GetList or sc_Party_EnterMain, and both carry
    // type and glist. With neither, the panel shows type 1 and no guests.
    if (const auto* list = args.empty() ? nullptr : std::any_cast<sc_Party_GetList>(&args[0])) {
        type = list->type;
        glist = list->glist;
    } else if (const auto* own = args.empty() ? nullptr : std::any_cast<sc_Party_EnterMain>(&args[0])) {
        type = own->type;
        glist = own->glist;
    }
    // type and glist are locals of onOpen, so they are copied into the callback, which runs when
    // the query's reply comes in.
    afterDoublingQuery(*this, [type, glist](UIBanquetReward& p) {
        // The guest count and the rows come from what resultGuests() returns, while resultTotal()
        // is handed the full glist. Filtering guests further down would therefore not change the
        // total.
        const std::vector<p_party_guest> guests = banquetRules::resultGuests(glist);
        const std::int64_t total = banquetRules::resultTotal(glist);
        put(p, "nodeWindow/txtTitle", lang(30821, typeName(type)));
        put(p, "nodeWindow/txtGuests", lang(30822, static_cast<std::int64_t>(guests.size())));
        put(p, "nodeWindow/txtTotal", lang(30823, total));
        // The same total fills both lines: with 120, texts 30823 and 30824 each get 120.
        put(p, "nodeWindow/txtShop", lang(30824, total));
        if (host::UIList* list = p.getList("nodeWindow/list")) {
            list->clear();
            int n = 0;
            // The row number is raised before use, so the numbering starts at 1 and follows the
            // order of guests.
            for (const p_party_guest& g : guests) list->addItem(std::pair<int, p_party_guest>{++n, g});
        }
    });
}

}  // namespace game
