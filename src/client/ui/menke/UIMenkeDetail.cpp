/*
 * Shows one retainer at a time, lets the player page through the list given at opening, and runs
 * the level-up. start stores the arguments and binds everything; reload then draws the current
 * retainer and is called again on each page turn. Model events lead into narrower redraws, where
 * refreshTitle includes refreshMoney and refreshAttribute. During a level-up m_levelUpRunning is
 * set from the click to endLevelUp: it blocks a second request and keeps other redraws off the
 * bar, which the tween moves through setBar. Replies reach the window through weak pointers, so
 * closing it early is allowed.
 */
#include "client/ui/menke/UIMenkeDetail.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/common/systemOpen.h"
#include "client/dataConfig/tables.h"
#include "client/framework/audioManager.h"
#include "client/common/eventManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/item/EquipmentRecord.h"
#include "client/gameData/itemData.h"
#include "client/gameData/menke/menkeData.h"
#include "client/gameData/menke/menkeFetters.h"
#include "client/message/menke/menkeMsgs.h"
#include "client/message/menke/stuntMsgs.h"
#include "client/ui/menke/UIMenke.h"
#include "client/ui/menke/menkeWidgets.h"
#include "client/ui/menke/menkeWindowArgs.h"
#include "client/ui/task/UIZhuxianrenwu.h"
#include "platform/host/LocalStore.h"
#include "platform/host/UIList.h"

#include <algorithm>
#include <cmath>

