/*
 * Lets the player send a retainer against the current dungeon monster and plays out the result.
 * start() draws the monster, proposes a retainer and shows the report or the ranking; onFight()
 * sends the attack that fits the dungeon state. The reply handlers save what the result panel
 * needs, change the shared fight state and start a chain of steps: playStrike(), onArrive(),
 * endStrike(), onSlideEnd(), showResult(). Each step starts the next, through a tween or directly
 * when a node is missing. animating_ blocks the portrait and a new attack from playStrike() until
 * bindPortrait().
 */
#include "client/ui/fuben/UIFubenFight.h"

#include "client/common/award/award.h"
#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/framework/audioManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/gameData/menke/menkeData.h"
#include "client/ui/fuben/UIFubenMain.h"
#include "client/ui/fuben/fubenWidgets.h"
#include "client/ui/guanqia/strikeAnimation.h"
#include "client/ui/menke/menkeWidgets.h"
#include "client/ui/popup/uiPopupUse.h"
#include "client/ui/popup/uiPopupWarning.h"
#include "client/ui/preloadLanguageData.h"
#include "platform/engine/Components.h"
#include "platform/engine/Tween.h"

#include <string>

namespace game {

using fubenWidgets::shown;
using fubenWidgets::text;

GAME_REGISTER_UI(UIFubenFight, .resName = "uiFubenFight");
// Fixed captions and titles of the prefab the code does not write.
GAME_PRELOAD_TEXTS("uiFubenFight", {{"btnFight/txtLabel", 94131},
                                    {"panelChoose/nodeWindow/list/itemTemplate/btnRestore/txtLabel", 30943}});

namespace {

constexpr const char* kPortrait = "nodePortrait";
constexpr const char* kChoose = "panelChoose/nodeWindow";
constexpr const char* kChooseList = "panelChoose/nodeWindow/list";
constexpr const char* kReportList = "nodeReport/list";
constexpr const char* kRankList = "nodeRanking/list";
constexpr const char* kMonster = "imgMonster";
constexpr int kArmyType = 1;
constexpr std::int64_t kNoMonsterToast = 30590;

// The fight state; the window keeps an empty one (logged at start) when it opens without one.
sc_WarZone_EnterWar& fight() {
    // The returned reference leads into the data held by fubenData, so what the reply handlers
    // write through it is seen by later calls of fight().
    if (!fubenData::getFubenFightData()) fubenData::setFubenFightData({});
    return *fubenData::getFubenFightData();
}

int currentState() {
    const sc_WarZone_GetNowWar* state = fubenData::getFubenData();
    // Without dungeon data the state is 0, the value the other functions then compare with.
    return state ? state->state : 0;
}

// The monster's row; a sid of 0 stands for no monster and is not looked up.
const config::Row* monsterRow(std::int32_t sid) {
    return sid != 0 ? dataConfigMgr::getFubenMonster(sid) : nullptr;
}

void setBar(UIBase& w, std::int64_t max, std::int64_t value) {
    if (auto* bar = w.getCom<engine::Slider>("sliderHp")) {
        // A negative maximum is raised to 0, so the slider's range does not run backwards.
        bar->setRange(0.0f, static_cast<float>(std::max<std::int64_t>(max, 0)));
        bar->setValue(static_cast<float>(value));
    }
}

}  // namespace

void UIFubenFight::start(const OpenArgs& /*args*/) {
    audioMgr->playMusic("raidFight", true);
    text(*this, std::string(kChoose) + "/txtTitle", lang(13218));
    text(*this, "panelLose/nodeWindow/txtLine1", lang(30144));
    text(*this, "panelLose/nodeWindow/txtLine2", lang(30163));
    // The result panels, the choice panel and the damage number all begin hidden; later steps
    // switch them on one at a time.
    for (const char* panel : {"panelWin", "panelLose", "panelBoss", "panelChoose", "txtDamage"})
        shown(*this, panel, false);
    addClickByPath("btnClose", [](engine::GameObject&) { uiMgr->closeUIConfig("UIFubenFight"); });
    addClickByPath("btnFight", [this](engine::GameObject&) { onFight(); });
    addClickByPath(kPortrait, [this](engine::GameObject&) { onPortrait(); });
    addClickByPath(std::string(kChoose) + "/btnSort", [this](engine::GameObject&) { onSortClick(); });
    addClickByPath(std::string(kChoose) + "/btnClose", [this](engine::GameObject&) {
        // The panel is hidden when the shrinking ends, or at once if there is no node to shrink.
        // The weak pointer covers a window that closes during the animation.
        auto hide = [weak = weak_from_this()] {
            if (auto w = weak.lock(); w && w->isOpen()) shown(*w, "panelChoose", false);
        };
        if (engine::GameObject* node = getObj(kChoose))
            scaleNode(false, *node, hide);
        else
            hide();
    });
    addClickByPath("panelWin/mask", [this](engine::GameObject&) { onWinMask(); });
    addClickByPath("panelLose/mask", [this](engine::GameObject&) { onLoseMask(); });
    addClickByPath("panelBoss/mask", [this](engine::GameObject&) { onBossMask(); });
    // The resting places are recorded before any strike moves the nodes. endStrike() puts the
    // portrait back here, and playStrike() passes the same place to the flight.
    if (engine::GameObject* portrait = getObj(kPortrait)) portraitHome_ = portrait->position();
    if (engine::GameObject* number = getObj("txtDamage")) damageHome_ = number->position();
    animating_ = false;
    awardBoxes_.clear();
    // Has to come before bindMonster(): that calls fight(), which stores an empty state, and after
    // it this test would find one.
    if (!fubenData::getFubenFightData())
        gameTools::logError("dungeon fight opened without a fight state; drawn empty");
    bindMonster();
    propose();
    // In the two army states the lower part shows the strike report, in any other state the damage
    // ranking. The reply handlers redraw the matching one.
    if (currentState() == fubenData::kStateArmy || currentState() == fubenData::kStateArmyFallen)
        bindReport();
    else
        bindRanking();
}

void UIFubenFight::onClear() {
    awardBoxes_.clear();
    // If the main dungeon window exists it is redrawn, since strikes and restored retainers have
    // changed the shared data behind it.
    if (auto main = uiMgr->getUIAs<UIFubenMain>("UIFubenMain")) main->refreshUI();
}

int UIFubenFight::monsterType(std::int32_t sid) const {
    const config::Row* row = monsterRow(sid);
    // A missing row gives 0, which differs from kArmyType, so an unknown monster is handled as not
    // being an army.
    return row ? static_cast<int>(row->getInt("type")) : 0;
}

void UIFubenFight::bindMonster() {
    const sc_WarZone_EnterWar& f = fight();
    const config::Row* row = monsterRow(f.sid);
    // A sid without a row (logged by the lookup) is drawn as no monster.
    text(*this, "txtTitle", row ? lang(row->getInt("nameid")) : std::string());
    text(*this, "nodeBubble/txtDialog", row ? lang(row->getInt("dialogLan")) : std::string());
    shown(*this, "nodeBubble", row != nullptr);
    shown(*this, kMonster, row != nullptr);
    if (row) {
        fubenWidgets::largeImage(*this, kMonster, std::string(row->getText("bsxImg")));
        const bool army = row->getInt("type") == kArmyType;
        // Armies are drawn at 0.7 of full size and without the fire; other monsters get full size
        // and the fire node, whose shader is refreshed once it is visible.
        if (engine::GameObject* image = getObj(kMonster))
            image->setScale(engine::Vec3::uniform(army ? 0.7f : 1.0f));
        shown(*this, "imgMonster/nodeFire", !army);
        if (!army) refreshShader(getObj("imgMonster/nodeFire"));
    }
    // The background follows the dungeon state, not the monster: states below 3 use the first
    // picture, the rest the second.
    fubenWidgets::largeImage(*this, "imgBg", currentState() < 3 ? "lag_fuben_bg001" : "lag_fuben_bg002");
    setBar(*this, f.maxhp, f.hp);
    writeHpLine();
}

// In the boss state health is written as a percentage of maxhp, otherwise as the plain number. The
// text reads the fight state and not the slider, so it can be written while the bar still shows an
// older value.
void UIFubenFight::writeHpLine() {
    const sc_WarZone_EnterWar& f = fight();
    if (currentState() == fubenData::kStateBoss)
        text(*this, "sliderHp/txtHp", lang(30219, fubenData::bossPercentText(f.hp, f.maxhp)) + "%");
    else
        text(*this, "sliderHp/txtHp", lang(30220, f.hp));
}

void UIFubenFight::sortList() {
    fubenData::sortCandidates(list_, sortType_);
}

// Rebuilds the candidates from scratch, so that power and spent flags are current. It runs at the
// start and after each strike, when both the monster and the striker's flag may have changed.
void UIFubenFight::propose() {
    const sc_WarZone_EnterWar& f = fight();
    // The order is reset to the one that goes with the monster's type, dropping a choice made
    // earlier with the sort button.
    sortType_ = monsterType(f.sid) == kArmyType ? 1 : 2;
    list_.clear();
    // Retainers marked isLiufang are left out and so can be neither proposed nor chosen.
    for (const Menke* m : menkeData->getMenkeList([](const Menke& m) { return !m.isLiufang; }))
        list_.push_back({m->sid, m->getFightPower(), fubenData::isFubenMenkeSpent(m->sid)});
    sortList();
    // The proposal depends on the monster's remaining health, so the fight state must be up to
    // date before this call. A result of 0 means that nobody is proposed.
    chosen_ = fubenData::proposeCandidate(list_, f.hp);
    bindPortrait();
}

void UIFubenFight::bindPortrait() {
    const Menke* m = chosen_ ? menkeData->get(chosen_) : nullptr;
    // A sid that no longer finds a retainer is turned into 0, the value onFight() tests before
    // sending an attack.
    if (!m) chosen_ = 0;
    fubenWidgets::largeImage(*this, std::string(kPortrait) + "/imgBsx",
                             m ? m->bsxImg : std::string(kNoRetainerImage));
    text(*this, std::string(kPortrait) + "/txtPower", m ? lang(30221, m->getFightPower()) : std::string());
    text(*this, std::string(kPortrait) + "/txtHint", lang(13243));
    // The lock set by playStrike() ends here: endStrike() calls propose(), which ends with this
    // method.
    animating_ = false;
}

void UIFubenFight::onPortrait() {
    if (animating_) return;
    if (fight().sid == 0) {
        uiPopupWarning::show(lang(kNoMonsterToast));
        return;
    }
    openChoosePanel(true);
}

// Rebuilds the rows from list_ in its present order. popIn is true when the panel is opened from
// the portrait; a new sort or a restored retainer redraws it in place without the animation.
void UIFubenFight::openChoosePanel(bool popIn) {
    shown(*this, "panelChoose", true);
    if (popIn)
        if (engine::GameObject* node = getObj(kChoose)) scaleNode(true, *node);
    text(*this, std::string(kChoose) + "/btnSort/txtLabel", lang(sortType_ == 1 ? 30225 : 30226));
    fubenWidgets::clearRows(*this, kChooseList);
    for (std::size_t i = 0; i < list_.size(); ++i) {
        const fubenData::Candidate& c = list_[i];
        const Menke* m = menkeData->get(c.sid);
        engine::GameObject* row = m ? fubenWidgets::addRow(*this, kChooseList, i) : nullptr;
        // A candidate whose retainer is gone, or whose row could not be made, is skipped and the
        // rest are still drawn.
        if (!row) continue;
        const config::Row* titleRow = t_menkeTitle[m->title];
        // The worn skin's head is the retainer object's; the row keeps the default look. All three
        // are large images.
        menkeWidgets::setLargeImage(*this, row, "imgHead", m->icon);
        menkeWidgets::setLargeImage(*this, row, "imgBack",
                                    titleRow ? std::string(titleRow->getText("head_bg_image")) : "");
        menkeWidgets::setLargeImage(*this, row, "imgFrame",
                                    titleRow ? std::string(titleRow->getText("head_frame_image")) : "");
        text(*this, "txtName", m->name, row);
        text(*this, "txtLevel", lang(30185, static_cast<std::int64_t>(m->level)), row);
        text(*this, "txtForce", lang(10002) + gameTools::bigNumberConvert(m->WL), row);
        text(*this, "txtPower", lang(30221, c.power), row);
        // Copied out because c refers into list_, which sorting and propose() change while the
        // buttons still exist.
        const std::int32_t sid = c.sid;
        // A row offers one of two buttons: battle for a ready retainer, restore for a spent one.
        shown(*this, "btnBattle", !c.spent, row);
        shown(*this, "btnRestore", c.spent, row);
        text(*this, "btnBattle/txtLabel", lang(30227), row);
        addClick(getObj("btnBattle", row), [this, sid](engine::GameObject&) { onBattle(sid); });
        addClick(getObj("btnRestore", row), [this, sid](engine::GameObject&) { onRestore(sid); });
    }
}

void UIFubenFight::onSortClick() {
    // Switches between orders 1 and 2. list_ must be sorted before the panel is redrawn, because
    // the rows take its order as it stands.
    sortType_ = sortType_ == 1 ? 2 : 1;
    sortList();
    openChoosePanel(false);
}

// Only puts the retainer on the portrait; the attack itself waits for the fight button.
void UIFubenFight::onBattle(std::int32_t sid) {
    chosen_ = sid;
    shown(*this, "panelChoose", false);
    bindPortrait();
}

void UIFubenFight::onRestore(std::int32_t sid) {
    const ItemRecord* item = itemData->get(fubenData::kTokenItem);
    auto weak = weak_from_this();
    uiPopupUse::show(fubenData::kTokenItem, itemData->getCount(fubenData::kTokenItem),
                     lang(13215, item ? item->name : std::string(), 1), [weak, sid] {
                         // The dungeon state is read when the player confirms, not when the popup
                         // opens.
                         gameTools::sendMsg(cs_WarZone_UseToken(8, fubenData::wartypeOf(currentState()), sid),
                                            [weak](const MsgData& d) {
                                                const auto* r = msgAs<sc_WarZone_UseToken>(d);
                                                if (!r) return;
                                                // The shared record is corrected even if the window
                                                // has closed meanwhile; the rest of the callback
                                                // concerns the open panel alone.
                                                fubenData::recoverFubenMenke(r->sid);
                                                auto w = std::static_pointer_cast<UIFubenFight>(weak.lock());
                                                if (!w || !w->isOpen()) return;
                                                // list_ holds its own copy of each spent flag, so
                                                // the change in fubenData does not reach it and the
                                                // entry has to be updated here.
                                                for (fubenData::Candidate& c : w->list_)
                                                    if (c.sid == r->sid) c.spent = false;
                                                w->sortList();
                                                w->openChoosePanel(false);
                                            });
                     });
}

void UIFubenFight::onFight() {
    // During a strike chosen_ is still the striker and the result is not yet shown, so a second
    // attack is held back.
    if (animating_) return;
    if (fight().sid == 0) {
        uiPopupWarning::show(lang(kNoMonsterToast));
        return;
    }
    if (chosen_ == 0) {
        uiPopupWarning::show(lang(30224));
        return;
    }
    const int state = currentState();
    auto weak = weak_from_this();
    // Both army states use the same message, and the boss state has its own. In any other state
    // nothing is sent.
    if (state == fubenData::kStateArmy || state == fubenData::kStateArmyFallen) {
        gameTools::sendMsg(cs_WarZone_AttackMongolia(3, chosen_), [weak](const MsgData& d) {
            if (auto w = std::static_pointer_cast<UIFubenFight>(weak.lock()); w && w->isOpen())
                w->onArmyReply(d);
        });
    } else if (state == fubenData::kStateBoss) {
        // The item effect is switched off while the boss attack is under way. The callback
        // switches it on again before it looks at the window, so closing the window early does not
        // leave it off.
        gameDef->IsPlayItemGetEffect = false;
        gameTools::sendMsg(cs_WarZone_AttackVormek(4, chosen_), [weak](const MsgData& d) {
            gameDef->IsPlayItemGetEffect = true;
            if (auto w = std::static_pointer_cast<UIFubenFight>(weak.lock()); w && w->isOpen())
                w->onBossReply(d);
        });
    }
}

void UIFubenFight::onArmyReply(const MsgData& data) {
    const auto* r = msgAs<sc_WarZone_AttackMongolia>(data);
    if (!r) return;
    audioMgr->playSound("raidHit");
    // Stays hidden until endStrike() shows it again.
    shown(*this, "btnFight", false);
    // The reply is gone by the time the animations end, so what showResult() prints is kept in
    // members.
    lastScore_ = r->addscore;
    lastPoints_ = r->addshopscore;
    lastAward_ = r->award;
    lastDamage_ = r->damage;
    fubenData::setFubenReportData(r->record);
    // chosen_ must be used before playStrike(), which can run straight through to propose() and
    // replace it.
    fubenData::addFubenFightMenke(chosen_);
    sc_WarZone_EnterWar& f = fight();
    // Saved before f.sid may move on to the next monster; showResult() needs the one that was hit.
    struckSid_ = f.sid;
    f.hp = r->monsterhp;
    // An army has fallen when the reply names another monster. With sid 12 standing, a reply of
    // monster 13 with 800 health sets struckFell_ and makes 13 the current monster with hp and
    // maxhp 800. A reply of 12 with 300 changes hp alone and leaves maxhp as it was.
    struckFell_ = r->monsterid != f.sid;
    if (struckFell_) {
        f.sid = r->monsterid;
        f.maxhp = r->monsterhp;
    }
    // Called once the fight state and the saved values are complete, because with a node missing
    // the following steps run at once inside this call.
    playStrike(r->damage);
    bindReport();
}

void UIFubenFight::onBossReply(const MsgData& data) {
    const auto* r = msgAs<sc_WarZone_AttackVormek>(data);
    if (!r) return;
    audioMgr->playSound("raidHit2");
    shown(*this, "btnFight", false);
    lastScore_ = r->addscore;
    lastPoints_ = r->addshopscore;
    // Emptied so that the award of an earlier army strike does not linger in the member.
    lastAward_ = {};
    lastDamage_ = r->damage;
    fubenData::addFubenFightMenke(chosen_);
    fubenData::setFubenSelfDamageData(r->damage);
    sc_WarZone_EnterWar& f = fight();
    struckSid_ = f.sid;
    f.hp = r->monsterhp;
    // The boss is judged by health, not by a changed sid. A reply of -20 counts as fallen and is
    // stored as 0. The sid stays until showResult() clears it, so the title and picture remain
    // during the animation.
    struckFell_ = r->monsterhp <= 0;
    if (struckFell_) f.hp = 0;
    playStrike(r->damage);
    bindRanking();
}

void UIFubenFight::playStrike(std::int64_t damage) {
    animating_ = true;
    engine::GameObject* portrait = getObj(kPortrait);
    engine::GameObject* monster = getObj(kMonster);
    // Without both nodes there is nothing to fly, so the hit is handled at once; otherwise the
    // strike would never finish and the lock would stay set.
    if (!portrait || !monster) {
        onArrive(damage);
        return;
    }
    auto weak = weak_from_this();
    strikeAnimation::fly(*portrait, portraitHome_, *monster, 0.2, [weak, damage] {
        if (auto w = std::static_pointer_cast<UIFubenFight>(weak.lock()); w && w->isOpen())
            w->onArrive(damage);
    });
}

void UIFubenFight::onArrive(std::int64_t damage) {
    if (engine::GameObject* portrait = getObj(kPortrait)) {
        // Stops whatever tween still moves the portrait before it is hidden, so that it cannot
        // shift the node after endStrike() has put it back.
        engine::tweens->killTarget(*portrait);
        portrait->setActive(false);
    }
    engine::GameObject* monster = getObj(kMonster);
    if (monster) {
        strikeAnimation::shake(*monster);
        loadEffect(monster, "zhandou_shouji_fx", 0.7);
    }
    engine::GameObject* number = getObj("txtDamage");
    // Without the damage number there is no tween whose end could continue the chain, so the next
    // step is called directly.
    if (!number) {
        endStrike();
        return;
    }
    text(*this, "txtDamage", lang(30068, damage));
    const engine::Vec3 centre = monster ? monster->position() : damageHome_;
    // The number starts 250 above the monster and rises 50 more in one second: from a centre at y
    // = 100 it goes from 350 to 400. If the monster node is missing, the number's own resting
    // place serves as the centre.
    const engine::Vec3 from{centre.x, centre.y + 250.0f, centre.z};
    number->setPosition(from);
    number->setActive(true);
    auto weak = weak_from_this();
    engine::tweens->move(*number, {from.x, from.y + 50.0f, from.z}, 1.0, engine::Ease::Linear, [weak] {
        if (auto w = std::static_pointer_cast<UIFubenFight>(weak.lock()); w && w->isOpen()) w->endStrike();
    });
}

void UIFubenFight::endStrike() {
    shown(*this, "txtDamage", false);
    if (engine::GameObject* portrait = getObj(kPortrait)) {
        // The flight has moved the portrait and may have scaled it, so both are reset before it is
        // shown again.
        portrait->setPosition(portraitHome_);
        portrait->setScale(engine::Vec3::one());
        portrait->setActive(true);
    }
    shown(*this, "btnFight", true);
    // The fight state already describes the monster now standing, so the proposal is made for the
    // coming strike and not for the one just played.
    propose();
    // Updating the HP.
    const sc_WarZone_EnterWar& f = fight();
    const config::Row* standing = monsterRow(f.sid);
    text(*this, "txtTitle", standing ? lang(standing->getInt("nameid")) : std::string());
    shown(*this, "nodeBubble", standing != nullptr);
    auto* bar = getCom<engine::Slider>("sliderHp");
    const float from = bar ? bar->value() : 0.0f;
    // After a fall the bar runs down to 0, although f.hp may already hold the next army's health.
    // With 800 for the next one, the bar first empties here and onSlideEnd() then fills it to 800
    // of 800.
    const float to = struckFell_ ? 0.0f : static_cast<float>(f.hp);
    auto weak = weak_from_this();
    engine::tweens->value(
        from, to, 0.5,
        [weak](float v) {
            auto w = std::static_pointer_cast<UIFubenFight>(weak.lock());
            // The window can close during the half second of sliding, so each tween step checks it
            // again.
            if (!w || !w->isOpen()) return;
            if (auto* b = w->getCom<engine::Slider>("sliderHp")) b->setValue(v);
        },
        engine::Ease::Linear,
        [weak] {
            if (auto w = std::static_pointer_cast<UIFubenFight>(weak.lock()); w && w->isOpen())
                w->onSlideEnd();
        });
}

void UIFubenFight::onSlideEnd() {
    const sc_WarZone_EnterWar& f = fight();
    const config::Row* standing = monsterRow(f.sid);
    if (!standing) {
        // A range of 0 to 1 with the value 0 draws an empty bar when no monster is left.
        setBar(*this, 1, 0);
        text(*this, "sliderHp/txtHp", "");
        shown(*this, kMonster, false);
    } else {
        writeHpLine();
        // The next army takes over bar and picture after the old one's bar has emptied. For an
        // army that survived, the slide has already brought the bar to the right value.
        if (struckFell_ && standing->getInt("type") == kArmyType) {
            setBar(*this, f.maxhp, f.hp);
            fubenWidgets::largeImage(*this, kMonster, std::string(standing->getText("bsxImg")));
        }
    }
    showResult();
}

void UIFubenFight::showResult() {
    // Looks up the monster that was hit, since the current sid may already name its successor or
    // none.
    const config::Row* struck = monsterRow(struckSid_);
    const bool army = struck ? struck->getInt("type") == kArmyType : monsterType(struckSid_) == kArmyType;
    const std::int64_t wave = struck ? struck->getInt("wave") : 0;
    // Three outcomes: a fallen army opens the win panel, an army still standing or a monster
    // without a row opens the lose panel, and any other monster opens the boss panel whether it
    // fell or not.
    if (army && struckFell_) {
        shown(*this, "panelWin", true);
        const std::string at = "panelWin/nodeWindow";
        text(*this, at + "/txtWave", lang(30230, wave));
        text(*this, at + "/txtScore", lang(30231, lastScore_));
        text(*this, at + "/txtPoints", lang(30232, lastPoints_));
        const AwardList items = gameTools::analyzeAward(lastAward_);
        awardBoxes_.clear();
        // The panel has two award slots. Slots beyond the list are hidden, and awards after the
        // second are not drawn.
        for (std::size_t i = 0; i < 2; ++i) {
            const std::string slot = at + "/award" + std::to_string(i + 1);
            shown(*this, slot, i < items.size());
            if (i < items.size())
                awardBoxes_.push_back(loadAwardBox(getObj(slot), items[i].type, items[i].sid.value_or(0),
                                                   items[i].num.value_or(0)));
        }
        // Two boxes stand side by side; one stands in the middle.
        if (engine::GameObject* first = getObj(at + "/award1"))
            first->setPosition({items.size() == 2 ? -80.0f : 0.0f, first->position().y, 0.0f});
        if (engine::GameObject* node = getObj(at)) scaleNode(true, *node);
    } else if (army || struck == nullptr) {
        shown(*this, "panelLose", true);
        text(*this, "panelLose/nodeWindow/txtText", lang(30534, wave, lastDamage_));
        if (engine::GameObject* node = getObj("panelLose/nodeWindow")) scaleNode(true, *node);
    } else {
        // Cleared only now, because the steps before still look the boss up by this sid. With 0 in
        // place, dismissing the panel closes the window through hidePanel().
        if (struckFell_) fight().sid = 0;
        shown(*this, "panelBoss", true);
        const std::string at = "panelBoss/nodeWindow";
        text(*this, at + "/txtDamage", lang(30535, lastDamage_));
        text(*this, at + "/txtScore", lang(30536, lastScore_));
        text(*this, at + "/txtPoints", lang(30537, lastPoints_));
        if (engine::GameObject* node = getObj(at)) scaleNode(true, *node);
    }
}

// Shrinks the panel and hides it afterwards, or hides it at once without a nodeWindow. With
// closeWhenNoMonster the whole window also closes if no monster is left, as after the last army or
// a fallen boss.
void UIFubenFight::hidePanel(const char* panel, bool closeWhenNoMonster) {
    // The callback runs later and keeps its own copy of the name, so it does not depend on the
    // caller's pointer.
    const std::string name = panel;
    auto after = [weak = weak_from_this(), name, closeWhenNoMonster] {
        auto w = weak.lock();
        if (!w || !w->isOpen()) return;
        shown(*w, name, false);
        if (closeWhenNoMonster && fight().sid == 0) uiMgr->closeUIConfig("UIFubenFight");
    };
    if (engine::GameObject* node = getObj(name + "/nodeWindow"))
        scaleNode(false, *node, after);
    else
        after();
}

void UIFubenFight::onWinMask() {
    hidePanel("panelWin", true);
}
void UIFubenFight::onLoseMask() {
    // Losing leaves the window open so that another retainer can be sent.
    hidePanel("panelLose", false);
}
void UIFubenFight::onBossMask() {
    hidePanel("panelBoss", true);
}

// Shows the report in place of the ranking. The rows are cleared first, since this runs again
// after each army strike and addRow() would otherwise meet the old ones.
void UIFubenFight::bindReport() {
    shown(*this, "nodeReport", true);
    shown(*this, "nodeRanking", false);
    fubenWidgets::clearRows(*this, kReportList);
    const std::vector<p_warzone_record>& rows = fubenData::getFubenReportData();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // In a report r.value is an item id and is looked up as such; bindRanking() reads the same
        // field as a damage figure.
        const p_warzone_record& r = rows[i];
        engine::GameObject* row = fubenWidgets::addRow(*this, kReportList, i);
        if (!row) continue;
        // A report naming an item the table lacks (logged by the lookup) shows no item name.
        const config::Row* item = dataConfigMgr::getItemConfig(r.value);
        text(*this, "txtName", lang(30064, static_cast<std::int64_t>(r.rank), r.name), row);
        text(*this, "txtVip", stringFormat("VIP%s", static_cast<std::int64_t>(r.viplevel)), row);
        text(*this, "txtLine",
             lang(30222, static_cast<std::int64_t>(r.warcount),
                  item ? lang(item->getInt("nameid")) : std::string()),
             row);
    }
}

