// The tab pages of the retainer detail window: books, skills, bonds, halos, skins and practice,
// and the tab bar's dots and locks.
#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/haloCost.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/framework/audioManager.h"
#include "client/common/eventManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/itemData.h"
#include "client/gameData/menke/menkeData.h"
#include "client/common/fetterShare.h"
#include "client/gameData/menke/menkeFetters.h"
#include "client/message/menke/menkeMsgs.h"
#include "client/ui/menke/UIMenkeDetail.h"
#include "client/ui/menke/menkeWidgets.h"
#include "platform/host/UIList.h"
#include "platform/host/UITabs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace game {

using menkeWidgets::setCellShown;
using menkeWidgets::setCellText;
using menkeWidgets::setShown;
using menkeWidgets::setText;

namespace {

constexpr const char* kTabs = "nodeTabs/tabs";
// Both tables are indexed by the tab number, so their order must match the tab constants used in
// the switch of onSelect. The skin entry has no page name because its content sits in nodeSkin,
// outside nodeTabs.
constexpr const char* kTabNames[] = {"tabBook", "tabSkill", "tabFetter", "tabHalo", "tabSkin", "tabXiulian"};
constexpr const char* kPages[] = {"pageBook", "pageSkill", "pageFetter", "pageHalo", "", "pageXiulian"};
// The level has to exceed this: at 150 the practice tab is still locked, at 151 it opens.
constexpr std::int32_t kXiulianLevel = 150;
constexpr std::int64_t kLevelUpBusyError = 400;
// The practice items and the book type whose aptitude each must cover (force, intelligence,
// politics, charm).
constexpr std::pair<std::int32_t, int> kXiulianItems[] = {{5262, 1}, {5263, 2}, {5264, 4}, {5265, 3}};
constexpr int kBookStars = 9;

// Builds the path of a tab or of a node beneath it: tab 0 with "btn" gives
// "nodeTabs/tabs/tabBook/btn".
std::string tabPath(int tab, const std::string& rest = "") {
    return std::string(kTabs) + "/" + kTabNames[tab] + (rest.empty() ? "" : "/" + rest);
}

// The language text of a specialty id (t_global row 2 lists them by id).
std::string specialName(std::int64_t id) {
    // Ids count from 1, so id 1 reads the first entry, and an id outside the list gives an empty
    // name.
    const std::vector<std::string_view> ids = dataConfigMgr::getGlobalTexts(2);
    if (id < 1 || static_cast<std::size_t>(id) > ids.size()) return {};
    std::int64_t textId = 0;
    // Gathers the digits of the entry and skips other characters, so an entry such as "[123]"
    // becomes 123.
    for (char c : ids[static_cast<std::size_t>(id - 1)])
        if (c >= '0' && c <= '9') textId = textId * 10 + (c - '0');
    return lang(textId);
}

}  // namespace

// ---- tab bar ------------------------------------------------------------------------------------

void UIMenkeDetail::bindTabs() {
    // Tab changes come back through onSelect. The buttons get their own click handlers so that a
    // locked tab can be refused before the tab bar is told to select it.
    if (auto* tabs = getCom<host::UITabs>(kTabs))
        tabs->setProxy(weak_from_this(), "onSelect", [this](host::UITabItem& t, int i) { onSelect(t, i); });
    for (int tab = 0; tab < 6; ++tab) {
        addClickByPath(tabPath(tab, "btn"), [this, tab](engine::GameObject&) {
            // Read at click time, not at binding time, so the latest result of refreshTabRed
            // decides. A locked practice or skin tab explains itself with an alert.
            if (!m_tabEnabled[static_cast<std::size_t>(tab)]) {
                if (tab == kXiulian) {
                    alert(lang(36044));
                } else if (tab == kSkin) {
                    // Borrows the description of this error code, or falls back to a general text
                    // followed by the number.
                    const std::optional<std::string_view> desc =
                        dataConfigMgr::getErrorCodeDesc(kLevelUpBusyError);
                    alert(desc ? std::string(*desc) : lang(30019) + std::to_string(kLevelUpBusyError));
                }
                return;
            }
            selectTab(tab);
        });
    }
}