namespace game {

using menkeWidgets::setShown;
using menkeWidgets::setText;

GAME_REGISTER_UI(UIMenkeDetail, .resName = "uiMenkeDetail");

namespace {

constexpr const char* kBar = "nodeAttr/slider";
constexpr const char* kToggle = "nodeAttr/toggleBatch";
constexpr const char* kInfo = "nodeInfo";
constexpr const char* kInfoWindow = "nodeInfo/nodeWindow";
// The highest awakening star: the label clamps to it, and from it on no further cost is looked up.
constexpr int kJuexingTop = 10;
// Shared by the red mark and the click on the awakening button, so the mark does not invite a
// player whom the click would refuse.
constexpr std::int32_t kJuexingPlayerLevel = 50;
constexpr std::int64_t kStuntGate = 135;

// A missing toggle counts as off, which leads to the single level-up.
bool batchOn(UIBase& w) {
    auto* t = w.getCom<engine::Toggle>(kToggle);
    return t && t->isOn();
}

}  // namespace

// Binds the close button before the arguments are checked and ends with reload, which draws from
// the fields set on the way.
void UIMenkeDetail::start(const OpenArgs& args) {
    // The one instance is reused: nothing of the last opening carries over.
    m_levelUpRunning = false;
    m_tab = kBook;
    m_skinView = false;
    m_previewSkin.reset();
    m_skinChanged = false;
    m_tabEnabled.fill(true);
    // The words sit under consecutive text ids: entry 0 is 40029, entry 9 would be 40038.
    // refreshJuexingLv relies on this order when it uses star - 1 as the index.
    for (std::size_t i = 0; i < m_numberWords.size(); ++i)
        m_numberWords[i] = lang(40029 + static_cast<std::int64_t>(i));
    setText(*this, "nodeTabs/nodeSummary/nodeFetter/txtTitle", lang(20259) + "：");
    setText(*this, "nodeTabs/pageFetter/txtCaption1", lang(20290));
    setText(*this, "nodeTabs/pageFetter/txtCaption2", lang(20290));
    setText(*this, std::string(kToggle) + "/txtName", lang(30837));
    setText(*this, "nodeTabs/pageXiulian/txtTitle", lang(36029));

    addClickByPath("nodeTop/btnClose", &UIMenkeDetail::onClickClose);
    // The pointer form of any_cast gives null for an argument of another type, so wrong and absent
    // arguments take the same error path.
    const auto* record = args.empty() ? nullptr : std::any_cast<MenkeDetailArgs>(&args[0]);
    if (!record || !record->menke) {
        gameTools::logError("UIMenkeDetail: opened without a retainer");
        return;
    }
    // Brings the retainer's derived values up to date before the sound, the halo tab and the first
    // drawing read them.
    record->menke->refresh();
    UIZhuxianrenwu::closeAll();
    m_menke = record->menke;
    m_list = record->list;
    m_index = record->index;
    // The voice, once per opening: paging plays none.
    if (!m_menke->sounds.empty()) audioMgr->playSound(m_menke->sounds, true);

    // The close button is bound above, so even a window opened without a retainer can be closed.
    addClickByPath("nodeTop/btnTips", &UIMenkeDetail::onClickTips);
    addClickByPath("nodePortrait/btnLeft", &UIMenkeDetail::onClickLeft);
    addClickByPath("nodePortrait/btnRight", &UIMenkeDetail::onClickRight);
    addClickByPath("nodePortrait/btnJuexing", &UIMenkeDetail::onClickJuexing);
    addClickByPath("nodePortrait/btnJueji", &UIMenkeDetail::onClickJueji);
    addClickByPath("nodePortrait/btnShenBin", &UIMenkeDetail::onClickShenBinIcon);
    addClickByPath("nodeAttr/btnInfo", &UIMenkeDetail::onClickInfo);
    addClickByPath("nodeAttr/btnLevelUp", &UIMenkeDetail::onClickLevelUp);
    addClickByPath("nodeAttr/btnPromote", &UIMenkeDetail::onClickPromote);
    addClickByPath("nodeInfo/nodeWindow/btnClose", &UIMenkeDetail::onClickInfoClose);
    addClickByPath("nodeSkin/btnDress", [this](engine::GameObject&) { onDressUp(); });
    addClickByPath("nodeTabs/pageXiulian/btnXiulian", &UIMenkeDetail::onClickXiulian);
    // Each switch of the toggle is stored at once; the level-up click reads the toggle itself and
    // not the stored value.
    addToggleValueChange(getObj(kToggle), [this](engine::GameObject&, bool) { writeBatchState(); });
    bindTabs();
    setShown(*this, "nodeTabs/tabs/tabFetter/imgRed", false);
    // Depends on the retainer, so reload repeats it after paging.
    setShown(*this, "nodeTabs/tabs/tabHalo", !m_menke->halos.empty());
    enableButtonGray(getObj("nodePortrait/btnLeft"));
    enableButtonGray(getObj("nodePortrait/btnRight"));
    setShown(*this, "nodePortrait/btnJuexing", true);
    setShown(*this, "nodePortrait/btnJuexing/imgRed", false);
    setShown(*this, "nodePortrait/btnJueji/imgRed", false);

    // Each event redraws the smallest part that covers it. A promotion changes title, level cap
    // and buttons together, so it takes refreshTitle, which carries money and attributes along.
    registerEvent(EventType::RefreshPlayerInfo, this, [this](const EventParams&) { refreshMoney(); });
    registerEvent(EventType::Menke_Promote, this, [this](const EventParams&) { refreshTitle(); });
    for (int key : {EventType::Menke_LevelUp, EventType::RefreshMenkeInfo, EventType::Menke_LevelUpBook,
                    EventType::Menke_LevelUpSkill, EventType::Menke_LevelUpHalo})
        registerEvent(key, this, [this](const EventParams&) { refreshAttribute(); });
    registerEvent(EventType::RefreshPlayerItems, this, [this](const EventParams&) {
        refreshTabRed();
        refreshXiulianDetail();
    });
    registerEvent(EventType::MenkeJuexing, this, [this](const EventParams&) { refreshJuexingLv(); });

    // The batch toggle is on at every opening.
    if (auto* t = getCom<engine::Toggle>(kToggle)) t->setIsOnWithoutNotify(true);
    reload();
}

// Killing with true completes the tween, so its end callback still broadcasts. That callback finds
// out for itself whether the window is open before touching it.
void UIMenkeDetail::onClear() {
    // A level-up still animating ends at once, so its events still reach the other windows.
    if (m_barTween) engine::tweens->kill(m_barTween, true);
    audioMgr->destroyAllSounds();
}

// Draws whatever m_menke and m_index now point to; the paging handlers set both first. The tab
// goes back to the books on every page turn.
void UIMenkeDetail::reload() {
    if (!m_menke || !isOpen()) return;
    setShown(*this, "nodeTabs/tabs/tabHalo", !m_menke->halos.empty());
    menkeWidgets::setLargeImage(*this, nullptr, "nodePortrait/imgBsx", m_menke->bsxImg);
    auto colour = [this](const char* path, bool inert) {
        if (auto* img = getCom<engine::Image>(path))
            img->color = inert ? engine::Color::black() : engine::Color::white();
    };
    // m_index counts from 1. In a list of three, left is black at 1 and right at 3; with a single
    // retainer both are black. The colour matches the bounds that the click handlers test.
    colour("nodePortrait/btnLeft", m_index <= 1);
    colour("nodePortrait/btnRight", m_index >= static_cast<int>(m_list.size()));
    writeBatchState();
    selectTab(kBook);
    refresh();
}

// refreshTitle already covers money and attributes, so they are not called again here.
void UIMenkeDetail::refresh() {
    refreshBaseInfo();
    refreshTitle();
    refreshShenBin();
    refreshJuexingLv();
    refreshJuexingTips();
}

void UIMenkeDetail::refreshBaseInfo() {
    updateSkin();
    setBar(barValue());
}

// A fraction of the current level: 250 experience at a cost of 1000 gives 0.25. At the level cap,
// or with no cost to divide by, the bar counts as full.
double UIMenkeDetail::barValue() const {
    if (!m_menke) return 0;
    if (m_menke->level >= m_menke->maxlevel || m_menke->costMoney <= 0) return 1;
    return m_menke->exp / m_menke->costMoney;
}

void UIMenkeDetail::setBar(double v) {
    // The last value is remembered apart from the slider, because onLevelUp starts its animation
    // from it.
    m_bar = v;
    if (auto* s = getCom<engine::Slider>(kBar)) s->setValue(static_cast<float>(v));
}

void UIMenkeDetail::refreshMoney() {
    if (!m_menke || !isOpen()) return;
    setText(*this, "nodeTop/txtMoney", gameTools::bigNumberConvert(gameDataManager->getMoney()));
    // What is still to be paid for the next level: cost 1000 with 250 already in leaves 750. At
    // the cap another text is chosen for the same slot.
    const double rest = m_menke->costMoney - m_menke->exp;
    setText(*this, "nodeAttr/txtExp",
            lang(m_menke->level >= m_menke->maxlevel ? 4901 : 4900, numberToText(rest)));
    // While a level-up runs the tween owns the bar; setting it here would make it jump in the
    // middle of the animation.
    if (!m_levelUpRunning) setBar(barValue());
}

void UIMenkeDetail::refreshTitle() {
    if (!m_menke || !isOpen()) return;
    // The title icon "1" is treated as the lowest rank and gets no badge, so its sprite is not
    // loaded either. The skin view hides the badge for every rank.
    const bool lowest = m_menke->titleIcon == "1";
    setShown(*this, "nodeAttr/imgTitle", !lowest && !m_skinView);
    if (!lowest)
        menkeWidgets::setSprite(*this, nullptr, "nodeAttr/imgTitle", m_menke->titleIcon_atlas,
                                m_menke->titleIcon);
    menkeWidgets::setLargeImage(*this, nullptr, "imgBg", m_menke->titleBg);
    refreshMoney();
    refreshAttribute();
}

// The broad redraw after any change of level, book, skill or halo. It fills the figures, picks the
// buttons, refills the open tab and ends with the summary sums.
void UIMenkeDetail::refreshAttribute() {
    if (!m_menke || !isOpen()) return;
    const Menke& m = *m_menke;
    setText(*this, "nodeAttr/txtLevel", std::to_string(m.level));
    setText(*this, "nodeAttr/txtSpecial", m.specialsName);
    // The retainer's own figures are written out in full; only the purse is abbreviated.
    setText(*this, "nodeAttr/txtAll", numberToText(m.ALL));
    setText(*this, "nodeAttr/txtWL", numberToText(m.WL));
    setText(*this, "nodeAttr/txtZL", numberToText(m.ZL));
    setText(*this, "nodeAttr/txtZZ", numberToText(m.ZZ));
    setText(*this, "nodeAttr/txtML", numberToText(m.ML));
    // Three states follow from these two values: below the cap the level-up button and its toggle
    // show, at the cap with a next title the promote button shows, and at the cap of the last
    // title none of them does.
    const bool belowCap = m.level < m.maxlevel;
    const config::Row* title = t_menkeTitle[m.title];
    const bool hasNext = title && title->getInt("nexttitle") != 0;
    // In the skin view these buttons are left as they are, so an event arriving meanwhile does not
    // bring them back over it.
    if (!m_skinView) {
        setShown(*this, "nodeAttr/btnLevelUp", belowCap);
        setShown(*this, kToggle, belowCap);
        setShown(*this, "nodeAttr/btnPromote", !belowCap && hasNext);
    }
    setShown(*this, "nodeAttr/btnPromote/imgRed", m.red_promote);
    refreshTabRed();
    // Just the open tab is refilled, so a new tab needs a case here to follow the model events.
    switch (m_tab) {
        case kBook:
            fillBookList();
            break;
        case kSkill:
            fillSkillList();
            break;
        case kFetter:
            fillFetterList();
            break;
        case kHalo:
            fillHaloList();
            break;
        case kSkin:
            refreshSkinList();
            break;
        default:
            break;
    }
    // The summary adds up the current value of each book; books worth 100, 250 and 50 show 400.
    double books = 0;
    for (const Book& b : m.books) books += b.value;
    setText(*this, "nodeTabs/nodeSummary/nodeBook/txtValue", numberToText(books));
    setText(*this, "nodeTabs/nodeSummary/nodeSkill/txtValue", numberToText(m.exp_skill));
    // The bond total comes through a hook that may be unset, in which case the summary shows 0.
    const double bonds = menkeFetterHooks->getAllAddition ? menkeFetterHooks->getAllAddition(m.sid) : 0;
    setText(*this, "nodeTabs/nodeSummary/nodeFetter/txtValue", numberToText(bonds));
    if (!m_levelUpRunning) setBar(barValue());
}

void UIMenkeDetail::refreshShenBin() {
    if (!m_menke || !isOpen()) return;
    // Two lookups can end without a result: the retainer has no weapon assigned, or the weapon has
    // no table row. Both leave row null and hide the button.
    const std::optional<std::int32_t> weapon = itemData->getmenkeshengbinSid(m_menke->sid);
    const config::Row* row = weapon ? t_equipment[*weapon] : nullptr;
    // A retainer without a divine weapon shows no weapon button.
    setShown(*this, "nodePortrait/btnShenBin", row != nullptr);
    if (!row) return;
    const std::string base = "nodePortrait/btnShenBin/";
    menkeWidgets::setSprite(*this, nullptr, base + "imgIcon", std::string(row->getText("icon_atlas")),
                            std::string(row->getText("icon")));
    // The table row describes the weapon, while this record exists just for one the player owns.
    // It decides between the dark icon with a plain frame and the coloured one.
    const EquipmentRecord* owned = itemData->getshenbing(*weapon);
    auto* icon = getCom<engine::Image>(base + "imgIcon");
    if (!owned) {
        enableButtonGray(getObj(base + "imgIcon"));
        if (icon) icon->color = engine::Color::black();
        menkeWidgets::setSprite(*this, nullptr, base + "imgKuang", "atlas_item", "item_box001");
        setText(*this, base + "txtName", lang(40050));
    } else {
        if (icon) {
            // The same image object serves every retainer, so paging from an unowned weapon to an
            // owned one has to undo the black tint and any material or shader left on it.
            icon->color = engine::Color::white();
            icon->material.clear();
            icon->shader.clear();
        }
        // The frame name is built from the quality: quality 4 gives item_box004. The two zeros are
        // fixed, so the pattern suits one digit.
        menkeWidgets::setSprite(*this, nullptr, base + "imgKuang", "atlas_item",
                                "item_box00" + std::to_string(row->getInt("quality")));
        setText(*this, base + "txtName",
                stringFormat("<color=#08FF00>%s</color>", lang(row->getInt("name"))));
    }
}

void UIMenkeDetail::refreshJuexingLv() {
    if (!m_menke || !isOpen()) return;
    const int star = m_menke->star;
    setShown(*this, "nodePortrait/imgJuexingLv", star > 0);
    // Star 3 reads word 2, which is text 40031. Stars above the top use the last word instead of
    // reading past the array, and star 0 hides the badge, so the index does not drop below 0.
    if (star > 0)
        setText(*this, "nodePortrait/imgJuexingLv/txtLv",
                lang(40047, m_numberWords[static_cast<std::size_t>(std::min(star, kJuexingTop) - 1)]));
}

// Marks the awakening button when the next star can be paid for. A missing row, the top star, a
// low player level or a malformed cost all leave the mark off.
void UIMenkeDetail::refreshJuexingTips() {
    if (!m_menke || !isOpen()) return;
    const int star = m_menke->star;
    bool red = false;
    const config::Row* row = t_menke[m_menke->sid];
    if (row && star < kJuexingTop && gameDataManager->getLevel() >= kJuexingPlayerLevel) {
        const config::GroupList stuff = row->getGroups("starStuff");
        // The list is indexed from 0, so the current star points at the cost of the next: at star
        // 2, stuff[2] is the third entry, the price of star 3. A negative star is read as 0.
        const std::size_t at = static_cast<std::size_t>(std::max(star, 0));  // entry star + 1, from 1
        // A usable entry holds four numbers, read as two pairs of item id and amount. Shorter
        // entries are skipped, which keeps c[3] within bounds.
        if (at < stuff.size() && stuff[at].size() >= 4) {
            const config::NumList& c = stuff[at];
            auto held = [](double sid, double need) {
                return static_cast<double>(itemData->getCount(static_cast<std::int32_t>(sid))) >= need;
            };
            // Both materials are needed; having plenty of one does not make up for the other.
            red = held(c[0], c[1]) && held(c[2], c[3]);
        }
    }
    setShown(*this, "nodePortrait/btnJuexing/imgRed", red);
}

// ---- level-up -------------------------------------------------------------------------------------

void UIMenkeDetail::onClickLevelUp(engine::GameObject& /*btn*/) {
    if (!m_menke) return;
    // An empty purse opens the popup instead of sending a request that has nothing to spend.
    if (gameDataManager->getMoney() <= 0) {
        uiMgr->openUI("UIPopupEntry", true);
        return;
    }
    // One level-up at a time: the flag is set before sending and stays set through the reply and
    // the bar animation, so quick repeated clicks send one request.
    if (m_levelUpRunning) return;
    m_levelUpRunning = true;
    refreshTabRed();  // the skins tab stays shut until the level-up ends
    std::weak_ptr<UIBase> weak = weak_from_this();
    // The retainer is captured by itself, because paging can change m_menke before the reply
    // comes; the outcome then still goes to the one that was paid for.
    auto done = [weak, menke = m_menke](const MsgData& d) {
        auto self = std::static_pointer_cast<UIMenkeDetail>(weak.lock());
        const auto* reply = msgAs<sc_GuestLevelUp>(d);
        if (!reply) return;
        if (self && self->isOpen()) {
            self->onLevelUp(menke, *reply);
            return;
        }
        // The window closed while the request was out: the model still takes the outcome.
        menke->level = reply->level;
        menke->exp = static_cast<double>(reply->exp);
        menke->refresh();
        menkeData->refreshRed();
    };
    // Runs the common failure handling first, then clears the flag; otherwise the level-up button
    // would stay dead until the next opening.
    auto failed = [weak](const MsgData& d) {
        ProtocolManager::failedFuncCommon(d);
        if (auto self = std::static_pointer_cast<UIMenkeDetail>(weak.lock()); self && self->isOpen())
            self->endLevelUp();
    };
    // Batch and single requests share both callbacks, since the handler reads either answer as
    // sc_GuestLevelUp.
    const int sent = batchOn(*this) ? gameTools::sendMsg(cs_GuestLevelUpBatch(7, m_menke->sid), done, failed)
                                    : gameTools::sendMsg(cs_GuestLevelUp(1, m_menke->sid), done, failed);
    // A return of 0 is taken as no request having gone out, so the flag is cleared here and not
    // left waiting for a callback.
    if (sent == 0) endLevelUp();
}

// Puts the reply into the model at once and lets the bar catch up. The events wait for the end of
// the animation, so the shown figures change when the bar arrives.
void UIMenkeDetail::onLevelUp(const std::shared_ptr<Menke>& menke, const sc_GuestLevelUp& reply) {
    audioMgr->playSound("up_success");
    menke->level = reply.level;
    menke->exp = static_cast<double>(reply.exp);
    const double from = m_bar;
    double to = 1;
    // Code 1 means at least the bar was filled: the model is recomputed, effects play and the bar
    // runs to its end. Any other code takes the branch where the money ran out part of the way.
    const bool gained = reply.code == 1;
    if (gained) {
        menke->refresh();
        menkeData->refreshRed();
        loadEffect(getObj("nodeAttr/nodeEffectLeft"), "shengji_fx", 1.5);
        loadEffect(getObj("nodeAttr/nodeEffectRight"), "zisishengji_fx", 1.5);
    } else {
        // In this branch the local purse is set to 0 directly, and the bar stops at the share
        // reached: experience 400 of 1000 ends at 0.4.
        gameDataManager->playerInfo.money = 0;
        to = menke->costMoney > 0 ? menke->exp / menke->costMoney : 0;
    }
    // The time grows with the distance: from 0.2 to 1 takes 0.8 * 0.5 + 0.1 = 0.5 seconds, and a
    // full run takes 0.6, the upper limit. The lower limit keeps a bar that has to move back from
    // getting a negative time.
    const double seconds = std::min(0.6, std::max(0.0, (to - from) * 0.5 + 0.1));
    std::weak_ptr<UIBase> weak = weak_from_this();
    // A leftover tween is stopped before its handle is replaced, so two tweens do not write the
    // bar in turn.
    if (m_barTween) engine::tweens->kill(m_barTween);
    m_barTween = engine::tweens->value(
        static_cast<float>(from), static_cast<float>(to), seconds,
        [weak](float v) {
            if (auto self = std::static_pointer_cast<UIMenkeDetail>(weak.lock()); self && self->isOpen())
                self->setBar(v);
        },
        engine::Ease::Linear,
        [weak, gained] {
            // The broadcasts stand outside the window check, so other windows hear of the level
            // even when this one is closing. They come before endLevelUp, while the flag still
            // keeps the redraws they trigger off the bar.
            if (gained) eventMgr->broadcastEvent(EventType::Menke_LevelUp);
            eventMgr->broadcastEvent(EventType::RefreshPlayerInfo);
            if (auto self = std::static_pointer_cast<UIMenkeDetail>(weak.lock()); self && self->isOpen())
                self->endLevelUp();
        });
}

// The flag has to fall before refreshTabRed, which shuts the skins tab while a level-up runs. The
// last step moves a full bar to the fraction of the new level, for instance from 1 back to 0.1.
void UIMenkeDetail::endLevelUp() {
    m_levelUpRunning = false;
    m_barTween = {};
    refreshTabRed();
    setBar(barValue());
}

// ---- paging, popups, entries ----------------------------------------------------------------------

void UIMenkeDetail::onClickLeft(engine::GameObject& /*btn*/) {
    // The second test covers an index beyond the list, as with an empty list, so that the access
    // below stays within bounds.
    if (m_index <= 1 || m_index > static_cast<int>(m_list.size())) return;
    --m_index;
    m_menke = m_list[static_cast<std::size_t>(m_index - 1)];
    reload();
}

void UIMenkeDetail::onClickRight(engine::GameObject& /*btn*/) {
    // Index 0 may pass and leads to the first entry: it becomes 1 and reads element 0. At the last
    // retainer the click does nothing; paging does not wrap around.
    if (m_index >= static_cast<int>(m_list.size()) || m_index < 0) return;
    ++m_index;
    m_menke = m_list[static_cast<std::size_t>(m_index - 1)];
    reload();
}

void UIMenkeDetail::writeBatchState() {
    host::localStore->SetInt(kLevelUpBatchKey, batchOn(*this) ? 1 : 0);
}

void UIMenkeDetail::onClickInfo(engine::GameObject& /*btn*/) {
    if (!m_menke) return;
    std::weak_ptr<UIBase> weak = weak_from_this();
    // The breakdown is requested on each click and not kept, so the panel opens when the reply
    // arrives and not on the click itself.
    gameTools::sendMsg(cs_GetDetail(5, m_menke->sid), [weak](const MsgData& d) {
        const auto* reply = msgAs<sc_GetDetail>(d);
        auto self = std::static_pointer_cast<UIMenkeDetail>(weak.lock());
        if (reply && self && self->isOpen()) self->refreshDetailInfo(*reply);
    });
}

// Totals come from the local model, the split by source from the reply. The list is cleared and
// built anew each time the panel opens.
void UIMenkeDetail::refreshDetailInfo(const sc_GetDetail& reply) {
    if (!m_menke) return;
    setShown(*this, kInfo, true);
    if (engine::GameObject* w = getObj(kInfoWindow)) scaleNode(true, *w);
    const Menke& m = *m_menke;
    setText(*this, "nodeInfo/nodeWindow/txtHead", lang(4917) + numberToText(m.ALL));
    auto* list = getCom<host::UIList>("nodeInfo/nodeWindow/list");
    if (!list) return;
    list->clear();
    // The row order is also the first index of reply.get, so captions, totals and reply figures
    // match just as long as this order is kept.
    const std::pair<std::int64_t, double> rows[] = {
        {10013, m.WL}, {10014, m.ZL}, {10015, m.ZZ}, {10016, m.ML}};
    // The position of a name is the second index of reply.get: txtWife is source 1, txtStunt
    // source 8. Reordering the names would put figures under the wrong captions.
    static constexpr const char* kSources[] = {"txtAptitude", "txtWife", "txtDrug", "txtHalo", "txtPractice",
                                               "txtFetter",   "txtHoly", "txtStar", "txtStunt"};
    for (int a = 0; a < 4; ++a) {
        host::UIListItem* item = list->addItem(a);
        // A row that could not be created is skipped, and the other attributes are still filled
        // in.
        engine::GameObject* go = item ? item->go.get() : nullptr;
        if (!go) continue;
        menkeWidgets::setCellText(go, "txtCaption", lang(30838, lang(rows[a].first)));
        menkeWidgets::setCellText(go, "txtTotal", numberToText(rows[a].second));
        for (int s = 0; s < 9; ++s)
            menkeWidgets::setCellText(go, kSources[s], std::to_string(reply.get(a, s)));
        menkeWidgets::setCellText(go, "txtPracticeTitle", lang(30839));
        menkeWidgets::setCellText(go, "txtFetterTitle", lang(20261, std::string()));
        menkeWidgets::setCellText(go, "txtHolyTitle", lang(40048));
        menkeWidgets::setCellText(go, "txtStarTitle", lang(40049));
        menkeWidgets::setCellText(go, "txtStuntTitle", lang(40080));
    }
}

void UIMenkeDetail::onClickInfoClose(engine::GameObject& /*btn*/) {
    engine::GameObject* w = getObj(kInfoWindow);
    if (!w) return;
    std::weak_ptr<UIBase> weak = weak_from_this();
    // The panel is hidden in the callback of the closing animation; hiding it right away would cut
    // the animation off.
    scaleNode(false, *w, [weak] {
        if (auto self = weak.lock(); self && self->isOpen()) setShown(*self, kInfo, false);
    });
}

void UIMenkeDetail::onClickPromote(engine::GameObject& /*btn*/) {
    if (m_menke) uiMgr->openUIWith("UIMenkePromote", true, m_menke);
}

void UIMenkeDetail::onClickTips(engine::GameObject& /*btn*/) {
    uiMgr->openUIWith("UIMenkeTips", true, lang(4904));
}

void UIMenkeDetail::onClickShenBinIcon(engine::GameObject& /*btn*/) {
    if (!m_menke) return;
    const std::optional<std::int32_t> weapon = itemData->getmenkeshengbinSid(m_menke->sid);
    if (!weapon) return;
    // The two windows expect different keys: an owned weapon is passed by the id of its record, an
    // unowned one by its table id. The cast fixes the type stored in the argument, which a reader
    // has to name exactly.
    if (const EquipmentRecord* owned = itemData->getshenbing(*weapon))
        uiMgr->openUIWith("UIShengBinGetTips", true, owned->id);
    else
        uiMgr->openUIWith("UIShengBinNoGetTips", true, static_cast<std::int64_t>(*weapon));
}

void UIMenkeDetail::onClickJuexing(engine::GameObject& /*btn*/) {
    if (!m_menke) return;
    // Refused with a message, while a star already at the top is not tested here and still opens
    // the window.
    if (gameDataManager->getLevel() < kJuexingPlayerLevel) {
        alert(lang(40046));
        return;
    }
    uiMgr->openUIWith("UIJuexing", true, JuexingArgs{m_menke->star, m_menke->sid});
}

void UIMenkeDetail::onClickJueji(engine::GameObject& /*btn*/) {
    if (!m_menke || !gameTools::checkSystemIsOpen(kStuntGate)) return;
    const std::int32_t sid = m_menke->sid;
    // The window opens from the reply with the list it brought. The callback holds just the sid,
    // so it works the same after this window has closed or paged on.
    gameTools::sendMsg(cs_Stunt_GET_INFO(1, sid), [sid](const MsgData& d) {
        if (const auto* reply = msgAs<sc_Stunt_GET_INFO>(d))
            uiMgr->openUIWith("UIJueji", true, JuejiArgs{reply->stuntList, sid});
    });
}

void UIMenkeDetail::onClickXiulian(engine::GameObject& /*btn*/) {
    if (m_menke) uiMgr->openUIWith("UIMenkeXiulian", true, std::int32_t{m_menke->sid});
}

void UIMenkeDetail::onClickClose(engine::GameObject& /*btn*/) {
    // A changed skin alters the portraits on the cards, which refreshList does not reload, so the
    // list is rebuilt in full. That also puts it back to the contents of tab 0.
    if (m_skinChanged)
        if (auto list = uiMgr->getUIAs<UIMenke>("UIMenke"); list && list->isOpen()) list->refresh(0);
    closeSelf();
}

}  // namespace game
