/*
 * Runs the boss fight window from picking a retainer to leaving after the win. start fills the
 * window from the stored stage state and picks a retainer; onFight sends the strike, and
 * onStrikeReply stores the answer before playStrike and onHit show it, so the animation only
 * displays a result already settled. lastWin, lastLoss, lastAward and beatenWave carry one reply
 * across the tween callbacks that follow. Whether a retainer may strike is read from the store
 * through struck, so the list, the portrait and firstReady agree. Callbacks that can outlive the
 * window hold it weakly and check it before use.
 */
#include "client/ui/guanqia/UIGuanqiaFightBoss.h"

#include "client/common/EAwardType.h"
#include "client/common/EventType.h"
#include "client/common/award/award.h"
#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/common/reveal.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/framework/audioManager.h"
#include "client/common/eventManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/guanqia/guanqiaData.h"
#include "client/gameData/itemData.h"
#include "client/ui/guanqia/guanqiaFlow.h"
#include "client/ui/guanqia/strikeAnimation.h"
#include "client/ui/menke/menkeWidgets.h"
#include "client/ui/popup/uiPopupUse.h"
#include "client/ui/popup/uiPopupWarning.h"
#include "client/ui/preloadLanguageData.h"
#include "platform/engine/Clock.h"
#include "platform/host/CUIBase.h"

#include <algorithm>
#include <random>
#include <string>