// Goes through the tab bar rather than calling onSelect directly, so the highlighted tab and the
// visible page stay in step.
void UIMenkeDetail::selectTab(int index) {
    if (auto* tabs = getCom<host::UITabs>(kTabs)) tabs->select(index);
}

// Updates the locks as well as the dots, so it has to run again whenever the level or the level-up
// state changes. Bonds get no dot.
void UIMenkeDetail::refreshTabRed() {
    if (!m_menke || !isOpen()) return;
    const Menke& m = *m_menke;
    setShown(*this, tabPath(kBook, "imgRed"), m.red_book);
    setShown(*this, tabPath(kSkill, "imgRed"), m.red_skill);
    setShown(*this, tabPath(kFetter, "imgRed"), false);
    setShown(*this, tabPath(kHalo, "imgRed"), m.red_halo);
    setShown(*this, tabPath(kSkin, "imgRed"), m.red_skin);
    setShown(*this, tabPath(kXiulian, "imgRed"), m.red_xiulian);
    m_tabEnabled[kXiulian] = m.level > kXiulianLevel;
    // The skin tab stays closed while a level-up is running.
    m_tabEnabled[kSkin] = !m_levelUpRunning;
    // These are the two tabs that this method can lock, so they are the ones tinted grey or white.
    for (int tab : {kXiulian, kSkin})
        if (auto* img = getCom<engine::Image>(tabPath(tab, "btn")))
            img->color = m_tabEnabled[static_cast<std::size_t>(tab)] ? engine::Color::white()
                                                                     : engine::Color{0.5f, 0.5f, 0.5f, 1.0f};
}

void UIMenkeDetail::setSummary(bool book, bool skill, bool fetter) {
    setShown(*this, "nodeTabs/nodeSummary/nodeBook", book);
    setShown(*this, "nodeTabs/nodeSummary/nodeSkill", skill);
    setShown(*this, "nodeTabs/nodeSummary/nodeFetter", fetter);
}

// Switches the page in a fixed order: remember the tab, show its page, set the summary, enter or
// leave the skin view, then fill the content. Filling on selection means a page is rebuilt from
// the retainer's present state each time it is opened.
void UIMenkeDetail::onSelect(host::UITabItem& /*tab*/, int index) {
    if (!m_menke || !isOpen()) return;
    m_tab = index;
    // The empty entry is skipped, since the skin view is switched by showSkinList and hideSkinList
    // instead.
    for (int p = 0; p < 6; ++p)
        if (kPages[p][0] != '\0') setShown(*this, std::string("nodeTabs/") + kPages[p], p == index);
    switch (index) {
        case kBook:
            setSummary(true, false, false);
            hideSkinList();
            fillBookList();
            break;
        case kSkill:
            setSummary(false, true, false);
            hideSkinList();
            fillSkillList();
            break;
        case kFetter:
            setSummary(false, false, true);
            hideSkinList();
            fillFetterList();
            break;
        case kHalo:
            setSummary(false, false, false);
            hideSkinList();
            fillHaloList();
            break;
        case kSkin:
            setSummary(false, false, false);
            setShown(*this, "nodeTabs/pageHalo", false);
            showSkinList();
            refreshSkinList();
            break;
        case kXiulian:
            // Practice shares the book summary.
            setSummary(true, false, false);
            hideSkinList();
            refreshXiulianDetail();
            break;
        default:
            break;
    }
    refreshTabRed();
}

// ---- books --------------------------------------------------------------------------------------

