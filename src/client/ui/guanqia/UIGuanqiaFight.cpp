/*
 * Runs one stage's wave fights, from the request to the result panel. init places the troops and
 * bindPanel writes the figures; onFight sends the request, and the reply is stored before the
 * battle is played, so the stored state is already ahead of the picture while soldiers are
 * fighting. onUpdate drives the battle, and fightEnd opens the win or the fail panel. Leaving the
 * win panel goes back to init for the next wave, or closes the window when the stage is over;
 * leaving the fail panel always closes it.
 */
#include "client/ui/guanqia/UIGuanqiaFight.h"

#include "client/common/EventType.h"
#include "client/common/award/award.h"
#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/common/reveal.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/framework/audioManager.h"
#include "client/common/eventManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/guanqia/guanqiaData.h"
#include "client/ui/guanqia/guanqiaFlow.h"
#include "client/ui/guide/GuideData.h"
#include "client/ui/popup/uiPopupWarning.h"
#include "client/ui/preloadLanguageData.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Tween.h"
#include "platform/host/CUIBase.h"

#include <random>
#include <string>

namespace game {

GAME_REGISTER_UI(UIGuanqiaFight, .resName = "uiGuanqiaFight");
// Fixed captions and titles of the prefab the code does not write.
GAME_PRELOAD_TEXTS("uiGuanqiaFight", {{"btnFight/txtLabel", 94131}});

namespace {

constexpr const char* kWinNode = "panelWin/nodeWindow";
constexpr const char* kFailNode = "panelFail/nodeWindow";
// Range of waves, both ends included, in which openFailPanel hands the estate popup an extra
// argument.
constexpr std::int32_t kGuideWaveFirst = 10112;
constexpr std::int32_t kGuideWaveLast = 10116;

void shown(UIBase& w, std::string_view path, bool on) {
    if (engine::GameObject* o = w.getObj(path)) o->setActive(on);
}
void text(UIBase& w, std::string_view path, const std::string& value) {
    if (auto* t = w.getCom<engine::Text>(path)) t->text = value;
}

// The estate is where soldiers are conscripted: the stage windows make way for it.
void goToEstate() {
    uiMgr->openUI("UIJingYing", true);
    uiMgr->closeUIConfig("UIGuanqia");
    uiMgr->closeUIConfig("UIGuanqiaFight");
}

double realTime() {
    return engine::frameClock->realtimeSinceStartup();
}

}  // namespace

void UIGuanqiaFight::start(const OpenArgs& /*args*/) {
    addClickByPath("btnFight", [this](engine::GameObject&) { onFight(); });
    addClickByPath("btnClose", [this](engine::GameObject&) { onClose(); });
    addClickByPath("panelWin/mask", [this](engine::GameObject&) { onWinMask(); });
    addClickByPath("panelFail/mask", [this](engine::GameObject&) { onFailMask(); });
    // The choice lives in oneKeyFightState, so init can restore the toggle for each new wave.
    addToggleValueChange(getObj("nodeOneKey/toggleOneKey"),
                         [this](engine::GameObject&, bool isOn) { oneKeyFightState = isOn; });
    shown(*this, "btnBreak", false);
    if (engine::GameObject* effect = getObj("nodeWave/effPoint")) {
        refreshShader(effect);
        effect->setActive(false);
    }
    shown(*this, "panelWin", false);
    shown(*this, "panelFail", false);
    text(*this, "nodeOneKey/txtLocked", lang(30253));
    text(*this, "nodeOneKey/toggleOneKey/txtLabel", lang(30254));
    text(*this, std::string(kFailNode) + "/txtLoss1", lang(30144));
    text(*this, std::string(kFailNode) + "/txtLoss2", lang(30145));
    win_closing = false;
    awardBoxes_.clear();
    const guanqia::StageRows rows = guanqia::rowsOf(gameDataManager->getGuanqiaData().guanQiaSid);
    // Remembers the stage this window was opened for. The stored state's guanQiaSid selects a
    // wave, while the field of the same name in the wave's row names the stage it belongs to.
    curTollgateId = rows.wave ? static_cast<std::int32_t>(rows.wave->getInt("guanQiaSid")) : 0;
    if (rows.stage)
        if (auto* bg = getCom<engine::Image>("imgBg")) {
            bg->sprite = std::string(rows.stage->getText("fightBg"));
            loadLargeImg(bg->sprite);
        }
    // Must exist before init, which spawns the troops through it and skips them when it is null.
    battle_ = std::make_unique<SoilderBattle>(*this, root());
    init();
    startTick(&UIGuanqiaFight::onUpdate);
}

void UIGuanqiaFight::onClear() {
    // The battle was given this window and its root node, so it is dropped as the window is
    // cleared and cannot go on working with them.
    battle_.reset();
    audioMgr->destroyAllSounds();
    awardBoxes_.clear();
    // The map listens for this event and checks again whether its task hint is due, since a fight
    // may have fulfilled the task.
    eventMgr->broadcastEvent(EventType::MainTask_Refresh, false);
}

// Sets up the current wave, at the opening and again after each win. On the first call the stage
// check cannot fail, because start has just taken curTollgateId from the same state.
void UIGuanqiaFight::init() {
    const GuanqiaInfo& state = gameDataManager->getGuanqiaData();
    const guanqia::StageRows rows = guanqia::rowsOf(state.guanQiaSid);
    const std::int32_t stage = rows.wave ? static_cast<std::int32_t>(rows.wave->getInt("guanQiaSid")) : 0;
    // The win has moved the stored state on to another stage, for example from stage 3 to stage 4.
    // This window belongs to the old one, so it closes and the map is redrawn.
    if (stage != curTollgateId) {
        closeSelf();
        guanqiaFlow::bindMapPanel();
        return;
    }
    shown(*this, "btnFight", true);
    shown(*this, "nodeOneKey", true);
    const bool unlocked = guanqia::oneKeyUnlocked(gameDataManager->getPlayerVipLv(), state.guanQiaSid);
    shown(*this, "nodeOneKey/txtLocked", !unlocked);
    shown(*this, "nodeOneKey/toggleOneKey", unlocked);
    // Set without notifying, so that restoring the toggle does not run its own change handler.
    if (unlocked)
        if (auto* toggle = getCom<engine::Toggle>("nodeOneKey/toggleOneKey"))
            toggle->setIsOnWithoutNotify(oneKeyFightState);
    const std::string model = rows.wave ? std::string(rows.wave->getText("enemySolder")) : std::string();
    if (battle_) battle_->spawnSoilders(state.life, model, gameDataManager->playerInfo.soldier);
    bindPanel();
}

// Writes the title, the wave points and both sides from the stored state, and resets the battle's
// blood counts to match. Bars and counts must start from the same numbers, or the first loss would
// make the bar jump.
void UIGuanqiaFight::bindPanel() {
    const GuanqiaInfo& state = gameDataManager->getGuanqiaData();
    const guanqia::StageRows rows = guanqia::rowsOf(state.guanQiaSid);
    text(*this, "txtTitle", rows.chapter ? lang(rows.chapter->getInt("chapterName")) : std::string());
    const std::vector<guanqia::WavePoint> points = guanqia::wavePoints(state);
    int lastDone = 0;
    for (int i = 1; i <= guanqia::kWavePoints; ++i) {
        const std::string point = "nodeWave/point" + std::to_string(i);
        // A stage may have fewer waves than the prefab has points; the surplus ones are hidden.
        const bool exists = i <= static_cast<int>(points.size());
        shown(*this, point, exists);
        if (!exists) continue;
        const bool done = points[static_cast<std::size_t>(i - 1)].done;
        shown(*this, point + "/imgDone", done);
        // Ends as the highest finished point: with points 1 and 2 done and 3 open it is 2, and the
        // effect plays there. With none done it stays 0 and no effect is played.
        if (done) lastDone = i;
    }
    if (lastDone > 0) playGuanQiaPointEffect(lastDone);

    const std::int64_t life = state.life;
    if (battle_) {
        battle_->curEnemyBlood = life;
        battle_->curEnemyBloodCache = static_cast<double>(life);
    }
    // The enemy is measured against its full life, so a wave already weakened starts with a partly
    // empty bar: 300 of 1000 fills 30 percent.
    showStrength("nodeEnemy", life, state.maxLife);
    const config::Row* wave = rows.wave;
    setPanel("nodeEnemy", wave ? lang(wave->getInt("enemyName")) : std::string(),
             wave ? wave->getInt("fightValue") : 0, wave ? lang(wave->getInt("enemyOffice")) : std::string(),
             "atlas_npchead", wave ? wave->getText("enemyHeadIcon") : std::string_view());

    const PlayerInfo& p = gameDataManager->playerInfo;
    if (battle_) {
        battle_->curSelfBlood = p.soldier;
        battle_->curSelfBloodCache = static_cast<double>(p.soldier);
    }
    // The player's own soldiers serve as value and maximum alike, so this bar starts full at each
    // binding.
    showStrength("nodeSelf", p.soldier, p.soldier);
    setPanel("nodeSelf", p.name, gameDataManager->getPlayerWuli(), getOfficeName(p.grade), "atlas_zhujue",
             p.head);
}

void UIGuanqiaFight::showStrength(std::string_view panel, std::int64_t value, std::int64_t max) {
    const std::string base(panel);
    if (auto* bar = getCom<engine::Slider>(base + "/sliderBlood")) {
        // Range before value, so the value is set against the new limits. A negative maximum is
        // taken as 0.
        bar->setRange(0.0f, static_cast<float>(max > 0 ? max : 0));
        bar->setValue(static_cast<float>(value));
    }
    text(*this, base + "/txtBlood", lang(30147, gameTools::bigNumberConvert(value)));
}

void UIGuanqiaFight::setPanel(std::string_view panel, const std::string& name, std::int64_t force,
                              const std::string& office, std::string_view atlas, std::string_view head) {
    const std::string base(panel);
    text(*this, base + "/txtName", name);
    text(*this, base + "/txtForce", lang(13410, force));
    text(*this, base + "/txtOffice", office);
    if (auto* img = getCom<engine::Image>(base + "/imgHead")) {
        img->sprite = std::string(head);
        // With no head name the sprite is emptied and no load is started.
        if (!head.empty()) loadSprite(atlas, head);
    }
}

void UIGuanqiaFight::playGuanQiaPointEffect(int index) {
    engine::GameObject* effect = getObj("nodeWave/effPoint");
    engine::GameObject* point = getObj("nodeWave/point" + std::to_string(index));
    if (!effect || !point) return;
    effect->setPosition(point->position());
    // Switching off and on again restarts the effect when it is still active from an earlier wave.
    effect->setActive(false);
    effect->setActive(true);
}

void UIGuanqiaFight::onFight() {
    // Without soldiers no request is sent; the player gets a warning and a popup that can lead to
    // the estate.
    if (gameDataManager->playerInfo.soldier <= 0) {
        uiPopupWarning::show(lang(30258));
        uiMgr->openUIWith("UIPopupEntry", true, lang(30257), std::function<void()>(goToEstate));
        return;
    }
    if (battle_) battle_->isBreakFight = false;
    audioMgr->playSound("fight", true);
    shown(*this, "nodeOneKey", false);
    // Allows one effect sound for the coming battle.
    soundPlayed_ = false;
    // Held off while the request is under way. Each way out has to switch it on again: both reply
    // handlers do, and so do the lambdas below when the window is gone.
    gameDef->IsPlayItemGetEffect = false;
    // Also keeps a second request from being sent. The button returns with init or when the
    // request fails.
    shown(*this, "btnFight", false);
    auto weak = weak_from_this();
    auto onSuccess = [weak](const MsgData& d) {
        if (auto w = std::static_pointer_cast<UIGuanqiaFight>(weak.lock()))
            w->sendMsgFightSuccess(d);
        else
            gameDef->IsPlayItemGetEffect = true;
    };
    auto onFailed = [weak](const MsgData& d) {
        if (auto w = std::static_pointer_cast<UIGuanqiaFight>(weak.lock()))
            w->sendMsgFightFailed(d);
        else
            gameDef->IsPlayItemGetEffect = true;
    };
    // The toggle's value can outlast the wave it was set for, so the unlock condition is tested
    // again before the one-key request is chosen.
    if (oneKeyFightState && guanqia::oneKeyUnlocked(gameDataManager->getPlayerVipLv(),
                                                    gameDataManager->getGuanqiaData().guanQiaSid))
        gameTools::sendMsg(cs_ONE_KEY_FIGHT(5, gameDataManager->getGuanqiaData().guanQiaSid), onSuccess,
                           onFailed);
    else
        gameTools::sendMsg(cs_guanqiaFIGHT(2, 0), onSuccess, onFailed);
}

// Works out both sides' losses, stores the reply and starts the battle that shows them. The result
// is settled here; the battle merely plays it.
void UIGuanqiaFight::sendMsgFightSuccess(const MsgData& data) {
    const auto* reply = msgAs<sc_guanqiaFIGHT>(data);
    if (!reply) {
        gameTools::logError("stage fight: a reply of another kind; the fight is not played");
        sendMsgFightFailed(data);
        return;
    }
    // Read before storeFightReply replaces the state, as the old life is needed for the loss.
    const std::int64_t lifeBefore = gameDataManager->getGuanqiaData().life;
    isWin = reply->win == 1 ? 1 : 0;
    lossSoilder = reply->lossSoilder;
    // A win costs the enemy all it had left, a defeat just the difference. With 500 before and 180
    // in the reply, a defeat shows a loss of 320; a win shows 500 and does not look at the reply's
    // life.
    enemyLossSoldier = isWin == 1 ? lifeBefore : lifeBefore - reply->state.life;
    guanqiaFlow::storeFightReply(*reply);
    fightAward = reply->award;
    // The window's own close and the reward boxes wait for the battle; a closed window plays none.
    if (isOpen() && battle_) battle_->fightStart(isWin, enemyLossSoldier, lossSoilder);
    gameDef->IsPlayItemGetEffect = true;
    guanqiaFlow::refreshPrisonList();
}

// Serves a failed request and a reply of the wrong type alike. The button comes back so the player
// can try again.
void UIGuanqiaFight::sendMsgFightFailed(const MsgData&) {
    gameDef->IsPlayItemGetEffect = true;
    if (isOpen()) shown(*this, "btnFight", true);
}

void UIGuanqiaFight::onUpdate() {
    if (battle_ && battle_->isFighting()) battle_->update(engine::frameClock->deltaTime());
}

// Returns null for an empty model name, or when the load yields no prefab, so callers have to
// check the result.
std::shared_ptr<engine::GameObject> UIGuanqiaFight::instSoilderModel(std::string_view model,
                                                                     engine::GameObject& parent) {
    if (model.empty()) return nullptr;
    auto prefab = std::dynamic_pointer_cast<engine::Prefab>(
        loadObject(gameDef->ResAnimPrefix + std::string(model), model));
    return prefab ? prefab->instantiate(&parent) : nullptr;
}

void UIGuanqiaFight::playFightEffectAudio() {
    // Many hits may ask for a sound in one battle; the first gets it and the rest are ignored
    // until onFight clears the flag.
    if (soundPlayed_) return;
    soundPlayed_ = true;
    // Both ends are included, giving fight_effect01 to fight_effect07.
    std::uniform_int_distribution<int> digit(1, 7);
    audioMgr->playSound("fight_effect0" + std::to_string(digit(gameDataManager->random)));
}

void UIGuanqiaFight::showEnemyStrength(std::int64_t value) {
    // Moves the value alone; the bar's range is the one showStrength set when the panel was bound.
    if (auto* bar = getCom<engine::Slider>("nodeEnemy/sliderBlood")) bar->setValue(static_cast<float>(value));
    text(*this, "nodeEnemy/txtBlood", lang(30147, gameTools::bigNumberConvert(value)));
}

void UIGuanqiaFight::showSelfStrength(std::int64_t value) {
    if (auto* bar = getCom<engine::Slider>("nodeSelf/sliderBlood")) bar->setValue(static_cast<float>(value));
    text(*this, "nodeSelf/txtBlood", lang(30147, gameTools::bigNumberConvert(value)));
}

void UIGuanqiaFight::fightEnd() {
    const std::int64_t soldiersNow = gameDataManager->playerInfo.soldier;
    // The bar follows the battle's own count, while the text gives the stored number of soldiers.
    if (auto* bar = getCom<engine::Slider>("nodeSelf/sliderBlood"))
        bar->setValue(static_cast<float>(battle_ ? battle_->curSelfBlood : soldiersNow));
    text(*this, "nodeSelf/txtBlood", lang(30149) + gameTools::bigNumberConvert(soldiersNow));
    // Stays false as long as a result panel is open; onWinMask and onFailMask set it to true once
    // they are done.
    guideFlags->jiesuanWindowClosed = false;
    if (isWin == 1) {
        text(*this, "nodeEnemy/txtBlood", lang(30150));
        openWinPanel();
    } else {
        // Replaces the number written above: a defeated side gets the fixed caption, as the enemy
        // does after a win.
        text(*this, "nodeSelf/txtBlood", lang(30150));
        openFailPanel();
    }
}

void UIGuanqiaFight::openWinPanel() {
    // Clicks before this moment are ignored by onWinMask, so a tap left over from the battle
    // cannot skip the rewards.
    winCloseTime = realTime() + kWinCloseDelay;
    shown(*this, "panelWin", true);
    if (engine::GameObject* node = getObj(kWinNode)) scaleNode(true, *node);
    auto weak = weak_from_this();
    // The level-up check waits for the panel to appear and is dropped if the window has closed by
    // then. The flag is true just for the length of the call, so CheckLevelUp can tell that it was
    // started from the win panel.
    engine::tweens->delay(kLevelUpCheckDelay, [weak] {
        auto w = weak.lock();
        if (!w || !w->isOpen()) return;
        levelUpFlags->winPanelVisible = true;
        gameTools::CheckLevelUp();
        levelUpFlags->winPanelVisible = false;
    });
    audioMgr->playSound("fight_success");
    const AwardList items = gameTools::analyzeAward(fightAward);
    // Boxes are kept from one win to the next while the window stays open, and resizing leaves
    // those already made in place.
    awardBoxes_.resize(4);
    for (int i = 0; i < 4; ++i) {
        const std::string slot = std::string(kWinNode) + "/award" + std::to_string(i + 1);
        engine::GameObject* parent = getObj(slot);
        if (!parent) continue;
        // Slots without an item are hidden: two rewards leave slots 3 and 4 off.
        if (i >= static_cast<int>(items.size())) {
            parent->setActive(false);
            continue;
        }
        parent->setActive(true);
        const AwardItem& item = items[static_cast<std::size_t>(i)];
        // A click on a reward counts as a click on the mask, with the same delay.
        auto click = [this](engine::GameObject&) { onWinMask(); };
        UIBoxPtr& box = awardBoxes_[static_cast<std::size_t>(i)];
        // A slot used before gets its box refreshed; loading again would put a second box under
        // the same parent.
        box = box ? refreshAwardBox(box, item.type, item.sid.value_or(0), item.num.value_or(0), click)
                  : loadAwardBox(parent, item.type, item.sid.value_or(0), item.num.value_or(0), click);
    }
    guanqiaFlow::showExpAnimation(*this, std::string(kWinNode) + "/nodeExp", fightAward.exp);
}

void UIGuanqiaFight::onWinMask() {
    if (realTime() < winCloseTime) return;
    // A further click after the panel is hidden must not run init again, which would spawn the
    // troops anew.
    if (!isOpen() || !getObj("panelWin") || !getObj("panelWin")->activeSelf()) return;
    shown(*this, "panelWin", false);
    audioMgr->destroyAllSounds();
    // Prepares the next wave, or closes the window if that win finished the stage.
    init();
    guideFlags->jiesuanWindowClosed = true;
}

void UIGuanqiaFight::openFailPanel() {
    const std::int32_t wave = gameDataManager->getGuanqiaData().guanQiaSid;
    // Wave 10116 still passes the extra argument, 10117 does not.
    if (wave >= kGuideWaveFirst && wave <= kGuideWaveLast)
        uiMgr->openUIWith("UIPopupEntry", true, lang(30257), std::function<void()>(goToEstate),
                          std::int64_t{1});
    else
        uiMgr->openUIWith("UIPopupEntry", true, lang(30257), std::function<void()>(goToEstate));
    audioMgr->playSound("fight_fail");
    shown(*this, "panelFail", true);
    if (engine::GameObject* node = getObj(kFailNode)) scaleNode(true, *node);
}

// Closes the window after the panel has shrunk. win_closing blocks further clicks during the
// animation, which would otherwise start a second one, and the callback clears it.
void UIGuanqiaFight::onFailMask() {
    if (win_closing) return;
    engine::GameObject* node = getObj(kFailNode);
    if (!node) return;
    win_closing = true;
    auto weak = weak_from_this();
    // The window may be destroyed or closed before the animation ends, so the callback checks for
    // both before touching the panel or the map.
    scaleNode(false, *node, [weak] {
        auto w = std::static_pointer_cast<UIGuanqiaFight>(weak.lock());
        if (!w) return;
        w->win_closing = false;
        if (!w->isOpen()) return;
        if (engine::GameObject* panel = w->getObj("panelFail")) panel->setActive(false);
        w->closeSelf();
        guanqiaFlow::bindMapPanel();
        guideFlags->jiesuanWindowClosed = true;
    });
}

void UIGuanqiaFight::onClose() {
    // A running battle cannot be left; its result panel has to come first.
    if (isFighting()) return;
    closeSelf();
    guanqiaFlow::bindMapPanel();
}

}  // namespace game