// The player's own line comes from the fight state and the account data, the rows below it from
// f.record. Both are read from the stored state, so the rank shown is the one it last held.
void UIFubenFight::bindRanking() {
    shown(*this, "nodeReport", false);
    shown(*this, "nodeRanking", true);
    const sc_WarZone_EnterWar& f = fight();
    text(*this, "nodeRanking/txtSelfName",
         lang(30064, static_cast<std::int64_t>(f.playerrank), gameDataManager->getPlayerNickName()));
    text(*this, "nodeRanking/txtSelfVip",
         stringFormat("VIP%s", static_cast<std::int64_t>(gameDataManager->getPlayerVipLv())));
    text(*this, "nodeRanking/txtSelfDamage", lang(30223, f.damage));
    fubenWidgets::clearRows(*this, kRankList);
    for (std::size_t i = 0; i < f.record.size(); ++i) {
        const p_warzone_record& r = f.record[i];
        engine::GameObject* row = fubenWidgets::addRow(*this, kRankList, i);
        if (!row) continue;
        text(*this, "txtName", lang(30064, static_cast<std::int64_t>(r.rank), r.name), row);
        text(*this, "txtVip", stringFormat("VIP%s", static_cast<std::int64_t>(r.viplevel)), row);
        text(*this, "txtLine", lang(30223, r.value), row);
    }
}

}  // namespace game