void UIMenkeDetail::fillBookList() {
    auto* list = getCom<host::UIList>("nodeTabs/pageBook/list");
    if (!list || !m_menke) return;
    list->clear();
    for (std::size_t i = 0; i < m_menke->books.size(); ++i) {
        const Book& b = m_menke->books[i];
        host::UIListItem* item = list->addItem(i);
        engine::GameObject* go = item ? item->go.get() : nullptr;
        if (!go) continue;
        menkeWidgets::setSprite(*this, go, "btnItem/imgIcon", b.icon_atlas, b.icon);
        // Lights the stars up to the book's count: with star = 3, star1 to star3 are shown and
        // star4 to star9 hidden.
        for (int s = 1; s <= kBookStars; ++s)
            setCellShown(go, "btnItem/nodeStar/star" + std::to_string(s), b.star >= s);
        setCellText(go, "btnItem/txtName", b.text);
        setCellText(go, "btnItem/txtType", b.typeName);
        setCellText(go, "btnItem/txtValue", numberToText(b.value));
        setCellShown(go, "btnItem/imgRed", b.red);
        // Captures the index instead of a reference to the book, and onBookClick checks it against
        // the list as it is then.
        addClick(go->find("btnItem"), [this, i](engine::GameObject&) { onBookClick(i); });
    }
}

void UIMenkeDetail::onBookClick(std::size_t book) {
    if (!m_menke || book >= m_menke->books.size()) return;
    // The book shares the retainer's ownership, so the window keeps both alive.
    std::shared_ptr<Book> shared(m_menke, &m_menke->books[book]);
    uiMgr->openUIWith("UIMenkeBookLevelup", true, m_menke, std::move(shared));
}

// ---- skills -------------------------------------------------------------------------------------

void UIMenkeDetail::fillSkillList() {
    auto* list = getCom<host::UIList>("nodeTabs/pageSkill/list");
    if (!list || !m_menke) return;
    list->clear();
    for (std::size_t i = 0; i < m_menke->skills.size(); ++i) {
        const Skill& s = m_menke->skills[i];
        host::UIListItem* item = list->addItem(i);
        engine::GameObject* go = item ? item->go.get() : nullptr;
        if (!go) continue;
        menkeWidgets::setSprite(*this, go, "imgIcon", s.icon_atlas, s.icon);
        setCellText(go, "txtName", s.text);
        setCellText(go, "txtCurrent", s.currentValue);
        setCellText(go, "txtNext", s.nextValue);
        setCellText(go, "txtCost", s.costValue);
        // At the top level the button gives way to the max label.
        setCellShown(go, "btnLevelUp", !s.isMax);
        setCellShown(go, "btnLevelUp/imgRed", s.red);
        setCellShown(go, "txtMax", s.isMax);
        addClick(go->find("btnLevelUp"), [this, i](engine::GameObject&) { onSkillLevelUpClick(i); });
    }
}

void UIMenkeDetail::onSkillLevelUpClick(std::size_t skill) {
    if (!m_menke || skill >= m_menke->skills.size()) return;
    const Skill& s = m_menke->skills[skill];
    // The red flag doubles as the test for whether the skill can be raised now; without it the
    // click ends in an alert and nothing is sent.
    if (!s.red) {
        alert(lang(10036));
        return;
    }
    // The handler holds the retainer itself and not the window, so the new level reaches the model
    // even if the window has closed meanwhile.
    gameTools::sendMsg(cs_GuestSkillLevelUp(4, m_menke->sid, s.sid, 1),
                       [menke = m_menke, skillSid = s.sid](const MsgData&) {
                           audioMgr->playSound("up_success");
                           alert(lang(30438));
                           // The order matters: the level goes up first, refresh() then works from
                           // it, the red dots follow, and the event comes last so that listeners
                           // read finished numbers.
                           for (Skill& k : menke->skills)
                               if (k.sid == skillSid) ++k.level;
                           menke->refresh();
                           menkeData->refreshRed();
                           eventMgr->broadcastEvent(EventType::Menke_LevelUpSkill);
                       });
}

// ---- bonds --------------------------------------------------------------------------------------