namespace game {

GAME_REGISTER_UI(UIGuanqiaFightBoss, .resName = "uiGuanqiaFightBoss");
// Fixed captions and titles of the prefab the code does not write.
GAME_PRELOAD_TEXTS("uiGuanqiaFightBoss", {{"btnFight/txtLabel", 94131}});

namespace {

constexpr const char* kPortrait = "nodePortrait";
constexpr const char* kChoose = "panelChoose/nodeWindow";
constexpr const char* kRowTemplate = "panelChoose/nodeWindow/list/itemTemplate";
constexpr const char* kRows = "panelChoose/nodeWindow/list/content";
constexpr const char* kWin = "panelWin/nodeWindow";
constexpr int kAwardSlots = 3;

// A path the prefab lacks is passed over without effect, so callers can switch nodes without
// checking for them first.
void shown(UIBase& w, std::string_view path, bool on) {
    if (engine::GameObject* o = w.getObj(path)) o->setActive(on);
}
// The list rows are copies of one template and share the same inner paths, so a caller filling a
// row passes that row as base.
void text(UIBase& w, std::string_view path, const std::string& value, engine::GameObject* base = nullptr) {
    if (auto* t = w.getCom<engine::Text>(path, base)) t->text = value;
}
// Goes from the award type to the sid of its resource item, then to the record's name; a type
// without a record gives an empty name.
std::string itemName(int awardType) {
    const ItemRecord* item = itemData->get(static_cast<std::int32_t>(EAwardResourceItemSid(awardType)));
    return item ? item->name : std::string();
}
// Adds up the values of the retainer's books, 0 when there are none. The list casts the sum to an
// integer, so 12.7 is shown as 12.
double bookAptitude(const Menke& m) {
    double sum = 0;
    for (const auto& book : m.books) sum += book.value;
    return sum;
}

}  // namespace

// Everything shown at first comes from the store; no request is sent here. The stage and wave rows
// may each be missing, in which case their pictures and texts stay as the prefab has them.
void UIGuanqiaFightBoss::start(const OpenArgs& /*args*/) {
    startTick(&UIGuanqiaFightBoss::onUpdate);
    addClickByPath("btnFight", [this](engine::GameObject&) { onFight(); });
    addClickByPath("btnClose", [this](engine::GameObject&) { onClose(); });
    addClickByPath(kPortrait, [this](engine::GameObject&) {
        sortList();
        openChoosePanel();
    });
    addClickByPath(std::string(kChoose) + "/btnSort", [this](engine::GameObject&) { onSortClick(); });
    addClickByPath(std::string(kChoose) + "/btnClose", [this](engine::GameObject&) {
        if (engine::GameObject* node = getObj(kChoose))
            scaleNode(false, *node, [this] { shown(*this, "panelChoose", false); });
    });
    addClickByPath("panelDamage/mask", [this](engine::GameObject&) { onDamageMask(); });
    addClickByPath("panelWin/mask", [this](engine::GameObject&) { onWinMask(); });
    addClickByPath("panelCapture/mask", [this](engine::GameObject&) { onCaptureMask(); });
    for (const char* panel : {"panelChoose", "panelDamage", "panelWin", "panelCapture", "txtLoss"})
        shown(*this, panel, false);
    // The template stays hidden as the source of the rows; openChoosePanel switches each copy on.
    shown(*this, kRowTemplate, false);
    awardBoxes_.clear();
    // Taken before any strike has moved the portrait, since fly starts its drop from this place
    // and onHit puts the portrait back on it.
    if (engine::GameObject* portrait = getObj(kPortrait)) portraitHome_ = portrait->position();

    // This first order goes by ALL from high to low, so firstReady below picks the highest one
    // that has not struck. It lasts until the portrait is clicked, when sortList orders the list
    // by sortKind and fightPower instead.
    sortedList = menkeData->getMenkeList([](const Menke& m) { return !m.isLiufang; },
                                         [](const Menke& a, const Menke& b) { return a.ALL > b.ALL; });
    sortKind = 2;
    chosen = firstReady();

    const GuanqiaInfo& state = gameDataManager->getGuanqiaData();
    const guanqia::StageRows rows = guanqia::rowsOf(state.guanQiaSid);
    if (rows.wave) {
        text(*this, "txtTitle", lang(rows.wave->getInt("enemyName")));
        if (auto* boss = getCom<engine::Image>("imgBoss")) {
            boss->sprite = std::string(rows.wave->getText("enemySolder"));
            loadLargeImg(boss->sprite);
        }
        const config::NumList dialogs = rows.wave->getNumList("enemyDialog");
        std::string said;
        // The check for an empty list must come first: size() is unsigned, so size() - 1 on an
        // empty list would wrap to a huge upper bound. With no line to say, the bubble is hidden
        // below.
        if (!dialogs.empty()) {
            std::uniform_int_distribution<std::size_t> pick(0, dialogs.size() - 1);
            said = lang(dialogs.intAt(pick(gameDataManager->random)));
        }
        text(*this, "nodeBubble/txtDialog", said);
        if (engine::GameObject* bubble = getObj("nodeBubble")) {
            bubble->setActive(!said.empty());
            engine::tweens->sequence().delay(3.0).fade(*bubble, 0.0f, 2.0).target(*bubble).play();
        }
    }
    if (rows.stage)
        if (auto* bg = getCom<engine::Image>("imgBg")) {
            bg->sprite = std::string(rows.stage->getText("fightBg"));
            loadLargeImg(bg->sprite);
        }
    // Target and shown value start equal, which keeps onUpdate idle until onHit lowers the target.
    lifeTarget = state.life;
    shownLife = static_cast<double>(state.life);
    showLife(state.life, state.maxLife);
    refreshPortrait();
}

void UIGuanqiaFightBoss::onClear() {
    awardBoxes_.clear();
    eventMgr->broadcastEvent(EventType::MainTask_Refresh, false);
}

// A retainer counts as having struck while its sid is in the store's fight list. storeFightReply
// replaces the stage state after a strike, and onRevive takes a single sid out.
bool UIGuanqiaFightBoss::struck(std::int32_t sid) const {
    return gameDataManager->getMenkeFightList().count(sid) != 0;
}

// The answer depends on the current order of sortedList: after sorting from low to high it is the
// weakest ready retainer, after sorting from high to low the strongest.
std::int32_t UIGuanqiaFightBoss::firstReady() const {
    for (const Menke* m : sortedList)
        if (m && !struck(m->sid)) return m->sid;
    return 0;
}

// Sets the bar's range as well as its value. Later strikes leave the range alone: onUpdate moves
// the value and onHit writes the text.
void UIGuanqiaFightBoss::showLife(std::int64_t life, std::int64_t maxLife) {
    if (auto* bar = getCom<engine::Slider>("sliderLife")) {
        bar->setRange(0.0f, static_cast<float>(std::max<std::int64_t>(maxLife, 0)));
        bar->setValue(static_cast<float>(life));
    }
    text(*this, "txtLife", lang(30260, guanqia::lifePercent(life, maxLife)) + "%");
}

// Lowers the bar smoothly toward lifeTarget and never raises it.
void UIGuanqiaFightBoss::onUpdate() {
    if (shownLife <= static_cast<double>(lifeTarget)) return;
    // The speed is lastLoss per second, so a full loss takes about one second. From 1000 to 700
    // with a loss of 300, a frame of 0.1 s takes off 30. The max stops the last step at the
    // target; a winning strike of 300 against 200 life left reaches 0 after about 0.67 s.
    shownLife = std::max(shownLife - engine::frameClock->deltaTime() * static_cast<double>(lastLoss),
                         static_cast<double>(lifeTarget));
    if (auto* bar = getCom<engine::Slider>("sliderLife")) bar->setValue(static_cast<float>(shownLife));
}

void UIGuanqiaFightBoss::refreshPortrait() {
    auto* image = getCom<engine::Image>(std::string(kPortrait) + "/imgBsx");
    Menke* m = chosen ? menkeData->get(chosen) : nullptr;
    // A sid the retainer data does not know is reset to 0, so onFight then warns instead of
    // sending it. The portrait shows the placeholder picture and no power text.
    if (!m) chosen = 0;
    const std::string img = m ? m->bsxImg : std::string(kNoRetainerImage);
    if (image) {
        image->sprite = img;
        image->gameObject().setScale({1, 1, 1});
        if (!img.empty()) loadLargeImg(img);
    }
    text(*this, std::string(kPortrait) + "/txtPower", m ? lang(30221, m->getFightPower()) : std::string());
}

void UIGuanqiaFightBoss::sortList() {
    const bool highFirst = sortKind == 1;
    // Retainers who have struck go last in both directions, and power decides only within each
    // group. With A 500 struck, B 300 and C 400, kind 1 gives C, B, A and kind 2 gives B, C, A.
    // The stable sort keeps equal powers in their earlier order.
    std::stable_sort(sortedList.begin(), sortedList.end(), [this, highFirst](const Menke* a, const Menke* b) {
        const bool sa = struck(a->sid), sb = struck(b->sid);
        if (sa != sb) return !sa;
        return highFirst ? a->fightPower > b->fightPower : a->fightPower < b->fightPower;
    });
}

void UIGuanqiaFightBoss::onSortClick() {
    sortKind = sortKind == 1 ? 2 : 1;
    sortList();
    openChoosePanel();
}

// Rebuilds the rows from sortedList in its present order, so callers sort first. It also serves as
// the redraw after onSortClick.
void UIGuanqiaFightBoss::openChoosePanel() {
    shown(*this, "panelChoose", true);
    if (engine::GameObject* node = getObj(kChoose)) scaleNode(true, *node);
    text(*this, std::string(kChoose) + "/txtTitle", lang(30264));
    text(*this, std::string(kChoose) + "/btnSort/txtLabel", lang(sortKind == 1 ? 13220 : 13219));
    engine::GameObject* rows = getObj(kRows);
    engine::GameObject* templ = getObj(kRowTemplate);
    if (!rows || !templ) return;
    // Loops over a copy of the child list, because destroying a child at once changes the list
    // being walked.
    for (const auto& child : std::vector(rows->children())) engine::destroyImmediate(*child);
    for (std::size_t i = 0; i < sortedList.size(); ++i) {
        Menke* m = sortedList[i];
        auto row = engine::instantiate(*templ, rows);
        row->setName("item" + std::to_string(i));
        row->setActive(true);
        const config::Row* menkeRow = t_menke[m->sid];
        const config::Row* titleRow = t_menkeTitle[m->title];
        // The worn skin's head is the retainer object's; the row keeps the default look. All three
        // are large images.
        menkeWidgets::setLargeImage(*this, row.get(), "imgHead", m->icon);
        menkeWidgets::setLargeImage(*this, row.get(), "imgFrame",
                                    titleRow ? std::string(titleRow->getText("head_frame_image")) : "");
        menkeWidgets::setLargeImage(*this, row.get(), "imgBack",
                                    titleRow ? std::string(titleRow->getText("head_bg_image")) : "");
        text(*this, "txtName", menkeRow ? lang(menkeRow->getInt("nameid")) : m->name, row.get());
        text(*this, "txtLevel", lang(30185, static_cast<std::int64_t>(m->level)), row.get());
        text(*this, "txtAptitude", lang(30229, static_cast<std::int64_t>(bookAptitude(*m))), row.get());
        text(*this, "txtPower", lang(30221, m->getFightPower()), row.get());
        // Exactly one of the two buttons is visible: choose for a retainer who can still strike,
        // revive for one who already has.
        const bool done = struck(m->sid);
        // The click handlers keep the sid by value and look the retainer up again when clicked, so
        // they do not hold the Menke pointer.
        const std::int32_t sid = m->sid;
        if (engine::GameObject* choose = getObj("btnChoose", row.get())) {
            choose->setActive(!done);
            text(*this, "btnChoose/txtLabel", lang(14155), row.get());
            addClick(choose, [this, sid](engine::GameObject&) { onChoose(sid); });
        }
        if (engine::GameObject* revive = getObj("btnRevive", row.get())) {
            revive->setActive(done);
            text(*this, "btnRevive/txtLabel", lang(13222), row.get());
            addClick(revive, [this, sid](engine::GameObject&) { onRevive(sid); });
        }
    }
}

void UIGuanqiaFightBoss::onChoose(std::int32_t sid) {
    // The button shows the state from when the row was built, so the store is asked again at the
    // click.
    if (struck(sid)) return;
    chosen = sid;
    shown(*this, "panelChoose", false);
    refreshPortrait();
}

// Works in two steps: the popup asks for the token, and its confirmation sends the request. Only
// the reply lifts the mark that the retainer has struck.
void UIGuanqiaFightBoss::onRevive(std::int32_t sid) {
    const std::int32_t token = guanqia::kReviveToken;
    const ItemRecord* item = itemData->get(token);
    // Both the popup's callback and the reply may run after the window is gone, so each locks this
    // pointer anew.
    auto weak = weak_from_this();
    uiPopupUse::show(
        token, itemData->getCount(token), lang(13215, item ? item->name : std::string(), 1), [weak, sid] {
            auto w = std::static_pointer_cast<UIGuanqiaFightBoss>(weak.lock());
            if (!w) return;
            w->chosen = sid;
            gameTools::sendMsg(cs_guanqiaADD_MENKE_FIGHT_COUNT(4, sid), [weak, sid](const MsgData&) {
                // Done before the window check, so that the store is right even when the player
                // has closed the window while waiting.
                guanqia::removeFightMenke(sid);
                auto w = std::static_pointer_cast<UIGuanqiaFightBoss>(weak.lock());
                if (!w || !w->isOpen()) return;
                w->chosen = sid;
                shown(*w, "panelChoose", false);
                w->refreshPortrait();
            });
        });
}

// Sends the chosen retainer's strike. The button is hidden only once the reply arrives, in
// onStrikeReply.
void UIGuanqiaFightBoss::onFight() {
    if (chosen == 0) {
        uiPopupWarning::show(lang(30224));
        return;
    }
    // Switched off while the reply is awaited; each path of the reply callback switches it on
    // again.
    gameDef->IsPlayItemGetEffect = false;
    host::clickState->lastClickObject.reset();
    auto weak = weak_from_this();
    // The sid travels as a 16-bit number, so retainer sids have to stay within 32767.
    gameTools::sendMsg(cs_guanqiaFIGHT(2, static_cast<std::int16_t>(chosen)), [weak](const MsgData& d) {
        // With the window object gone, onStrikeReply cannot run, so the flag is restored here.
        if (auto w = std::static_pointer_cast<UIGuanqiaFightBoss>(weak.lock()))
            w->onStrikeReply(d);
        else
            gameDef->IsPlayItemGetEffect = true;
    });
}

void UIGuanqiaFightBoss::onStrikeReply(const MsgData& data) {
    gameDef->IsPlayItemGetEffect = true;
    const auto* reply = msgAs<sc_guanqiaFIGHT>(data);
    if (!reply) {
        gameTools::logError("boss fight: a reply of another kind; the strike is not played");
        return;
    }
    audioMgr->playSound("fight_success");
    lastWin = reply->win == 1 ? 1 : 0;
    lastAward = reply->award;
    lastLoss = reply->lossSoilder;
    // Kept from the reply because storeFightReply below replaces the stage state, while onWinMask
    // and closeAndCard still need the wave this strike was aimed at.
    beatenWave = reply->lastGuanqiaId;
    guanqiaFlow::storeFightReply(*reply);
    guanqiaFlow::refreshPrisonList();
    // The result is stored by now, so a closed window only skips the show.
    if (!isOpen()) return;
    // Stays hidden until the loss text has finished in onHit, which keeps a second strike from
    // starting during the first one's animation.
    shown(*this, "btnFight", false);
    playStrike();
}

void UIGuanqiaFightBoss::playStrike() {
    engine::GameObject* portrait = getObj(kPortrait);
    engine::GameObject* boss = getObj("imgBoss");
    // Without both pictures there is nothing to fly, but onHit still has to run, as the result
    // panels open from there.
    if (!portrait || !boss) {
        onHit();
        return;
    }
    auto weak = weak_from_this();
    strikeAnimation::fly(*portrait, portraitHome_, *boss, 0.4, [weak] {
        if (auto w = std::static_pointer_cast<UIGuanqiaFightBoss>(weak.lock()); w && w->isOpen()) w->onHit();
    });
}

void UIGuanqiaFightBoss::onHit() {
    audioMgr->playSound("fight_effect04");
    if (engine::GameObject* portrait = getObj(kPortrait)) {
        // The shrink started by fly lasts 0.4 s and the flight only 0.2 s, so it is still running
        // on arrival. Left alive, it would overwrite the scale set just below.
        engine::tweens->killTarget(*portrait);
        portrait->setPosition(portraitHome_);
        portrait->setScale({1, 1, 1});
        portrait->setActive(false);
    }
    engine::GameObject* boss = getObj("imgBoss");
    if (boss) loadEffect(boss, "zhandou_shouji_fx", 0.7);
    const GuanqiaInfo& state = gameDataManager->getGuanqiaData();
    // The store already holds the state from the reply, so a win drains the bar to 0 whatever life
    // that state carries; otherwise the stored life is the new target.
    if (lastWin == 1) {
        lifeTarget = 0;
        text(*this, "txtLife", lang(30260, std::string("0")) + "%");
    } else {
        lifeTarget = state.life;
        text(*this, "txtLife", lang(30260, guanqia::lifePercent(state.life, state.maxLife)) + "%");
    }
    if (engine::GameObject* loss = getObj("txtLoss")) {
        text(*this, "txtLoss", lang(30068, std::to_string(lastLoss)));
        loss->setActive(true);
        // The label's resting place is remembered and restored after its rise; otherwise each
        // strike would start the text 50 units higher.
        const engine::Vec3 from = loss->position();
        auto weak = weak_from_this();
        engine::tweens->move(
            *loss, {from.x, from.y + 50.0f, from.z}, 1.0, engine::Ease::Linear, [weak, from] {
                auto w = std::static_pointer_cast<UIGuanqiaFightBoss>(weak.lock());
                if (!w || !w->isOpen()) return;
                if (engine::GameObject* l = w->getObj("txtLoss")) {
                    l->setPosition(from);
                    l->setActive(false);
                }
                // Button and portrait come back before either panel opens, leaving the window
                // ready for the next strike once the damage panel is dismissed.
                shown(*w, "btnFight", true);
                shown(*w, std::string(kPortrait), true);
                if (w->lastWin == 1) {
                    w->openWinPanel();
                    return;
                }
                shown(*w, "panelDamage", true);
                const guanqia::StageRows rows = guanqia::rowsOf(gameDataManager->getGuanqiaData().guanQiaSid);
                text(*w, "panelDamage/nodeWindow/txtDamage",
                     lang(30263, rows.wave ? lang(rows.wave->getInt("enemyName")) : std::string(),
                          w->lastLoss));
                if (engine::GameObject* node = w->getObj("panelDamage/nodeWindow")) scaleNode(true, *node);
            });
    }
    if (boss) strikeAnimation::shake(*boss);
}

// Moves on to the next retainer after a strike that did not win. When all have struck, firstReady
// gives 0, the portrait shows the placeholder and onFight only warns until someone is revived.
void UIGuanqiaFightBoss::onDamageMask() {
    engine::GameObject* node = getObj("panelDamage/nodeWindow");
    auto after = [this] {
        shown(*this, "panelDamage", false);
        chosen = firstReady();
        refreshPortrait();
    };
    if (node)
        scaleNode(false, *node, after);
    else
        after();
}

void UIGuanqiaFightBoss::openWinPanel() {
    shown(*this, "panelWin", true);
    if (engine::GameObject* node = getObj(kWin)) scaleNode(true, *node);
    auto weak = weak_from_this();
    engine::tweens->delay(0.7, [weak] {
        auto w = weak.lock();
        if (!w || !w->isOpen()) return;
        // The flag is up only during the CheckLevelUp call, so the check runs knowing that a win
        // panel is showing.
        levelUpFlags->winPanelVisible = true;
        gameTools::CheckLevelUp();
        levelUpFlags->winPanelVisible = false;
    });
    text(*this, std::string(kWin) + "/txtPrestige",
         stringFormat("%s +%s   %s +%s", itemName(EAwardType::Prestige),
                      static_cast<std::int64_t>(lastAward.prestige), itemName(EAwardType::Prestige_Max),
                      static_cast<std::int64_t>(lastAward.prestigeMax)));
    const AwardList items = gameTools::analyzeAward(lastAward);
    // Boxes already loaded survive the resize and are refreshed below; empty entries are loaded on
    // first use.
    awardBoxes_.resize(kAwardSlots);
    int slot = 0;
    for (std::size_t i = 0; i < items.size() && i < static_cast<std::size_t>(kAwardSlots); ++i) {
        const AwardItem& item = items[i];
        // Prestige is already in the text line above. Because slot counts filled boxes apart from
        // i, a skipped entry leaves no gap: prestige, A, B puts A in award1 and B in award2, and
        // award3 is hidden.
        if (item.type == EAwardType::Prestige || item.type == EAwardType::Prestige_Max) continue;
        engine::GameObject* parent = getObj(std::string(kWin) + "/award" + std::to_string(slot + 1));
        if (!parent) continue;
        parent->setActive(true);
        auto click = [this](engine::GameObject&) { onWinMask(); };
        UIBoxPtr& box = awardBoxes_[static_cast<std::size_t>(slot)];
        box = box ? refreshAwardBox(box, item.type, item.sid.value_or(0), item.num.value_or(0), click)
                  : loadAwardBox(parent, item.type, item.sid.value_or(0), item.num.value_or(0), click);
        ++slot;
    }
    for (int i = slot; i < kAwardSlots; ++i)
        shown(*this, std::string(kWin) + "/award" + std::to_string(i + 1), false);
    guanqiaFlow::showExpAnimation(*this, std::string(kWin) + "/nodeExp", lastAward.exp);
}

// Leaving the win panel leads to the capture panel if the beaten wave names an official, and
// otherwise straight out.
void UIGuanqiaFightBoss::onWinMask() {
    const config::Row* wave = dataConfigMgr::getZhanDouBoCiConfig(beatenWave);
    const std::int64_t official = wave ? wave->getInt("tanGuanSid") : 0;
    // A missing row counts as no official, so wave is never null past this point.
    if (official == 0) {
        closeAndCard();
        return;
    }
    shown(*this, "panelWin", false);
    shown(*this, "panelCapture", true);
    if (auto* img = getCom<engine::Image>("panelCapture/nodeWindow/imgOfficial")) {
        img->sprite = std::string(wave->getText("enemySolder"));
        loadLargeImg(img->sprite);
    }
    text(*this, "panelCapture/nodeWindow/txtCongrats", lang(30262));
    text(*this, "panelCapture/nodeWindow/txtName", lang(wave->getInt("enemyName")));
    if (engine::GameObject* node = getObj("panelCapture/nodeWindow")) scaleNode(true, *node);
}

void UIGuanqiaFightBoss::onCaptureMask() {
    closeAndCard();
}

void UIGuanqiaFightBoss::closeAndCard() {
    // Worked out before onClose because it reads beatenWave; after closing, only this local value
    // is used and no member is touched.
    const bool card = guanqia::chapterCardDue(gameDataManager->getGuanqiaData(), beatenWave);
    onClose();
    if (card) uiMgr->openUI("UIChapterStory", true);
}

// The map is redrawn after closing, so it shows the stage state that the strikes have stored.
void UIGuanqiaFightBoss::onClose() {
    uiMgr->closeUIConfig("UIGuanqiaFightBoss");
    guanqiaFlow::bindMapPanel();
}

}  // namespace game
