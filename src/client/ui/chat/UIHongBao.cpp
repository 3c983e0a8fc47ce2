/*
 * Shows the chat store's red packets as rows with the newest one drawn large above them, claims
 * them and shows who took a share. All three actions send the same request and differ in how the
 * reply is handled: two handlers record the player's share in the store and redraw, the third only
 * fills the record panel. The window keeps ids instead of entries and looks them up at each
 * drawing, so a claim has to reach the store before the redraw. The row ids are fixed in init,
 * while the large packet is chosen anew on each refresh.
 */
#include "client/ui/chat/UIHongBao.h"

#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/tables.h"
#include "client/gameData/chat/chatData.h"
#include "client/gameData/gameDataManager.h"
#include "client/ui/chat/chatRows.h"
#include "client/ui/preloadLanguageData.h"
#include "platform/host/UIList.h"

#include <algorithm>

namespace game {

GAME_REGISTER_UI(UIHongBao, .resName = "uiHongBao");
// Fixed captions and titles of the prefab the code does not write.
GAME_PRELOAD_TEXTS("uiHongBao", {{"nodeWindow/nodeTop/txtTitle", 94139}});

namespace {
constexpr std::string_view kTop = "nodeWindow/nodeTop/";
constexpr std::string_view kRecord = "nodeRecord";

std::string top(std::string_view path) {
    return std::string(kTop) + std::string(path);
}

// Reorders the store's own list in place; packets with equal times keep their order.
void sortNewestFirst(std::vector<HongBaoEntry>& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const HongBaoEntry& a, const HongBaoEntry& b) { return a.sendTime > b.sendTime; });
}

// The pointer leads into the store's vector, so it is good only until that list is sorted or
// changed. Null means the store no longer holds the packet.
const HongBaoEntry* entryOf(std::int64_t id) {
    const std::vector<HongBaoEntry>& list = chatData->getAllHongBaoData();
    auto it = std::find_if(list.begin(), list.end(), [id](const HongBaoEntry& e) { return e.id == id; });
    return it == list.end() ? nullptr : &*it;
}

// The palace title a claimant's outfit carries; "" for none.
std::string titleOf(std::int32_t newFashionSid) {
    return chatRows::palaceTitleName(newFashionSid, "red packets");
}
}  // namespace

void UIHongBao::start(const OpenArgs& /*args*/) {
    addClickByPath(top("btnOpen"), [this](engine::GameObject&) { onClickOpen(); });
    addClickByPath(std::string(kRecord) + "/nodeWindow/btnClose",
                   [this](engine::GameObject&) { onClickCollectionRecordClose(); });
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { onClickClose(); });
    // The panel may still be active from an earlier showing, so each start hides it.
    if (engine::GameObject* panel = getObj(kRecord)) panel->setActive(false);
    initLocal();
    init();
}

void UIHongBao::initLocal() {
    if (auto* t = getCom<engine::Text>("nodeWindow/txtEmpty")) t->text = lang(35700);
    if (auto* t = getCom<engine::Text>("nodeWindow/txtHistory")) t->text = lang(35703);
    if (auto* t = getCom<engine::Text>(top("nodeNothing/txt1"))) t->text = lang(35701);
    if (auto* t = getCom<engine::Text>(top("nodeNothing/txt2"))) t->text = lang(35702);
}

void UIHongBao::init() {
    std::vector<HongBaoEntry>& list = chatData->getAllHongBaoData();
    sortNewestFirst(list);
    // Taken after the sort, so the rows keep this newest-first order through later refreshes.
    shownIds_.clear();
    for (const HongBaoEntry& e : list) shownIds_.push_back(e.id);
    refreshHongBaoShow();
}