void UIMenkeDetail::fillFetterList() {
    auto* list = getCom<host::UIList>("nodeTabs/pageFetter/list");
    if (!list || !m_menke) return;
    list->clear();
    const MenkeFetterHooks& hooks = *menkeFetterHooks;
    // Without the hook that supplies the bonds, the page stays empty. The other two hooks are
    // optional and checked where they are used.
    if (!hooks.getFettersByGuestID) return;
    const Menke& m = *m_menke;
    for (const MenkeFetter& f : hooks.getFettersByGuestID(m.sid)) {
        host::UIListItem* item = list->addItem(f.id);
        engine::GameObject* go = item ? item->go.get() : nullptr;
        if (!go) continue;
        // A bond that is not unlocked is tinted black, which leaves only the outline of its icon.
        const engine::Color own = f.unlocked ? engine::Color::white() : engine::Color::black();
        enableButtonGray(go->find("imgIconBg"));
        enableButtonGray(go->find("imgIconFrame"));
        // The frame is picked by the number of retainers in the bond: three give
        // "lianmeng_icon_bg_003".
        menkeWidgets::setSprite(*this, go, "imgIconFrame", "atlas_uilianmeng",
                                "lianmeng_icon_bg_00" + std::to_string(f.guests.size()));
        for (const char* path : {"imgIconBg", "imgIconFrame"})
            if (auto* img = getCom<engine::Image>(path, go)) img->color = own;
        // An active bond counts as in force only when the hook confirms its guests. This affects
        // the colour of the bonus lines below, not their numbers.
        const bool inForce = f.active && hooks.isGuestsExists && hooks.isGuestsExists(f);
        const std::string names = hooks.getGuestNames ? hooks.getGuestNames(f, f.active) : std::string();
        setCellText(go, "txtGuests", f.active ? names : stringFormat("<color=#ADACAB>%s</color>", names));
        // Pairs each text node with the bond's bonus and the retainer's base value. The captions
        // below follow the same order and are read with the same index.
        const std::pair<const char*, std::pair<double, double>> lines[] = {{"txtWL", {f.WL, m.WL_base}},
                                                                           {"txtZL", {f.ZL, m.ZL_base}},
                                                                           {"txtZZ", {f.ZZ, m.ZZ_base}},
                                                                           {"txtML", {f.ML, m.ML_base}}};
        const std::int64_t captions[] = {30446, 30447, 30448, 30449};
        for (int k = 0; k < 4; ++k) {
            // Bonuses are stored in hundredths of a percent, so 250 is shown as 2.5%. The amount
            // in brackets is the share that fetterShare works out from the base value, both cut to
            // whole numbers first. An inactive bond shows zero.
            const double bonus = f.active ? lines[k].second.first : 0;
            const double plus = static_cast<double>(fetterShare(
                static_cast<std::int64_t>(lines[k].second.second), static_cast<std::int64_t>(bonus)));
            setCellText(
                go, lines[k].first,
                lang(captions[k]) + stringFormat("%s%%(+%s)", numberToText(bonus / 100), numberToText(plus)));
            if (auto* t = getCom<engine::Text>(lines[k].first, go))
                t->color = inForce && bonus != 0
                               ? engine::Color{133 / 255.0f, 205 / 255.0f, 105 / 255.0f, 1.0f}
                               : engine::Color{170 / 255.0f, 170 / 255.0f, 170 / 255.0f, 1.0f};
        }
        setCellShown(go, "txtLevel", f.active);
        setCellShown(go, "imgLevelBg", f.active);
        if (f.active) setCellText(go, "txtLevel", lang(20218, f.level));
        setCellText(
            go, "txtName",
            f.active ? stringFormat("<gradient=#fde069,#c96b06><outline=2,1,#000000>%s</outline></gradient>",
                                    f.name)
                     : f.name);
    }
}

// ---- halos --------------------------------------------------------------------------------------

std::int64_t UIMenkeDetail::haloTop(const MenkeHalo& halo) {
    const config::Row* row = t_menkehalo[halo.sid];
    if (!row) return 0;
    const config::NumList cond = row->getNumList("condition");
    // For condition type 1 there is one condition per level, so five entries mean a top level of
    // 5. For other types the first number of the row is the top level itself, and an empty list
    // gives 0.
    if (row->getInt("conditionType") == 1) return static_cast<std::int64_t>(cond.size());
    return cond.size() >= 1 ? static_cast<std::int64_t>(cond[0]) : 0;
}

