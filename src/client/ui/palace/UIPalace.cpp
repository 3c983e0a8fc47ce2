/*
 * Shows the holders of one title, one at a time, and lets the player worship the one on show. The
 * info reply and the title sid arrive as open arguments; start copies them, turns them into
 * m_datas and picks the first entry. From then on m_index names the entry on show, and onSelect
 * redraws the hall for it, either directly or halfway through a slide. Worship, the card and the
 * arrows all work from m_datas and m_index. Replies and tween callbacks that touch the window hold
 * it weakly and check that it is still open, because they can arrive after it has closed.
 */
#include "client/ui/palace/UIPalace.h"

#include "client/common/EAwardType.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/framework/audioManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/gameData/palace/palaceData.h"
#include "client/message/login/loginMsgs.h"
#include "client/ui/palace/UIPalaceMain.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/popup/popupArgs.h"
#include "client/ui/popup/uiPopupIconAward.h"
#include "client/ui/popup/uiPopupWarning.h"
#include "platform/host/Clipboard.h"

#include <algorithm>
#include <random>
#include <set>

namespace game {

using mainCityWidgets::setShown;
using mainCityWidgets::setText;

GAME_REGISTER_UI(UIPalace, .resName = "uiPalace", .singleton = false);

namespace {
constexpr const char* kFigure = "nodeFigure";
constexpr const char* kBubble = "nodeBubble";
constexpr const char* kCard = "panelCard";
constexpr const char* kCardWindow = "panelCard/nodeWindow";

// Gives an empty string for a title without a row, so callers can pass the result straight to a
// text.
std::string titleName(std::int64_t sid) {
    const config::Row* row = t_palace[sid];
    return row ? dataConfigMgr::getLanguage(row->getInt("nameid")) : std::string();
}

// Takes the first number that splitToInt finds in the selected server's id. Without a selected
// server or a leading number the result is 0, and buildEntries then compares the holders' servers
// with 0.
std::int32_t ownServerId() {
    const auto& server = loginGlobals->selectedServer;
    if (!server) return 0;
    const auto ids = splitToInt(server->id);
    return !ids.empty() && ids.front() ? static_cast<std::int32_t>(*ids.front()) : 0;
}

// The number a server is shown under; its id when the list does not know it.
std::string serverShownNumber(std::int32_t serverId) {
    const auto& list = loginGlobals->t_serverList;
    const auto it = list.find(std::to_string(serverId));
    return it != list.end() ? it->second.sort : std::to_string(serverId);
}
}  // namespace

// Works on its arguments alone, without touching the window. For example, with own server 3, a
// holder 10 in the palace list, and holders 10 (server 3) and 20 (server 5) in the second list,
// the supreme title gives two entries: 10, then 20 marked as cross-server.
std::vector<UIPalace::Entry> UIPalace::buildEntries(const sc_palaceGET_INFO& reply, std::int64_t title,
                                                    std::int32_t ownServer) {
    std::vector<Entry> out;
    std::set<std::int64_t> listed;
    for (const p_palaceInfo& h : reply.palace) {
        out.push_back({title, h, false, false});
        listed.insert(h.player.id);
    }
    // The second list can repeat holders of the first, so ids already listed are skipped. A holder
    // from it counts as cross-server only when its server differs from the player's own.
    if (title == palaceData::kSupremeTitle)
        for (const p_palaceInfo& h : reply.jwzzPalace)
            if (!listed.count(h.player.id)) out.push_back({title, h, h.serverId != ownServer, false});
    // Keeps the result from ever being empty, so that start always has an entry 0 to select and an
    // unheld title still shows its name.
    if (out.empty()) out.push_back({title, std::nullopt, false, false});
    // The stable partition keeps the reply's order within both groups. Entries of the palace list
    // are never cross-server and were added first, so entry i of that list stays at index i here;
    // start relies on this when it picks the first holder.
    std::stable_partition(out.begin(), out.end(), [](const Entry& e) { return !e.crossServer; });
    return out;
}

// Reads the reply from argument 0 and the title sid from argument 1, the order in which
// UIPalaceMain::onClick packs them. An argument that is absent leaves its member as it was.
void UIPalace::start(const OpenArgs& args) {
    if (const auto* r = popupArgs::at<sc_palaceGET_INFO>(args, 0)) m_info = *r;
    if (const auto* sid = popupArgs::at<std::int64_t>(args, 1)) configSid = *sid;
    setText(*this, "txtKuafuTip", lang(17961));
    UIPalaceMain::closeMainLineTasks();
    addClickByPath("btnClose", [this](engine::GameObject&) { closeSelf(); });
    addClickByPath("btnLeft", [this](engine::GameObject&) { onClickLeft(); });
    addClickByPath("btnRight", [this](engine::GameObject&) { onClickRight(); });
    addClickByPath("btnMobai", [this](engine::GameObject&) { onClickMobai(); });
    addClickByPath("nodeFigure/imgBody", [this](engine::GameObject&) { onClickBody(); });
    addClickByPath("panelCard/nodeWindow/btnClose", [this](engine::GameObject&) { onClickDetailClose(); });
    addClickByPath("panelCard/nodeWindow/btnCopy", [this](engine::GameObject&) { onCopyBtnClick(); });
    setShown(*this, kCard, false);

    setText(*this, "imgWorshipped/txtName", dataConfigMgr::getLanguage(13756));
    setText(*this, "btnMobai/txtName", lang(13507));
    const config::Row* row = t_palace[configSid];
    setText(*this, "txtHallName",
            stringFormat("<gradient=#f7f5c2,#e2bb7e><outline=2,1,#44150F>%s</outline></gradient>",
                         row ? dataConfigMgr::getLanguage(row->getInt("buildName")) : std::string()));
    // While m_datas is empty this goes by the salary state alone. The onSelect at the end of start
    // repeats it for the chosen entry.
    showWorship();
    setText(*this, "txtGrade", getOfficeName(gameDataManager->playerInfo.grade));
    // Stays blank until the reply to askSalaryMultiple brings the multiple.
    setText(*this, "txtSalary", "");
    askSalaryMultiple();

    // The figure's resting place and the two side marks are read before any slide has moved the
    // figure. Every slide ends at figureX_, so reading it later could store a position from the
    // middle of a movement.
    if (engine::GameObject* f = getObj(kFigure)) figureX_ = f->position().x;
    if (engine::GameObject* l = getObj("posLeft")) leftX_ = l->position().x;
    if (engine::GameObject* r = getObj("posRight")) rightX_ = r->position().x;

    m_datas = buildEntries(m_info, configSid, ownServerId());
    std::size_t first = 0;
    // Only the palace list takes part in the random pick, so the hall does not open on a holder
    // from another server while that list has entries. The check for an empty list also matters
    // for the arithmetic: size() - 1 on an unsigned 0 would wrap to the largest value.
    if (!m_info.palace.empty()) {
        std::uniform_int_distribution<std::size_t> pick(0, m_info.palace.size() - 1);
        first = pick(gameDataManager->random);
    }
    onSelect(first);
}

// Stops both sequences with the window, since they animate its nodes and the slide would go on to
// select an entry.
void UIPalace::onClear() {
    engine::tweens->kill(bubble_);
    engine::tweens->kill(slide_);
}

// The base salary is read before the request and carried in the callback, so the text combines
// that base with the state and parameter the reply reports.
void UIPalace::askSalaryMultiple() {
    const std::int64_t base = palaceData::baseSalary();
    gameTools::sendMsg(cs_Activity_GetParameterInfo(56, palaceData::kSalaryActivity),
                       [weak = weak_from_this(), base](const MsgData& d) {
                           const auto* r = msgAs<sc_Activity_GetParameterInfo>(d);
                           auto self = std::static_pointer_cast<UIPalace>(weak.lock());
                           if (!r || !self || !self->isOpen()) return;
                           setText(
                               *self, "txtSalary",
                               std::to_string(palaceData::shownSalary(base, r->isstarting, r->parameter)));
                       });
}

// At most one of the two nodes is visible. Before the worship it is the button, afterwards the
// worshipped mark, and for a cross-server entry neither. An index outside m_datas counts as not
// cross-server.
void UIPalace::showWorship() {
    const bool taken = m_info.salary == 1;
    const Entry* e = m_index < m_datas.size() ? &m_datas[m_index] : nullptr;
    const bool cross = e && e->crossServer;
    setShown(*this, "btnMobai", !taken && !cross);
    setShown(*this, "imgWorshipped", taken && !cross);
}

// An entry without a holder gets a fixed white text in place of a number.
void UIPalace::showPopularity(const Entry& e) {
    setText(*this, "nodePopularity/txtPopularity",
            e.holder ? lang(35589, std::to_string(e.holder->popularity))
                     : stringFormat("<color=#fff>%s</color>", lang(35588)));
}

// Redraws the hall for one entry, and is the only place that moves m_index. An index out of range
// changes nothing. The selected flag is cleared on all entries first, so exactly one carries it
// afterwards.
void UIPalace::onSelect(std::size_t index) {
    if (index >= m_datas.size()) return;
    for (Entry& e : m_datas) e.selected = false;
    m_index = index;
    Entry& e = m_datas[index];
    e.selected = true;
    setShown(*this, "txtKuafuTip", e.crossServer);
    setText(*this, "txtTitle", titleName(e.title));
    setShown(*this, "btnDeclare", false);
    // Must come before the early returns below, otherwise the previous holder's declaration would
    // stay over an empty hall or over a holder who has none.
    stopBubble();
    setShown(*this, "nodePopularity", e.title != palaceData::kSupremeTitle);
    showPopularity(e);
    showWorship();
    setShown(*this, "nodeFigure/imgEmpty", !e.holder);
    setShown(*this, "nodeFigure/imgBody", e.holder.has_value());
    setShown(*this, "nodeFigure/imgHead", e.holder.has_value());
    // An empty hall shows the title in place of a name, and everything after this point may rely
    // on a holder.
    if (!e.holder) {
        setText(*this, "txtName", titleName(e.title));
        return;
    }
    const p_palaceInfo& h = *e.holder;
    setText(*this, "txtName",
            e.crossServer ? lang(15413, serverShownNumber(h.serverId)) + " " + h.player.name : h.player.name);
    showHead("nodeFigure/imgHead", h.player.head);
    // The figure wears the fashion of the item that belongs to the title, not the holder's own
    // outfit; the card opened by onClickBody shows that one. A title without a row or item clears
    // the sprite.
    const config::Row* title = t_palace[e.title];
    const ItemRecord* item =
        title ? itemData->get(static_cast<std::int32_t>(title->getInt("itemSid"))) : nullptr;
    if (auto* body = getCom<engine::Image>("nodeFigure/imgBody")) {
        body->sprite = item ? item->fashionImage : std::string();
        if (item && !item->fashionImage.empty()) loadLargeImg(item->fashionImage);
    }
    if (h.qianming.empty()) return;
    engine::GameObject* bubble = getObj(kBubble);
    if (!bubble) return;
    setText(*this, "nodeBubble/txtBubble", h.qianming);
    bubble->setActive(true);
    // An earlier bubble may have been faded down to 0 or stopped partway, so the alpha is restored
    // before the new one grows from nothing.
    if (auto* g = bubble->getComponent<engine::CanvasGroup>()) g->alpha = 1.0f;
    bubble->setScale(engine::Vec3::zero());
    // The bubble overshoots to 1.1 and settles at 1.0, stays, then fades and is switched off: 0.2
    // + 0.2 + 5.0 + 1.0 = 6.4 in total. The handle is kept so that stopBubble can end it early
    // when another entry is selected.
    bubble_ = engine::tweens->sequence()
                  .scale(*bubble, engine::Vec3::uniform(1.1f), 0.2)
                  .scale(*bubble, engine::Vec3::one(), 0.2)
                  .delay(5.0)
                  .fade(*bubble, 0.0f, 1.0)
                  .call([ref = bubble->ref()] {
                      if (engine::GameObject* b = ref.get()) b->setActive(false);
                  })
                  .target(*bubble)
                  .play();
}

// Hides the node itself, because a killed sequence does not get to its last step, which would have
// done so.
void UIPalace::stopBubble() {
    engine::tweens->kill(bubble_);
    bubble_ = {};
    setShown(*this, kBubble, false);
}

// Moves the figure out on one side, swaps the entry while it is there, and brings it in from the
// other. With toLeft it leaves towards rightX_ in 0.1 and returns from leftX_ in 0.15; otherwise
// it leaves towards leftX_ in 0.15 and returns from rightX_ in 0.1. Without a figure node the
// entry changes at once.
void UIPalace::slide(std::size_t target, bool toLeft) {
    engine::GameObject* f = getObj(kFigure);
    if (!f) {
        onSelect(target);
        return;
    }
    // Ends a slide still running, so two sequences never move the figure together. If that slide
    // had not yet swapped its entry, m_index is unchanged and the new target was counted from the
    // old entry.
    engine::tweens->kill(slide_);
    const engine::Vec3 p = f->position();
    const float away = toLeft ? rightX_ : leftX_;
    const float from = toLeft ? leftX_ : rightX_;
    const double out = toLeft ? 0.1 : 0.15;
    const double back = toLeft ? 0.15 : 0.1;
    slide_ = engine::tweens->sequence()
                 .move(*f, {away, p.y, p.z}, out)
                 .call([weak = weak_from_this(), ref = f->ref(), from, target, p] {
                     auto self = std::static_pointer_cast<UIPalace>(weak.lock());
                     engine::GameObject* node = ref.get();
                     if (!self || !self->isOpen() || !node) return;
                     node->setPosition({from, p.y, p.z});
                     self->onSelect(target);
                 })
                 .move(*f, {figureX_, p.y, p.z}, back)
                 .target(*f)
                 .play();
}

void UIPalace::onClickLeft() {
    if (m_datas.empty()) return;
    // Wraps around at the start: with 3 entries, index 0 goes to 2 and index 2 goes to 1.
    slide(m_index == 0 ? m_datas.size() - 1 : m_index - 1, true);
}

void UIPalace::onClickRight() {
    if (m_datas.empty()) return;
    // Wraps around at the end: with 3 entries, index 2 goes back to 0.
    slide(m_index + 1 >= m_datas.size() ? 0 : m_index + 1, false);
}

// Sends the holder's player id, or 0 for an empty hall, so the salary can be asked for there too.
// The index is captured with the request because the player may have moved to another entry before
// the reply comes.
void UIPalace::onClickMobai() {
    if (m_index >= m_datas.size()) return;
    const Entry& e = m_datas[m_index];
    const std::int64_t id = e.holder ? e.holder->player.id : 0;
    gameTools::sendMsg(cs_palaceGET_SALARY(3, id),
                       [weak = weak_from_this(), index = m_index](const MsgData& d) {
                           const auto* r = msgAs<sc_palaceGET_SALARY>(d);
                           if (!r) return;
                           // The red dot and the gold are the player's whether or not the hall is still open.
                           gameDataManager->buildRedDot.huanggong = false;
                           audioMgr->playSound("get");
                           uiPopupIconAward::showWithSIDAndNum(EAwardType::Gold, -1, r->addSalary);
                           auto self = std::static_pointer_cast<UIPalace>(weak.lock());
                           if (!self || !self->isOpen()) return;
                           // Updates the window's copy of the info reply, so that showWorship
                           // keeps the button hidden on every entry selected later.
                           self->m_info.salary = 1;
                           self->showWorship();
                           if (index < self->m_datas.size() && self->m_datas[index].holder) {
                               // The popularity is raised locally instead of asking for the info
                               // again: a holder at 10 shows 12. The text is redrawn only if that
                               // entry is still on show; otherwise onSelect picks up the new value
                               // later.
                               self->m_datas[index].holder->popularity += 2;
                               if (index == self->m_index) self->showPopularity(self->m_datas[index]);
                           }
                       });
}

// Fills the card from the holder's data in the info reply, without a further request. An empty
// hall has no card.
void UIPalace::onClickBody() {
    if (m_index >= m_datas.size() || !m_datas[m_index].holder) return;
    const Entry& e = m_datas[m_index];
    const p_playerSimpleInfo& p = e.holder->player;
    setShown(*this, kCard, true);
    if (engine::GameObject* w = getObj(kCardWindow)) scaleNode(true, *w);
    const config::Row* title = t_palace[e.title];
    // Titles of type 1 get the first badge and all others the second; the remaining two are
    // switched off here.
    const bool sovereign = title && title->getInt("type") == 1;
    setShown(*this, "panelCard/nodeWindow/imgBadge1", sovereign);
    setShown(*this, "panelCard/nodeWindow/imgBadge2", !sovereign);
    setShown(*this, "panelCard/nodeWindow/imgBadge3", false);
    setShown(*this, "panelCard/nodeWindow/imgBadge4", false);
    setText(*this, "panelCard/nodeWindow/txtTitle", titleName(e.title));
    if (auto* vip = getCom<engine::Image>("panelCard/nodeWindow/imgVip")) {
        const config::Row* row = t_vip[p.vipLv];
        vip->sprite = row ? std::string(row->getText("icon")) : std::string();
        if (row) loadSprite(row->getText("icon_atlas"), vip->sprite);
    }
    // Kept as a member because onCopyBtnClick copies this text, and so follows the holder whose
    // card was opened last.
    copyId = std::to_string(p.id);
    setText(*this, "panelCard/nodeWindow/txtName", p.name);
    setText(*this, "panelCard/nodeWindow/txtId", lang(30281) + copyId);
    setText(*this, "panelCard/nodeWindow/txtWuli", std::to_string(p.wuli));
    setText(*this, "panelCard/nodeWindow/txtZhili", std::to_string(p.zhili));
    setText(*this, "panelCard/nodeWindow/txtZhengzhi", std::to_string(p.zhengzhi));
    setText(*this, "panelCard/nodeWindow/txtMeili", std::to_string(p.meili));
    setText(*this, "panelCard/nodeWindow/txtAllianceLabel", lang(30843));
    setText(*this, "panelCard/nodeWindow/txtAlliance", p.allianceName);
    setText(*this, "panelCard/nodeWindow/txtExp", std::to_string(p.exp));
    setText(*this, "panelCard/nodeWindow/txtQinmidu", std::to_string(p.qinmidu));
    // A stage without a row shows no chapter.
    std::string chapter;
    if (const config::Row* wave = t_guanqia[p.guanqia])
        if (const config::Row* c = dataConfigMgr::getChapterConfig(wave->getInt("chapterSid")))
            chapter = dataConfigMgr::getLanguage(c->getInt("chapterName"));
    setText(*this, "panelCard/nodeWindow/txtGuanqia", chapter);
    setText(*this, "panelCard/nodeWindow/txtShili", std::to_string(p.shili));
    const OtherFashionLook look = itemData->getOtherFashionData(p.level, p.allPalaceSid, p.newFashionSid);
    if (auto* body = getCom<engine::Image>("panelCard/nodeWindow/imgBody")) {
        body->sprite = look.image;
        if (!look.image.empty()) loadLargeImg(look.image);
    }
    showHead("panelCard/nodeWindow/imgHead", p.head);
}

// A holder's head is a sprite of the players' head atlas.
void UIPalace::showHead(std::string_view path, const std::string& head) {
    auto* image = getCom<engine::Image>(path);
    if (!image) return;
    image->sprite = head;
    // An empty head clears the sprite, so the previous holder's head does not remain, and there is
    // nothing to load.
    if (!head.empty()) loadSprite("atlas_zhujue", head);
}

void UIPalace::onCopyBtnClick() {
    host::clipboard->setText(copyId);
    uiPopupWarning::show(lang(30179, copyId));
}

void UIPalace::onClickDetailClose() {
    engine::GameObject* w = getObj(kCardWindow);
    if (!w) return;
    // The panel is hidden only after the shrinking has ended; hiding it at once would cut the
    // animation off.
    scaleNode(false, *w, [weak = weak_from_this()] {
        if (auto self = std::static_pointer_cast<UIPalace>(weak.lock()); self && self->isOpen())
            setShown(*self, kCard, false);
    });
}

}  // namespace game