void UIHongBao::refreshHongBaoShow() {
    std::vector<HongBaoEntry>& list = chatData->getAllHongBaoData();
    // Sorted again because packets may have been added since init, and the next lines take the
    // front entry as the newest.
    sortNewestFirst(list);
    if (engine::GameObject* hint = getObj("nodeWindow/txtEmpty")) hint->setActive(list.empty());
    showTopHongBao(list.empty() ? nullptr : &list.front());
    auto* rows = getCom<host::UIList>("nodeWindow/list");
    if (!rows) return;
    rows->clear();
    for (const std::int64_t shownId : shownIds_) {
        const HongBaoEntry* entry = entryOf(shownId);
        // A packet the store has dropped loses its row. One that came after init gets no row,
        // though it can become the large packet.
        if (!entry) continue;
        const HongBaoEntry& e = *entry;
        host::UIListItem* cell = rows->addItem(e.id);
        if (!cell || !cell->go) continue;
        engine::GameObject& row = *cell->go;
        if (auto* t = getCom<engine::Text>("txtTime", &row))
            t->text = gameTools::transDateFormat(e.sendTime, lang(35714));
        std::string state = lang(35705);
        // State 1 with 0 received gives text 35706, and state 1 with 8 received gives 35707 with
        // the 8; any other state keeps 35705.
        if (e.state == 1) state = e.getNum == 0 ? lang(35706) : lang(35707, e.getNum);
        if (auto* t = getCom<engine::Text>("txtState", &row)) t->text = state;
        // The handlers capture the id and not the entry, because a later sort can move another
        // packet to the same address.
        const std::int64_t id = e.id;
        if (engine::GameObject* get = addClickByPath(
                "btnGet", [this, id](engine::GameObject&) { onClickBtnGet(id); }, &row))
            get->setActive(e.state == 0);
        if (engine::GameObject* view = addClickByPath(
                "btnView", [this, id](engine::GameObject&) { onClickBtnGetOld(id); }, &row))
            view->setActive(e.state == 1);
    }
}

// Null stands for an empty store: the closed picture is shown, the title is blank and topHongBao
// is reset, so a click on open gives only a notice.
void UIHongBao::showTopHongBao(const HongBaoEntry* data) {
    topHongBao = data ? std::optional<std::int64_t>(data->id) : std::nullopt;
    auto show = [this](std::string_view path, bool shown) {
        if (engine::GameObject* o = getObj(top(path))) o->setActive(shown);
    };
    // False for null data, and the conditions below test it first, so getNum is not read through a
    // null pointer.
    const bool grabbed = data && data->state == 1;
    show("imgClosed", !grabbed);
    show("btnOpen", !grabbed);
    show("imgOpened", grabbed);
    show("nodeNothing", grabbed && data->getNum == 0);
    show("nodeGot", grabbed && data->getNum != 0);
    if (grabbed && data->getNum != 0)
        if (auto* t = getCom<engine::Text>(top("nodeGot/txt"))) t->text = lang(35704, data->getNum);
    if (auto* t = getCom<engine::Text>(top("txtTitle")))
        t->text = data && data->titleId != 0 ? lang(data->titleId) : std::string();
}

void UIHongBao::onClickOpen() {
    if (!topHongBao) return alert(lang(35711));
    std::weak_ptr<UIBase> weak = weak_from_this();
    // The request carries the id of the moment of the click, so a newer packet taking the top
    // place meanwhile does not change what is claimed.
    gameTools::sendMsg(cs_GET_AWARD(1, *topHongBao), [weak](const MsgData& reply) {
        auto self = std::static_pointer_cast<UIHongBao>(weak.lock());
        // Only the object's existence is checked here. If the window is closed but still alive,
        // the share is recorded and announced, and just the redraw is skipped.
        if (const auto* r = msgAs<sc_GET_AWARD>(reply); self && r) self->getFistHongBaoSuccess(*r);
    });
}

void UIHongBao::onClickBtnGet(std::int64_t id) {
    std::weak_ptr<UIBase> weak = weak_from_this();
    gameTools::sendMsg(cs_GET_AWARD(1, id), [weak](const MsgData& reply) {
        auto self = std::static_pointer_cast<UIHongBao>(weak.lock());
        if (const auto* r = msgAs<sc_GET_AWARD>(reply); self && r) self->getHongBaoSuccess(*r);
    });
}

void UIHongBao::onClickBtnGetOld(std::int64_t id) {
    // Shown at once; the rows and the remaining amount follow with the reply.
    if (engine::GameObject* panel = getObj(kRecord)) panel->setActive(true);
    std::weak_ptr<UIBase> weak = weak_from_this();
    gameTools::sendMsg(cs_GET_AWARD(1, id), [weak](const MsgData& reply) {
        auto self = std::static_pointer_cast<UIHongBao>(weak.lock());
        if (const auto* r = msgAs<sc_GET_AWARD>(reply); self && r) self->getOldHongBaoListSuccess(*r);
    });
}