std::string UIMenkeDetail::getHaloAdditionDesc(const MenkeHalo& halo, std::int64_t level) {
    const config::Row* row = t_menkehalo[halo.sid];
    const std::string none = getCostTextWithColor(true, lang(14716));
    if (!row) return none;
    const bool automatic = row->getInt("conditionType") == 1;
    const std::int64_t top = haloTop(halo);
    const config::NumList param = row->getNumList("parameter");
    // Type 1 halos at level 0 are described with the bonus of level 1, while other halos at level
    // 0 have no bonus to show.
    std::int64_t x = level;
    if (automatic && x == 0) x = 1;
    double bonus = 0;
    // Type 1 rows hold one bonus per level. Other rows use two numbers per level with the bonus
    // second: for {10, 500, 20, 800}, level 2 reads index 3, and 800 becomes 8 percent.
    if (x >= 1 && x <= top) {
        const std::size_t at =
            automatic ? static_cast<std::size_t>(x - 1) : static_cast<std::size_t>(2 * x - 1);
        if (at < param.size()) bonus = param[at] / 100;
    }
    const config::NumList type = row->getNumList("type");
    // Level 0, a level past the top, a row without types and a zero bonus share the same "none"
    // text. This is also how the next-level column reads once a halo is at its top.
    if (x == 0 || x > top || type.empty() || bonus == 0) return none;
    // With four types the halo covers them all and a single text does; otherwise the specialties
    // are named one by one and joined.
    if (type.size() == 4) return getCostTextWithColor(true, lang(30435, numberToText(bonus)));
    std::vector<std::string> names;
    for (double t : type) names.push_back(specialName(static_cast<std::int64_t>(t)));
    return getCostTextWithColor(
        true, lang(30436, contactToString(names, "、").value_or(std::string()), numberToText(bonus)));
}

namespace {
std::vector<std::int64_t> wholes(const config::NumList& list) {
    std::vector<std::int64_t> out;
    for (std::size_t i = 0; i < list.size(); ++i) out.push_back(list.intAt(i));
    return out;
}
// The bought halo's next level, priced by the rule the server takes it with; the row's item at
// no count when the row prices no such level.
HaloLevelCost nextHaloCost(const config::Row& row, std::int64_t level) {
    // The second number of the condition list is the item that pays for the halo, used when no
    // price is found for the level.
    const std::vector<std::int64_t> cond = wholes(row.getNumList("condition"));
    if (auto cost = haloLevelCost(row.getInt("conditionType"), cond, wholes(row.getNumList("parameter")), level))
        return *cost;
    return {cond.size() >= 2 ? static_cast<std::int32_t>(cond[1]) : 0, 0};
}
}  // namespace

std::string UIMenkeDetail::getHaloCostDesc(const MenkeHalo& halo, std::int64_t level) {
    const config::Row* row = t_menkehalo[halo.sid];
    if (!row) return {};
    // The top level is tested first, because there is no further level to price or to describe a
    // condition for.
    if (level >= haloTop(halo)) return getCostTextWithColor(false, "MAX");
    const std::string name = lang(row->getInt("nameid"));
    // Type 1 halos are not bought, so the text names the next level instead of an item and a
    // count.
    if (row->getInt("conditionType") == 1) return lang(30437, level + 1, name);
    const auto [item, count] = nextHaloCost(*row, level);
    const auto cost = static_cast<double>(count);
    const ItemRecord* rec = itemData->get(item);
    const std::int64_t held = itemData->getCount(item);
    // The colour tells whether the bag holds enough: 8 held against a cost of 10 takes the "not
    // enough" colour.
    return getCostTextWithColor(static_cast<double>(held) >= cost,
                                lang(30522, rec ? rec->name : std::string(), held, numberToText(cost)));
}

