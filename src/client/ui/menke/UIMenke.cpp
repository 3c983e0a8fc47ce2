/*
 * Fills a scrolling list with retainer cards from the local model and opens the detail window for
 * a clicked card. A tab choice goes through onFilter to refresh, which filters and sorts the model
 * into m_menkes and hands those same shared pointers to the list as item data. The list then calls
 * back into the show, refresh and hide handlers as cards come and go. Model events take the
 * shorter path through refreshList, which redraws cards but leaves m_menkes and its order as the
 * last refresh built them.
 */
#include "client/ui/menke/UIMenke.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/framework/audioManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/menke/menkeData.h"
#include "client/ui/menke/menkeOpenArgs.h"
#include "client/ui/menke/menkeWidgets.h"
#include "client/ui/task/UIZhuxianrenwu.h"
#include "platform/host/UIList.h"
#include "platform/host/UITabs.h"

#include <algorithm>

namespace game {

GAME_REGISTER_UI(UIMenke, .resName = "uiMenke");

namespace {

constexpr const char* kList = "nodeWindow/list";
constexpr const char* kTabs = "nodeWindow/tabs";
constexpr int kStars = 10;
// The exile count shows only above this many retainers listed.
constexpr std::size_t kLiufangCountFrom = 30;

// The pointer form of any_cast yields null on a type mismatch instead of throwing, so a foreign
// item ends as an empty pointer and the card handlers return early.
std::shared_ptr<Menke> menkeOf(const std::any& data) {
    const auto* m = std::any_cast<std::shared_ptr<Menke>>(&data);
    return m ? *m : nullptr;
}

}  // namespace

// Swaps 3 and 4 and passes the rest through: tab 4 tests id 3, tab 2 tests id 2. Tab 0 also maps
// to 0, but refresh accepts every retainer there before that id is looked at.
std::int64_t UIMenke::specialOfTab(int index) {
    if (index == 3) return 4;
    if (index == 4) return 3;
    return index;
}

// The closing sid comparison gives retainers with equal totals a fixed order, so their cards do
// not change places between two refreshes.
bool UIMenke::sortBefore(const Menke& a, const Menke& b) {
    if (a.isLiufang != b.isLiufang) return !a.isLiufang;
    const double za = a.getAllTypeZZ(), zb = b.getAllTypeZZ();
    if (za != zb) return za > zb;
    return a.sid < b.sid;
}

void UIMenke::start(const OpenArgs& /*args*/) {
    UIZhuxianrenwu::closeAll();
    if (auto* tabs = getCom<host::UITabs>(kTabs))
        tabs->setProxy(weak_from_this(), "onSelect", [this](host::UITabItem& t, int i) { onFilter(t, i); });
    if (auto* list = getCom<host::UIList>(kList)) {
        // The list holds its handlers under a weak owner, since the lambdas capture a raw this
        // that is valid no longer than the window.
        const std::weak_ptr<const void> owner = weak_from_this();
        list->setProxy(owner, "onItemShow",
                       [this](host::UIListItem& i, const std::any& d) { onMenkeItemShow(i, d); });
        list->setProxy(owner, "onItemHide",
                       [this](host::UIListItem& i, const std::any& d) { onMenkeItemHide(i, d); });
        list->setProxy(owner, "onItemRefresh",
                       [this](host::UIListItem& i, const std::any& d) { onMenkeItemRefresh(i, d); });
    }
    addClickByPath("nodeWindow/btnClose", &UIMenke::onClickClose);
    addClickByPath("nodeWindow/btnTips", &UIMenke::onClickTips);
    // These events change what a card shows, so a redraw is enough. A changed aptitude total moves
    // a card at the next refresh, for example on a tab click.
    for (int key : {EventType::RefreshPlayerItems, EventType::Menke_Promote, EventType::Menke_LevelUp,
                    EventType::Menke_LevelUpBook, EventType::Menke_LevelUpSkill, EventType::MenkeJuexing})
        registerEvent(key, this, [this](const EventParams&) { refreshList(); });
    refresh(0);
}

void UIMenke::onClear() {
    m_menkes.clear();
    audioMgr->destroyAllSounds();
}

// Rebuilds in a fixed order: m_menkes first, then the counters that read it, then the list widget.
// The counters are still updated when the list component is missing.
void UIMenke::refresh(int index) {
    if (!isOpen()) return;
    m_index = index;
    const std::int64_t special = specialOfTab(index);
    m_menkes.clear();
    // The model hands out raw pointers; sharedMenke turns each into shared ownership, and a
    // retainer it gives nothing for is left out.
    for (Menke* m : menkeData->getMenkeList(
             [&](const Menke& x) { return index == 0 || x.getSpecialExist(special); }, &UIMenke::sortBefore))
        if (auto shared = sharedMenke(m)) m_menkes.push_back(std::move(shared));

    // The count on every tab is the tab's retainers not in exile.
    const auto active = std::count_if(m_menkes.begin(), m_menkes.end(),
                                      [](const std::shared_ptr<Menke>& m) { return !m->isLiufang; });
    menkeWidgets::setText(*this, "nodeWindow/txtCount", std::to_string(active));
    std::int64_t exiled = 0;
    // Walks the whole model and not m_menkes, so the exile number is the same on every tab. Its
    // visibility does follow the tab: 30 cards hide it, 31 show it.
    for (const auto& [sid, m] : menkeData->menkes) exiled += m->isLiufang ? 1 : 0;
    menkeWidgets::setText(*this, "nodeWindow/txtLiufang", lang(30836, exiled));
    menkeWidgets::setShown(*this, "nodeWindow/txtLiufang", m_menkes.size() > kLiufangCountFrom);

    auto* list = getCom<host::UIList>(kList);
    if (!list) return;
    list->clear();
    for (const auto& m : m_menkes) list->addItem(m);
    list->refresh();
}

void UIMenke::refreshList() {
    if (auto* list = getCom<host::UIList>(kList); list && isOpen()) list->refresh();
}

void UIMenke::onFilter(host::UITabItem& /*tab*/, int index) {
    refresh(index);
}

// Sets what stays fixed while the card is up (name, portrait, click), then leaves everything that
// can change to onMenkeItemRefresh.
void UIMenke::onMenkeItemShow(host::UIListItem& item, const std::any& data) {
    const std::shared_ptr<Menke> m = menkeOf(data);
    engine::GameObject* go = item.go.get();
    if (!m || !go) return;
    menkeWidgets::setCellText(go, "txtName", m->name);
    menkeWidgets::setLargeImage(*this, go, "btnHead/imgHead", m->icon);
    // The detail window counts from 1. Exiled cards sort last, so a card's place here equals its
    // place in the list without exiles that onMenkeItemClick builds: with five active and two
    // exiled, the fifth card is 5 in both.
    const int position = item.index + 1;
    // The handler keeps a weak pointer, so a card does not hold a retainer alive after the model
    // and m_menkes let go of it; such a click does nothing.
    addClick(go->find("btnHead"), [this, position, weak = std::weak_ptr<Menke>(m)](engine::GameObject&) {
        if (auto menke = weak.lock()) onMenkeItemClick(position, menke);
    });
    for (const char* path : {"btnHead/imgBg", "btnHead/imgHead", "btnHead/imgBorder"})
        enableButtonGray(go->find(path));
    onMenkeItemRefresh(item, data);
}

// Undoes the addClick of onMenkeItemShow, so a card leaving the view keeps no handler for its
// former retainer.
void UIMenke::onMenkeItemHide(host::UIListItem& item, const std::any& /*data*/) {
    if (engine::GameObject* go = item.go.get()) removeClick(go->find("btnHead"));
}

void UIMenke::onMenkeItemRefresh(host::UIListItem& item, const std::any& data) {
    const std::shared_ptr<Menke> m = menkeOf(data);
    engine::GameObject* go = item.go.get();
    if (!m || !go) return;
    // All stars go off before the earned ones go on at the end, which clears what an earlier
    // drawing of the same cell left lit.
    for (int i = 1; i <= kStars; ++i)
        menkeWidgets::setCellShown(go, "nodeStar/star" + std::to_string(i), false);
    menkeWidgets::setLargeImage(*this, go, "btnHead/imgBg", m->headBg);
    menkeWidgets::setLargeImage(*this, go, "btnHead/imgBorder", m->headBorder);
    menkeWidgets::setCellText(go, "txtLevel", std::to_string(m->level));
    menkeWidgets::setCellShown(go, "imgRed", m->red && !m->isLiufang);
    menkeWidgets::setCellShown(go, "imgLiufang", m->isLiufang);
    // An exiled retainer's head is blackened and not clickable, so the detail window is not opened
    // from here on someone missing from its paging list.
    if (engine::GameObject* head = go->find("btnHead"))
        if (auto* b = head->getComponent<engine::Button>()) b->interactable = !m->isLiufang;
    const engine::Color colour = m->isLiufang ? engine::Color::black() : engine::Color::white();
    for (const char* path : {"btnHead/imgBg", "btnHead/imgHead", "btnHead/imgBorder"})
        if (engine::GameObject* o = go->find(path))
            if (auto* img = o->getComponent<engine::Image>()) img->color = colour;
    for (int i = 1; i <= std::min(m->star, kStars); ++i)
        menkeWidgets::setCellShown(go, "nodeStar/star" + std::to_string(i), true);
}

// The paging list is collected at click time from m_menkes, so paging follows the tab's filter and
// order.
void UIMenke::onMenkeItemClick(int index, const std::shared_ptr<Menke>& menke) {
    MenkeDetailArgs args;
    for (const auto& m : m_menkes)
        if (!m->isLiufang) args.list.push_back(m);
    args.index = index;
    args.menke = menke;
    uiMgr->openUIWith("UIMenkeDetail", true, std::move(args));
}

void UIMenke::onClickClose(engine::GameObject& /*btn*/) {
    uiMgr->closeUIConfig("UIMenke");
}

void UIMenke::onClickTips(engine::GameObject& /*btn*/) {
    uiMgr->openUIWith("UIMenkeTips", true, lang(4904));
}

}  // namespace game
