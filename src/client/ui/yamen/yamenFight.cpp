// The fight panel of the arena window: the round-by-round replay of a fight script on the frame
// clock, the skip button, and the win, fail and streak-card panels that follow.
#include "client/common/gameTools.h"
#include "client/common/windowHooks.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/framework/audioManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/menke/menkeData.h"
#include "client/ui/popup/uiPopupTextAward.h"
#include "client/ui/yamen/UIYamen.h"
#include "platform/engine/Components.h"
#include "platform/engine/Tween.h"

#include <algorithm>

namespace game {

namespace {
// A fight reply is stored, the fight panel is filled with both retainers at their starting lives,
// and the script's rounds are then replayed one by one. A round queues its steps as delayed
// tweens, and its hit lowers the life kept in the stored script, so the script is used up as it
// plays. The last round, the skip button or an empty script leads to openWhichWinPanel, and
// closing the panel it opens leads to afterResultPanel. isBeginFight tells whether the replay
// still runs, while fightSerial_ lets delayed steps recognise that a newer fight has replaced
// theirs.
constexpr const char* kEnemy = "nodeDuizhan/nodeEnemy";
constexpr const char* kSelf = "nodeDuizhan/nodeSelf";

// Gives 0 when the config row is missing, so the result panels still open and show a zero gain.
std::int64_t configValue(std::string_view column) {
    const config::Row* row = dataConfigMgr::getYaMenConfig();
    return row ? row->getInt(column) : 0;
}

// An installed hook decides alone. Without it types 1 to 5 are their own item ids and the rest
// give -1, which the card code reads as no item: type 3 gives 3, type 20 gives -1.
std::int64_t resourceItem(int type) {
    const auto& hook = uiFrameworkHooks->awardResourceItemSid;
    if (hook) return hook(type);
    return type >= 1 && type <= 5 ? type : -1;
}

// Both sides have the same child names, so one flag picks the half of the panel: true with
// "txtLife" gives nodeDuizhan/nodeSelf/txtLife.
std::string sideOf(bool self, std::string_view leaf) {
    return std::string(self ? kSelf : kEnemy) + "/" + std::string(leaf);
}

// The portraits' motion in a round: both ease to their round sizes, the struck one flinches and
// flushes red, and its life bar runs down to the new life.
constexpr double kPortraitTime = 0.3;
constexpr double kCardTurnTime = 0.3;  // each half of a streak card's turn
constexpr float kAttackerScale = 1.1f;
constexpr float kFlinchScale = 0.9f;
constexpr double kFlinchTime = 0.2;  // each way
constexpr double kFlushTime = 1.0;
constexpr double kBarTime = 0.5;

engine::Vec3 uniform(float s) {
    return {s, s, 1.0f};
}

void easeScale(engine::GameObject* node, float to) {
    if (node) engine::tweens->scale(*node, uniform(to), kPortraitTime, engine::Ease::InSine);
}

// Shrinks to 0.9 and returns to 1.0, 0.4 seconds in all. The hit comes 1.8 seconds or more into a
// round, well after the 0.3 second easing of the portraits, so the two do not pull at the scale
// together.
void flinch(engine::GameObject* node) {
    if (!node) return;
    engine::tweens->sequence()
        .scale(*node, uniform(kFlinchScale), kFlinchTime, engine::Ease::InSine)
        .scale(*node, uniform(1.0f), kFlinchTime, engine::Ease::InSine)
        .play();
}

// Pure red fading back to white.
void flush(engine::GameObject* node) {
    auto* img = node ? node->getComponent<engine::Image>() : nullptr;
    if (!img) return;
    img->color = {1.0f, 0.0f, 0.0f, 1.0f};
    // The value drives green and blue together, so halfway the colour is (1, 0.5, 0.5). The step
    // holds a reference it looks up again each time, because the portrait may be gone before the
    // second is over, and the target lets rest() stop the fade.
    engine::tweens->sequence()
        .value(
            0.0f, 1.0f, kFlushTime,
            [ref = node->ref()](float v) {
                engine::GameObject* n = ref.get();
                if (auto* i = n ? n->getComponent<engine::Image>() : nullptr) i->color = {1.0f, v, v, 1.0f};
            },
            engine::Ease::Linear)
        .target(*node)
        .play();
}

// Puts a portrait back at rest (a new fight may open while the last one's tweens still run).
void rest(engine::GameObject* node) {
    if (!node) return;
    // The tweens must die first, or a running one would write over the scale and colour set below.
    engine::tweens->killTarget(*node);
    node->setScale(uniform(1.0f));
    if (auto* img = node->getComponent<engine::Image>()) img->color = engine::Color::white();
}
}  // namespace

// The text jumps to the new life at once and only the bar takes half a second to follow. A missing
// slider still leaves the text right.
void UIYamen::runLifeDown(bool self, std::int64_t life, std::int64_t maxLife) {
    setText(sideOf(self, "txtLife"), std::to_string(life) + "/" + std::to_string(maxLife));
    engine::GameObject* bar = node(sideOf(self, "sliderLife"));
    auto* slider = bar ? bar->getComponent<engine::Slider>() : nullptr;
    if (!slider) return;
    // Two runs on one bar would fight over its value. The new run starts from wherever the bar
    // stands, so cutting the old one short causes no jump back.
    engine::tweens->killTarget(*bar);
    // A maximum of 0 is raised to 1 so that the slider keeps a range of some width.
    slider->setRange(0, static_cast<float>(std::max<std::int64_t>(maxLife, 1)));
    engine::tweens->sequence()
        .value(
            slider->value(), static_cast<float>(life), kBarTime,
            [ref = bar->ref()](float v) {
                engine::GameObject* n = ref.get();
                if (auto* s = n ? n->getComponent<engine::Slider>() : nullptr) s->setValueWithoutNotify(v);
            },
            engine::Ease::Linear)
        .target(*bar)
        .play();
}

void UIYamen::sendMsgFightSuccess(const sc_YaMenFIGHT& data) {
    // The reply goes into the store before anything opens, because openFightPanel reads the lives
    // from there. The award is kept aside for the streak card the player will turn, and isFightEnd
    // for afterResultPanel.
    store().takeFightReply(data);
    fightAward = {data.awardType, data.awardSid, data.awardValue};
    isFightEnd = data.isFightEnd;
    show("nodeJibu", false);
    show("nodeLinshishuxing", false);
    openFightPanel();
    // A script without rounds has nothing to replay: the result opens at once.
    if (store().getYamenFightProcess().rounds.empty()) {
        // openFightPanel has just raised this flag and cleared resultPanelsOpened, so the result
        // can only be opened after it. Lowering the flag keeps doNextFightRound from starting a
        // round.
        isBeginFight = false;
        openWhichWinPanel();
    }
    if (!isCrossServer()) gameDataManager->initLevelUpData();
}

// Clears what the last fight left on the panel, fills both sides and then arms the replay. It
// needs the new script in the store and, for the opponent's side, curSelectTargetMenke set when
// the target was chosen.
void UIYamen::openFightPanel() {
    show("nodeDuizhan", true);
    show("nodeDuizhan/nodeShengli", false);
    show("nodeDuizhan/nodeShibai", false);
    show("nodeDuizhan/nodeLianshengjiangli", false);
    for (bool self : {true, false}) {
        show(sideOf(self, "nodeBubble"), false);
        show(sideOf(self, "nodeCritBubble"), false);
        show(sideOf(self, "imgCritBg"), false);
        rest(node(sideOf(self, "imgBody")));
        // A bar still running down from the last fight would drag the life set below to its old
        // goal.
        if (engine::GameObject* bar = node(sideOf(self, "sliderLife"))) engine::tweens->killTarget(*bar);
    }
    const YamenFightProcess& p = store().getYamenFightProcess();
    const p_yamen_fightInfo& fight = store().getYamenSelfFightInfo();
    // The opponent's retainer.
    const config::Row* enemyRow = dataConfigMgr::getMenkeConfig(curSelectTargetMenke.sid);
    // The opponent's life at the start of the script serves as his full life too, so his bar
    // starts full. The player's bar is measured against maxLife and may start partly empty.
    setLife(sideOf(false, "sliderLife"), sideOf(false, "txtLife"), p.defLife, p.defLife);
    setText(sideOf(false, "txtName"), enemyRow ? lang(enemyRow->getInt("nameid")) : std::string());
    setText(sideOf(false, "txtZizhi"), lang(13904, curSelectTargetMenke.zizhi));
    if (auto* img = getCom<engine::Image>(sideOf(false, "imgBody")))
        img->sprite = enemyRow ? std::string(enemyRow->getText("bsxImg")) : std::string();
    showBubble(sideOf(false, "nodeBubble"), curSelectTargetMenke.sid, "langid");
    // The player's retainer.
    const config::Row* selfRow = dataConfigMgr::getMenkeConfig(fight.menKeSid);
    setLife(sideOf(true, "sliderLife"), sideOf(true, "txtLife"), p.atkLife, fight.maxLife);
    setText(sideOf(true, "txtName"), selfRow ? lang(selfRow->getInt("nameid")) : std::string());
    // Summed as a fraction and cut to a whole number only for display, so 16.3 shows as 16. A
    // retainer not found in menkeData counts as 0.
    double books = 0;
    const Menke* own =
        menkeData->menkes.count(fight.menKeSid) ? menkeData->menkes.at(fight.menKeSid).get() : nullptr;
    if (own)
        for (const auto& b : own->books) books += b.value;
    setText(sideOf(true, "txtZizhi"), lang(13904, static_cast<std::int64_t>(books)));
    // The player's own retainer in his worn skin.
    if (auto* img = getCom<engine::Image>(sideOf(true, "imgBody")))
        img->sprite = menkeData->lookOf(fight.menKeSid).bsxImg;

    // Steps still waiting from the previous fight captured the old number, and guard drops them
    // once it differs.
    ++fightSerial_;
    // hit() lowers defLife in the store, so the starting value is copied here to remain the
    // maximum of the opponent's bar.
    fightStartDefLife_ = p.defLife;
    resultPanelsOpened = 0;
    // Rounds are counted from 1, and 0 means that none has begun.
    curFightRound = 0;
    fightTimer = 1;
    isDoingFight = false;
    isBeginFight = true;
}

// A line drawn from a retainer's list of text ids; a missing row or an empty list shows no
// bubble (logged) instead of drawing from nothing.
void UIYamen::showBubble(std::string_view path, std::int32_t sid, std::string_view column) {
    const config::Row* row = dataConfigMgr::getMenkeConfig(sid);
    const config::NumList lines = row ? row->getNumList(column) : config::NumList{};
    if (lines.size() == 0) {
        if (row) gameTools::logError("门客" + std::to_string(sid) + "没有台词: " + std::string(column));
        show(path, false);
        return;
    }
    // Both bounds are inclusive, hence the minus one. With an empty list it would wrap to a huge
    // number, which the return above prevents.
    std::uniform_int_distribution<std::size_t> pick(0, lines.size() - 1);
    show(path, true);
    setText(std::string(path) + "/txtBubble", lang(lines.intAt(pick(gameDataManager->random))));
}

// Plays the round that curFightRound already names, so the counter must have been raised to at
// least 1 before the call. With five rounds, 5 plays rounds[4] and 6 ends the replay with the
// result panel. isDoingFight stays true until the round's own closing step lowers it.
void UIYamen::doNextFightRound() {
    isDoingFight = true;
    fightTimer = 1;
    if (!isBeginFight) return;
    const YamenFightProcess& p = store().getYamenFightProcess();
    if (p.rounds.empty() || curFightRound > static_cast<int>(p.rounds.size())) {
        isBeginFight = false;
        openWhichWinPanel();
        return;
    }
    playRound(p.rounds[static_cast<std::size_t>(curFightRound - 1)]);
}

// All delays count from the start of the round. A normal hit has the line at 0.8, the blow at 1.8,
// the end of the round at 2.3 and the struck side's answer from 2.4 to 3.4. A critical hit puts
// the crit background between 1.8 and 2.8 and moves the blow and all after it one second later.
void UIYamen::playRound(const YamenRound& round) {
    const double h = round.isCrit ? 2.8 : 1.8;
    const bool attackerSelf = round.isSelf;
    const int serial = fightSerial_;
    // Wraps a step so that it runs only while the window exists, is open and still shows the same
    // fight. The weak pointer keeps a waiting step from holding the window alive. The steps
    // themselves capture a bare this, which stays valid because the locked pointer holds the
    // window during the call.
    const auto guard = [this, serial](std::function<void()> step) {
        return [weak = std::weak_ptr<UIBase>(weak_from_this()), serial, step = std::move(step)] {
            auto self = std::dynamic_pointer_cast<UIYamen>(weak.lock());
            if (self && self->isOpen() && self->fightSerial_ == serial) step();
        };
    };
    const std::string bubble = sideOf(attackerSelf, round.isCrit ? "nodeCritBubble" : "nodeBubble");
    const std::string defenderBubble = sideOf(!attackerSelf, "nodeBubble");
    // Each step gets a sequence of its own, so the delays do not add up and the order of these
    // calls does not matter to the timing.
    auto at = [this](double t, std::function<void()> step) {
        tweens_->addSequence()->addDelay(t, std::move(step));
    };
    // The struck side is eased back to 1.0 because it may still stand at 1.1 from attacking in the
    // round before.
    easeScale(node(sideOf(!attackerSelf, "imgBody")), 1.0f);
    easeScale(node(sideOf(attackerSelf, "imgBody")), kAttackerScale);
    at(0.8, guard([this, bubble, attackerSelf] {
           const p_yamen_fightInfo& fight = store().getYamenSelfFightInfo();
           showBubble(bubble, attackerSelf ? fight.menKeSid : curSelectTargetMenke.sid, "atkLang");
       }));
    at(1.8, guard([this, bubble, attackerSelf, crit = round.isCrit] {
           show(bubble, false);
           if (crit) show(sideOf(attackerSelf, "imgCritBg"), true);
       }));
    if (round.isCrit)
        at(2.8, guard([this, attackerSelf] { show(sideOf(attackerSelf, "imgCritBg"), false); }));
    // The round is copied into the step, since the parameter refers into the stored script, which
    // need not be unchanged when the step runs.
    at(h, guard([this, round] { hit(round); }));
    at(h + 0.5, guard([this] {
           // The skip button may have ended the replay since the round began, and then there is
           // nothing to continue.
           if (!isBeginFight) return;
           const YamenFightProcess& p = store().getYamenFightProcess();
           // After the last round the result opens. Otherwise the timer and isDoingFight go back
           // to the values openFightPanel gave them, which frees the way for the next round.
           if (curFightRound >= static_cast<int>(p.rounds.size())) {
               isBeginFight = false;
               openWhichWinPanel();
           } else {
               fightTimer = 1;
               isDoingFight = false;
           }
       }));
    at(h + 0.6, guard([this, defenderBubble, attackerSelf] {
           const p_yamen_fightInfo& fight = store().getYamenSelfFightInfo();
           showBubble(defenderBubble, attackerSelf ? curSelectTargetMenke.sid : fight.menKeSid, "beHintLang");
       }));
    at(h + 1.6, guard([this, defenderBubble] { show(defenderBubble, false); }));
}

// The struck side is the one that did not attack. The effect and the flinch come before the test
// for a skipped fight, the damage number, the flush and the loss of life after it.
void UIYamen::hit(const YamenRound& round) {
    const bool defenderSelf = !round.isSelf;
    engine::GameObject* body = node(sideOf(defenderSelf, "imgBody"));
    const engine::GameObject* hitPoint = node(sideOf(defenderSelf, "nodeHit"));
    instAtkEffect(hitPoint, round.isCrit);
    flinch(body);
    // Broken off: the flinch finishes, nothing more lands.
    if (!isBeginFight) return;
    YamenFightProcess& p = store().getYamenFightProcess();
    const std::string damage = "<color=red>-" + std::to_string(round.hurt) + "</color>";
    uiPopupTextAward::showNumber(damage,
                                 hitPoint ? std::optional(engine::screenPosition(*hitPoint)) : std::nullopt);
    flush(body);
    std::int64_t& life = defenderSelf ? p.atkLife : p.defLife;
    // Life stops at 0: 100 left and a blow of 150 gives 0, though the number shown is still -150.
    // The result is written to the store, so the next blow on this side continues from it.
    life = std::max<std::int64_t>(0, life - round.hurt);
    runLifeDown(defenderSelf, life,
                defenderSelf ? store().getYamenSelfFightInfo().maxLife : fightStartDefLife_);
}

void UIYamen::instAtkEffect(const engine::GameObject* at, bool isCrit) {
    // Tested before the sound, so a blow that falls after a skip is silent as well.
    if (!isBeginFight || !at) return;
    audioMgr->playSound("fight_effect04");
    // Under the window's root, where the hit point shows on screen.
    engine::GameObject* effect = loadEffect(root(), isCrit ? "yamen_atk_02_fx" : "yamen_atk_01_fx", 0.6);
    if (effect) engine::setScreenPosition(*effect, engine::screenPosition(*at));
}

// A lost fight is sorted out first. A win then depends on winCount: 3 or 6 opens the streak cards,
// 4 or 5 the plain win panel. The count of opened panels is cleared by openFightPanel, so a new
// fight can show its own result.
void UIYamen::openWhichWinPanel() {
    // One result panel a fight, whatever ends the replay (last round, skip, a late tween).
    if (resultPanelsOpened > 0) return;
    ++resultPanelsOpened;
    const YamenFightProcess& p = store().getYamenFightProcess();
    if (p.isWin != 1)
        openFightFailPanel();
    else if (store().getYamenSelfFightInfo().winCount % 3 == 0)
        openFightLianshengPanel();
    else
        openFightWinPanel();
}

void UIYamen::openFightWinPanel() {
    audioMgr->playSound("fight_success");
    popIn(node("nodeDuizhan/nodeShengli"));
    const std::int32_t wins = store().getYamenSelfFightInfo().winCount;
    setText("nodeDuizhan/nodeShengli/nodeWindow/txtScore", lang(30337, configValue("winYaMenScore")));
    setText("nodeDuizhan/nodeShengli/nodeWindow/txtExp", lang(30338, configValue("winMenKeBookExp")));
    setText("nodeDuizhan/nodeShengli/nodeWindow/txtCurrency",
            "+" + std::to_string(configValue("winYaMenCurrency")));
    // Multiples of 3 went to the card panel, so the wins still missing are 1 or 2: after 4 wins it
    // is 2, after 5 it is 1.
    setText("nodeDuizhan/nodeShengli/nodeWindow/txtStreak", lang(30339, wins, 3 - wins % 3));
}

void UIYamen::openFightFailPanel() {
    audioMgr->playSound("fight_fail");
    // Shown outright first, because the cross-server arena skips the pop-in below and would
    // otherwise not show the panel.
    show("nodeDuizhan/nodeShibai", true);
    if (!isCrossServer()) popIn(node("nodeDuizhan/nodeShibai"));
    setText("nodeDuizhan/nodeShibai/nodeWindow/txtScore", lang(30340, configValue("failYaMenScore")));
    setText("nodeDuizhan/nodeShibai/nodeWindow/txtTip", lang(30145));
}

void UIYamen::openFightLianshengPanel() {
    popIn(node("nodeDuizhan/nodeLianshengjiangli"));
    // One card may be turned again, and the panel cannot be closed until the awards have been
    // revealed.
    isOpenedCard = false;
    isCanCloseLianshengPanel = false;
    setText("nodeDuizhan/nodeLianshengjiangli/nodeWindow/txtExp",
            lang(30342, configValue("winMenKeBookExp")));
    virtualAwardList.clear();
    for (int i = 1; i <= 6; ++i) {
        // Without a decoy pool the other cards stay face down.
        if (!virtualAwardConfig.empty()) {
            // Drawn with repetition, so two cards may carry the same decoy. Six are drawn although
            // at most five are used, as the chosen card shows the real award.
            std::uniform_int_distribution<std::size_t> pick(0, virtualAwardConfig.size() - 1);
            virtualAwardList.push_back(virtualAwardConfig[pick(gameDataManager->random)]);
        }
        const std::string card = "nodeDuizhan/nodeLianshengjiangli/nodeWindow/imgIcon" + std::to_string(i);
        // The same six cards serve each streak panel, so they are laid flat and cleared of the
        // last award.
        if (engine::GameObject* c = node(card)) c->setRotation({0, 0, 0});
        setText(card + "/txtNum", "");
        show(card + "/nodeBox", false);
        show(card + "/imgSelect", false);
    }
}

// Kinds 20 and 21 get a text in front of the number, others show the number alone. The middle
// argument is not used.
std::string UIYamen::getIconAndNum(int kind, std::int64_t, std::int64_t amount) {
    if (kind == 20) return lang(13150) + std::to_string(amount);
    if (kind == 21) return lang(13151) + std::to_string(amount);
    return std::to_string(amount);
}

// Whichever card is clicked turns up fightAward, which came with the fight reply; the others then
// show decoys. Clicks after the first are ignored until the next streak panel opens.
void UIYamen::onOpenCardBtnClick(int card) {
    if (isOpenedCard) return;
    isOpenedCard = true;
    // A card turns to 90 degrees about its vertical axis, shows its award edge-on, and turns back.
    const auto turn = [this](int index, const YamenAward& award, bool real, std::function<void()> done) {
        const std::string path =
            "nodeDuizhan/nodeLianshengjiangli/nodeWindow/imgIcon" + std::to_string(index);
        engine::GameObject* card = node(path);
        if (!card) return;
        const auto face = [ref = card->ref()](float angle) {
            if (engine::GameObject* c = ref.get()) c->setRotation({0, angle, 0});
        };
        engine::tweens->killTarget(*card);
        engine::tweens->sequence()
            .value(0.0f, 90.0f, kCardTurnTime, face, engine::Ease::InSine)
            .call([this, index, path, award, real] {
                // Type 10 names its item in sid, while other types are resources and need
                // resourceItem to find one.
                const std::int64_t sid = award.type == 10 ? award.sid : resourceItem(award.type);
                show(path + "/nodeBox", true);
                // Cards are numbered from 1 and the boxes from 0, so card 6 uses slot 5.
                UIBoxPtr& box = cardBoxes_[static_cast<std::size_t>(index - 1)];
                if (sid > 0) {
                    refreshItemBox(box, sid, 0);
                } else {
                    // An award kind without an item: the card shows an empty box.
                    unloadItemBox(box);
                    box = loadItemBox(node(path + "/nodeBox"), 0, 0);
                }
                show(path + "/imgSelect", real);
            })
            .value(90.0f, 0.0f, kCardTurnTime, face, engine::Ease::InSine)
            .call([this, path, award, done] {
                // The amount is written only when the card lies flat again, 0.6 seconds after its
                // turn began.
                setText(path + "/txtNum", lang(30343, getIconAndNum(award.type, award.sid, award.num)));
                if (done) done();
            })
            .target(*card)
            .play();
    };
    const int serial = fightSerial_;
    // turn is copied into the callback, because this function has returned by the time the first
    // card is done.
    turn(card, fightAward, true, [this, turn, card, serial] {
        // A new fight opened during the turn owns the cards now, so no decoys are turned for the
        // old one.
        if (fightSerial_ != serial) return;
        // With no decoys to wait for, the panel may close at once. Otherwise the first decoy to
        // finish unlocks it, about 1.2 seconds after the click.
        if (virtualAwardList.empty()) isCanCloseLianshengPanel = true;
        bool first = true;
        // The card number and the decoy index run separately because the chosen card is skipped:
        // with card 3 chosen, cards 1, 2, 4, 5 and 6 take decoys 0 to 4.
        for (int i = 1, d = 0; i <= 6 && static_cast<std::size_t>(d) < virtualAwardList.size(); ++i) {
            if (i == card) continue;
            const YamenAward decoy = virtualAwardList[static_cast<std::size_t>(d++)];
            turn(i, decoy, false,
                 first ? std::function<void()>([this] { isCanCloseLianshengPanel = true; })
                       : std::function<void()>());
            first = false;
        }
    });
}

void UIYamen::onBreakFightBtnClick(engine::GameObject&) {
    if (!isBeginFight) return;
    // Lowered before the result opens, so steps still waiting from the current round land no more
    // damage and start no further round.
    isBeginFight = false;
    openWhichWinPanel();
}

// The three result panels all leave through here. The flag from the fight reply decides between
// ending the chain and returning to the arrest panel for the next target.
void UIYamen::afterResultPanel() {
    show("nodeDuizhan", false);
    if (isFightEnd)
        chainEnded();
    else
        openJibuPanel();
}

void UIYamen::onCloseFightWinPanelClick(engine::GameObject&) {
    // Hiding and moving on wait in the callback, so the next panel does not replace this one
    // before the pop-out is done.
    popOut(node("nodeDuizhan/nodeShengli"), [this] {
        show("nodeDuizhan/nodeShengli", false);
        afterResultPanel();
    });
}

void UIYamen::onCloseFightFailPanelClick(engine::GameObject&) {
    show("nodeDuizhan/nodeShibai", false);
    afterResultPanel();
}

void UIYamen::onCloseLianshengPanelClick(engine::GameObject&) {
    // Clicks are ignored until the reveal has unlocked the panel.
    if (!isCanCloseLianshengPanel) return;
    popOut(node("nodeDuizhan/nodeLianshengjiangli"), [this] {
        show("nodeDuizhan/nodeLianshengjiangli", false);
        afterResultPanel();
    });
}

}  // namespace game