void UIMenkeDetail::fillHaloList() {
    auto* list = getCom<host::UIList>("nodeTabs/pageHalo/list");
    if (!list || !m_menke) return;
    list->clear();
    for (std::size_t i = 0; i < m_menke->halos.size(); ++i) {
        const MenkeHalo& h = m_menke->halos[i];
        const config::Row* row = t_menkehalo[h.sid];
        host::UIListItem* item = list->addItem(i);
        engine::GameObject* go = item ? item->go.get() : nullptr;
        // A halo without a table row keeps its list item but gets no texts and no click handler.
        if (!go || !row) continue;
        menkeWidgets::setSprite(*this, go, "imgIcon", std::string(row->getText("icon_atlas")),
                                std::string(row->getText("icon")));
        setCellText(go, "txtName", stringFormat("%s Lv%s", lang(row->getInt("nameid")), h.level));
        setCellText(go, "txtCurrent", getHaloAdditionDesc(h, h.level));
        setCellText(go, "txtNext", getHaloAdditionDesc(h, h.level + 1));
        setCellText(go, "txtCost", getHaloCostDesc(h, h.level));
        const bool bought = row->getInt("conditionType") != 1;
        const std::int64_t top = haloTop(h);
        // Bought halos show either the button or the max label; type 1 halos show neither.
        setCellShown(go, "btnLevelUp", bought && h.level < top);
        setCellShown(go, "txtMax", bought && h.level >= top);
        addClick(go->find("btnLevelUp"), [this, i](engine::GameObject&) { onHaloLevelUpClick(i); });
    }
}

void UIMenkeDetail::onHaloLevelUpClick(std::size_t halo) {
    if (!m_menke || halo >= m_menke->halos.size()) return;
    // A copy, because the reply needs the halo's sid and its level from before the raise.
    const MenkeHalo h = m_menke->halos[halo];
    const config::Row* row = t_menkehalo[h.sid];
    if (!row) return;
    const auto [item, cost] = nextHaloCost(*row, std::max<std::int64_t>(h.level, 0));
    // Checked here before sending, with the same cost function that the list shows, so the alert
    // and the displayed price agree.
    if (itemData->getCount(item) < cost) {
        alert(lang(10037));
        return;
    }
    gameTools::sendMsg(cs_GuestHaloLevelUp(6, m_menke->sid, h.sid), [menke = m_menke, h](const MsgData&) {
        audioMgr->playSound("up_success");
        // Only the model's halo is raised; h keeps the old level. Going from 3 to 4, the window
        // below is opened with 3.
        for (MenkeHalo& x : menke->halos)
            if (x.sid == h.sid) ++x.level;
        menke->refresh();
        menkeData->refreshRed();
        eventMgr->broadcastEvent(EventType::Menke_LevelUpHalo);
        uiMgr->openUIWith("UIMenkeHaloLevelup", true, menke, h.sid, h.level);
    });
}

// ---- skins --------------------------------------------------------------------------------------

namespace {
// "+1.5%" for each of the four bonuses of a skin's couples, in their order.
void writeBonusRow(UIBase& w, const std::string& row, const std::array<double, 4>& bonus) {
    for (int k = 0; k < 4; ++k)
        setText(w, row + "/txt" + std::to_string(k + 1), "+" + menkeWidgets::percentText(bonus[k]) + "%");
}
std::array<double, 4> bonusesOf(const MenkeSkin& s) {
    std::array<double, 4> out{};
    // The list holds pairs with the bonus in second place, so {1, 50, 2, 60} gives 50, 60, 0, 0. A
    // short list leaves the remaining bonuses at zero.
    for (std::size_t k = 0; k < 4 && 2 * k + 1 < s.attr.size(); ++k) out[k] = s.attr[2 * k + 1];
    return out;
}
}  // namespace