// Writes state 1 and the player's share to the store. It has to run before the refresh, which
// takes both from there; callers read 0 as nothing received.
std::int32_t UIHongBao::recordGrab(const sc_GET_AWARD& data) {
    const std::int32_t amount = redEnvelopeRules::myShare(data.redEnvelope, gameDataManager->getId());
    chatData->updateHongBaoState(data.redEnvelope.id, 1, amount);
    return amount;
}

void UIHongBao::getFistHongBaoSuccess(const sc_GET_AWARD& data) {
    const std::int32_t amount = recordGrab(data);
    alert(amount == 0 ? lang(35712) : lang(35713, amount));
    if (isOpen()) playGetHongBaoEffect();
}

void UIHongBao::getHongBaoSuccess(const sc_GET_AWARD& data) {
    const std::int32_t amount = recordGrab(data);
    alert(amount == 0 ? lang(35708) : lang(35709, amount));
    if (isOpen()) playGetHongBaoEffect();
}

void UIHongBao::playGetHongBaoEffect() {
    // The large packet follows the store's newest entry, which may be one announced since opening;
    // the rows keep the packets of the opening.
    refreshHongBaoShow();
}

// Changes nothing in the store, so after a close there is nothing left to do.
void UIHongBao::getOldHongBaoListSuccess(const sc_GET_AWARD& data) {
    if (!isOpen()) return;
    showHongBaoOldList(data.redEnvelope.totalCount, data.redEnvelope.totalValue, data.redEnvelope.recordList);
}

void UIHongBao::showHongBaoOldList(std::int32_t totalCount, std::int32_t totalValue,
                                   std::vector<p_redEnvelope_record> recordList) {
    // A packet with only the three fields set here, built so that the shared rules can compute the
    // rest and the best share.
    p_redEnvelope packet;
    packet.totalCount = totalCount;
    packet.totalValue = totalValue;
    packet.recordList = recordList;
    // No record is marked while shares remain, since a later one could still be larger; an empty
    // record list has no best either.
    const bool allGone = redEnvelopeRules::sharesLeft(packet) == 0 && !recordList.empty();
    std::vector<std::pair<p_redEnvelope_record, bool>> rows;
    // isBest takes an index into the packet's list, so the marks are made before the rows are
    // reordered.
    for (std::size_t i = 0; i < recordList.size(); ++i)
        rows.emplace_back(recordList[i], allGone && redEnvelopeRules::isBest(packet, i));
    // Brings the marked record to the top and keeps the others in order: if the second of three is
    // best, 1, 2, 3 becomes 2, 1, 3.
    std::stable_partition(rows.begin(), rows.end(), [](const auto& r) { return r.second; });
    const std::string base = std::string(kRecord) + "/nodeWindow/";
    if (auto* t = getCom<engine::Text>(base + "txtLeft"))
        t->text = redEnvelopeRules::sharesLeft(packet) > 0 ? lang(35715, redEnvelopeRules::sharesLeft(packet),
                                                                  redEnvelopeRules::amountLeft(packet))
                                                           : lang(35716);
    auto* list = getCom<host::UIList>(base + "list");
    if (!list) return;
    list->clear();
    for (const auto& [record, best] : rows) {
        host::UIListItem* cell = list->addItem(record.id);
        if (!cell || !cell->go) continue;
        engine::GameObject& row = *cell->go;
        if (auto* t = getCom<engine::Text>("txtName", &row)) t->text = record.playerName;
        if (auto* t = getCom<engine::Text>("txtValue", &row)) t->text = lang(35710, record.value);
        if (engine::GameObject* mark = row.find("imgBest")) mark->setActive(best);
        // The sprite name is built from the level, so a record with vip 3 uses "vip3".
        if (auto* i = getCom<engine::Image>("imgVip", &row)) i->sprite = "vip" + std::to_string(record.vip);
        if (auto* t = getCom<engine::Text>("txtTitle", &row)) t->text = titleOf(record.newFashionSid);
    }
}

void UIHongBao::onClickCollectionRecordClose() {
    // Hides only the record panel; the window with its rows stays open beneath it.
    if (engine::GameObject* panel = getObj(kRecord)) panel->setActive(false);
}

void UIHongBao::onClickClose() {
    closeSelf();
}

}  // namespace game