// Replaces the attribute block with the skin view. The flag set here lets hideSkinList tell a real
// exit from a call made by a tab change between other pages. The nodes hidden below have to be
// brought back there, so the two lists must be kept together.
void UIMenkeDetail::showSkinList() {
    if (!m_menke) return;
    m_skinView = true;
    for (const char* path : {"nodeAttr/imgTitle",    "nodeAttr/txtLevel",        "nodeAttr/txtLevelTitle",
                             "nodeAttr/txtSpecial",  "nodeAttr/txtSpecialTitle", "nodeAttr/txtAll",
                             "nodeAttr/txtAllTitle", "nodeAttr/txtWL",           "nodeAttr/txtWLTitle",
                             "nodeAttr/txtZL",       "nodeAttr/txtZLTitle",      "nodeAttr/txtZZ",
                             "nodeAttr/txtZZTitle",  "nodeAttr/txtML",           "nodeAttr/txtMLTitle",
                             "nodeAttr/btnLevelUp",  "nodeAttr/toggleBatch",     "nodeAttr/btnPromote",
                             "nodePortrait/btnLeft", "nodePortrait/btnRight",    "nodeAttr/btnInfo"})
        setShown(*this, path, false);
    setShown(*this, "nodeSkin", true);
    const MenkeSkin* active = nullptr;
    std::array<double, 4> owned{};
    for (const MenkeSkin& s : m_menke->skins) {
        // The first row shows the worn skin alone and the second the sum over owned skins: owned
        // skins with 50 and 30 in the first place add up to 80 there.
        if (s.active && !active) active = &s;
        if (!s.enable) continue;
        const std::array<double, 4> b = bonusesOf(s);
        for (int k = 0; k < 4; ++k) owned[k] += b[k];
    }
    writeBonusRow(*this, "nodeSkin/nodeBonus/nodeRow1",
                  active ? bonusesOf(*active) : std::array<double, 4>{});
    writeBonusRow(*this, "nodeSkin/nodeBonus/nodeRow2", owned);
    // The view opens on the worn skin, so it starts with the "dressed" mark and no button.
    setShown(*this, "nodeSkin/btnDress", false);
    setShown(*this, "nodeSkin/imgDressed", true);
    setShown(*this, "nodeSkin/imgNotGot", false);
}

void UIMenkeDetail::hideSkinList() {
    // Remembered before the flag is cleared, since the last step depends on it.
    const bool wasOn = m_skinView;
    m_skinView = false;
    for (const char* path :
         {"nodeAttr/txtLevel", "nodeAttr/txtLevelTitle", "nodeAttr/txtSpecial", "nodeAttr/txtSpecialTitle",
          "nodeAttr/txtAll", "nodeAttr/txtAllTitle", "nodeAttr/txtWL", "nodeAttr/txtWLTitle",
          "nodeAttr/txtZL", "nodeAttr/txtZLTitle", "nodeAttr/txtZZ", "nodeAttr/txtZZTitle", "nodeAttr/txtML",
          "nodeAttr/txtMLTitle", "nodePortrait/btnLeft", "nodePortrait/btnRight", "nodeAttr/btnInfo"})
        setShown(*this, path, true);
    setShown(*this, "nodeSkin", false);
    if (m_menke) {
        // The title badge and the buttons follow the retainer's state.
        setShown(*this, "nodeAttr/imgTitle", m_menke->titleIcon != "1");
        // Below its level cap the retainer can level up. At the cap those controls go, and
        // promotion appears if the present title has a following one.
        const bool belowCap = m_menke->level < m_menke->maxlevel;
        const config::Row* title = t_menkeTitle[m_menke->title];
        setShown(*this, "nodeAttr/btnLevelUp", belowCap);
        setShown(*this, "nodeAttr/toggleBatch", belowCap);
        setShown(*this, "nodeAttr/btnPromote", !belowCap && title && title->getInt("nexttitle") != 0);
    }
    // Takes back a skin that was merely previewed, by drawing the worn one again.
    if (wasOn) updateSkin();
}

void UIMenkeDetail::updateSkin() {
    if (!m_menke || !isOpen()) return;
    // Without a worn skin the portrait and the name stay as they are.
    for (const MenkeSkin& s : m_menke->skins) {
        if (!s.active) continue;
        menkeWidgets::setLargeImage(*this, nullptr, "nodePortrait/imgBsx", s.img);
        setText(*this, "nodePortrait/txtName", m_menke->name + " - " + s.name);
        return;
    }
}

void UIMenkeDetail::refreshSkinList() {
    auto* list = getCom<host::UIList>("nodeSkin/listSkin");
    if (!list || !m_menke) return;
    list->clear();
    for (const MenkeSkin& s : m_menke->skins) {
        host::UIListItem* item = list->addItem(s.id);
        engine::GameObject* go = item ? item->go.get() : nullptr;
        if (!go) continue;
        menkeWidgets::setLargeImage(*this, go, "btnHead/imgHead", s.head);
        // Captures the id and looks the skin up again on click, so no reference into the skins
        // vector is kept.
        addClick(go->find("btnHead"), [this, id = s.id](engine::GameObject&) {
            if (!m_menke) return;
            for (const MenkeSkin& x : m_menke->skins)
                if (x.id == id) onUpdateSkinItem(x);
        });
    }
}

// Shows a skin on the portrait without wearing it and remembers it for onDressUp. Of the three
// marks exactly one is visible: the button for an owned skin not worn, "dressed" for the worn one,
// "not got" for one not owned.
void UIMenkeDetail::onUpdateSkinItem(const MenkeSkin& skin) {
    if (!m_menke) return;
    m_previewSkin = skin.id;
    menkeWidgets::setLargeImage(*this, nullptr, "nodePortrait/imgBsx", skin.img);
    setText(*this, "nodePortrait/txtName", m_menke->name + " - " + skin.name);
    writeBonusRow(*this, "nodeSkin/nodeBonus/nodeRow1", bonusesOf(skin));
    setShown(*this, "nodeSkin/btnDress", skin.enable && !skin.active);
    setShown(*this, "nodeSkin/imgDressed", skin.enable && skin.active);
    setShown(*this, "nodeSkin/imgNotGot", !skin.enable);
}

void UIMenkeDetail::onDressUp() {
    // Before a skin has been clicked there is no preview, and the button does nothing.
    if (!m_menke || !m_previewSkin) return;
    std::weak_ptr<UIBase> weak = weak_from_this();
    // Copied now, so a different preview chosen before the reply does not change which skin is put
    // on.
    const std::int32_t id = *m_previewSkin;
    gameTools::sendMsg(cs_GuestDressUp(14, m_menke->sid, id), [weak, menke = m_menke, id](const MsgData&) {
        // The model wears the skin on the retainer's own object; the shared t_menke row keeps the
        // default look for other players' retainers of the same sid.
        if (!menke->dressSkin(id)) return;
        // Checked after the model has changed: the skin is worn even if the window is gone, and
        // only the marks need it open.
        auto self = std::static_pointer_cast<UIMenkeDetail>(weak.lock());
        if (!self || !self->isOpen()) return;
        self->m_skinChanged = true;
        setShown(*self, "nodeSkin/btnDress", false);
        setShown(*self, "nodeSkin/imgDressed", true);
        setShown(*self, "nodeSkin/imgNotGot", false);
    });
}

// ---- practice -----------------------------------------------------------------------------------

void UIMenkeDetail::refreshXiulianDetail() {
    if (!m_menke || !isOpen()) return;
    for (int i = 0; i < 4; ++i) {
        // Rows follow the order of kXiulianItems, whose third and fourth types are 4 and 3, so the
        // type must come from the table and not from the row number.
        const auto [sid, type] = kXiulianItems[i];
        const std::string row = "nodeTabs/pageXiulian/row" + std::to_string(i + 1);
        const ItemRecord* rec = itemData->get(sid);
        const std::int64_t count = itemData->getCount(sid);
        const double need = m_menke->getZZ(type);
        setText(*this, row + "/txtName", rec ? rec->name : std::string());
        // Written as held over needed: 120 items against an aptitude of 100 read "120/100" in the
        // "enough" colour, and an equal count is enough too.
        setText(*this, row + "/txtCount",
                getCostTextWithColor(static_cast<double>(count) >= need,
                                     stringFormat("%s/%s", count, numberToText(need))));
    }
}

}  // namespace game
