/*
 * Runs a tower of trial stages: the player taps the current stage, fills up to three places with
 * retainers, sends the fight and watches it replayed, and spends the points in a shop. The reply
 * decides the fight at once; the replay only walks through a queue of turns, each tween starting
 * the next, until showOutcome ends it. lives_ holds the retainers' life from the last state reply
 * and feeds the candidate list, while places_ holds the current choice. Server replies and tweens
 * hold the window weakly and do nothing to it once it is closed.
 */
#include "client/ui/shilianzhidi/UIShilianzhidi.h"

#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/framework/audioManager.h"
#include "client/framework/frameworkLoad.h"
#include "client/framework/uiManager.h"
#include "client/gameData/itemData.h"
#include "client/gameData/mainCity/mainCityData.h"
#include "client/gameData/menke/menkeData.h"
#include "client/ui/fuben/fubenWidgets.h"
#include "client/ui/menke/menkeWidgets.h"
#include "client/ui/popup/uiPopupTwoButtons.h"
#include "client/ui/popup/uiPopupUse.h"
#include "client/ui/popup/uiPopupWarning.h"
#include "client/ui/preloadLanguageData.h"
#include "platform/engine/Components.h"
#include "platform/engine/Tween.h"

#include <cmath>

namespace game {

using fubenWidgets::shown;
using fubenWidgets::text;

GAME_REGISTER_UI(UIShilianzhidi, .resName = "uiShilianzhidi");
// Fixed captions and titles of the prefab the code does not write.
GAME_PRELOAD_TEXTS("uiShilianzhidi", {{"panelChoose/nodeWindow/btnFight/txtLabel", 94131},
                                      {"panelChoose/nodeWindow/list/itemTemplate/btnChuZhan/txtLabel", 13221},
                                      {"panelChoose/nodeWindow/list/itemTemplate/btnHuiFu/txtLabel", 13222},
                                      {"panelFight/btnSkip/txtLabel", 13840},
                                      {"panelShop/btnRefresh/txtLabel", 30975},
                                      {"panelShop/list/itemTemplate/btnExchange/txtLabel", 6085}});

namespace {

constexpr const char* kChoose = "panelChoose/nodeWindow";
constexpr const char* kList = "panelChoose/nodeWindow/list";
constexpr const char* kShopList = "panelShop/list";

std::string stagePath(int n) {
    return "nodeTower/stage" + std::to_string(n);
}

// The bundle, material and shader names drawHead uses together for the grey look.
constexpr const char* kGrayBundle = "mat_spritedefaultgray";
constexpr const char* kGrayMaterial = "SpriteDefaultGray";
constexpr const char* kGrayShader = "QXV/SpriteGray";

// One of the player's retainers as a head: the title's background and frame around the worn
// skin's head, which the retainer object holds (the t_menke row keeps the default look). The head
// takes the grey material, so a fallen retainer (tinted black) shows greyed.
void drawHead(UIBase& w, engine::GameObject* under, const std::string& at, const std::string& headPath,
              const Menke* m, bool alive) {
    // Without a retainer the three images are set to an empty name, which clears what an earlier
    // fighter left in the same node.
    menkeWidgets::setLargeImage(w, under, at + "imgHeadBg", m ? m->headBg : "");
    menkeWidgets::setLargeImage(w, under, at + "imgFrame", m ? m->headBorder : "");
    menkeWidgets::setLargeImage(w, under, at + headPath, m ? m->icon : "");
    if (auto* head = w.getCom<engine::Image>(at + headPath, under)) {
        // The material is requested before its name is assigned to the image.
        w.loadObject(kGrayBundle, kGrayMaterial);
        head->material = kGrayMaterial;
        head->shader = kGrayShader;
        head->color = alive ? engine::Color::white() : engine::Color::black();
    }
}

}  // namespace

void UIShilianzhidi::start(const OpenArgs& args) {
    // The pointer form of any_cast returns null for an argument of another type instead of
    // throwing, so both a missing and a wrong argument end in the fallback of stage 1 with no
    // lives.
    const auto* state = args.empty() ? nullptr : std::any_cast<sc_Proving_GetInfo>(&args.front());
    if (!state) gameTools::logError("trial ground opened without a state reply; drawn at the first stage");
    current_ = state ? state->sid : 1;
    lives_ = state ? state->guestList : std::vector<p_proving_war>{};
    // All panels start hidden, whatever state the prefab was saved in.
    for (const char* panel :
         {"panelChoose", "panelFight", "panelWin", "panelLose", "panelShop", "panelFight/txtFloat"})
        shown(*this, panel, false);
    addClickByPath("btnClose", [](engine::GameObject&) { uiMgr->closeUIConfig("UIShilianzhidi"); });
    addClickByPath("btnShop", [this](engine::GameObject&) { onShop(); });
    addClickByPath("btnRule",
                   [](engine::GameObject&) { uiMgr->openUIWith("UIMenkeTips", true, lang(40077)); });
    for (int n = 1; n <= provingData::kStages; ++n)
        addClickByPath(stagePath(n), [this, n](engine::GameObject&) { onStage(n); });
    // A filled place shows btnHead and an empty one btnEmpty. Both lead to onPlace, which leaves
    // it to places_ to decide what the tap means.
    for (int p = 1; p <= 3; ++p) {
        const std::string at = std::string(kChoose) + "/place" + std::to_string(p);
        addClickByPath(at + "/btnHead", [this, p](engine::GameObject&) { onPlace(p); });
        addClickByPath(at + "/btnEmpty", [this, p](engine::GameObject&) { onPlace(p); });
    }
    addClickByPath(std::string(kChoose) + "/btnFight", [this](engine::GameObject&) { onFight(); });
    addClickByPath(std::string(kChoose) + "/btnClose",
                   [this](engine::GameObject&) { shown(*this, "panelChoose", false); });
    addClickByPath("panelFight/btnSkip", [this](engine::GameObject&) { onSkip(); });
    for (const char* panel : {"panelWin", "panelLose"})
        addClickByPath(std::string(panel) + "/mask", [this](engine::GameObject&) {
            // Closing the result also closes the battlefield under it, so the player is back at
            // the tower.
            for (const char* p : {"panelWin", "panelLose", "panelFight"}) shown(*this, p, false);
        });
    addClickByPath("panelShop/btnRefresh", [this](engine::GameObject&) { onRefresh(); });
    addClickByPath("panelShop/btnClose", [this](engine::GameObject&) { shown(*this, "panelShop", false); });
    // Needs current_, which is set at the top.
    layTower();
}

// With playing_ off and the queue empty, nextTurn has nothing left to start.
void UIShilianzhidi::onClear() {
    playing_ = false;
    queue_.clear();
    boxes_.clear();
}

void UIShilianzhidi::layTower() {
    for (int n = 1; n <= provingData::kStages; ++n) {
        // With current_ at 3, stages 4 and up are locked, stage 3 has the marker, and 1 and 2 have
        // neither. After the last stage is won no stage is marked.
        shown(*this, stagePath(n) + "/imgLock", n > current_);
        shown(*this, stagePath(n) + "/imgMarker", n == current_);
    }
}

void UIShilianzhidi::onStage(int stage) {
    // An empty toast means the stage may be entered; otherwise the text says why not.
    const std::string toast = provingData::stageTapToast(stage, current_);
    if (!toast.empty()) {
        uiPopupWarning::show(toast);
        return;
    }
    // Each choice begins with empty places, so nothing carries over from an earlier fight.
    places_ = {};
    openChoice();
}

void UIShilianzhidi::openChoice() {
    shown(*this, "panelChoose", true);
    drawPlaces();
    rebuildList();
}

// Recomputes the candidates from the known lives and the places already taken, then rebuilds the
// rows. It has to run after each change to lives_ or places_, since the rows aren't adjusted one
// by one.
void UIShilianzhidi::rebuildList() {
    list_ = provingData::candidates(lives_, places_.placedSids());
    fubenWidgets::clearRows(*this, kList);
    for (std::size_t i = 0; i < list_.size(); ++i) {
        const provingData::Candidate& c = list_[i];
        const Menke* m = menkeData->get(c.sid);
        engine::GameObject* row = m ? fubenWidgets::addRow(*this, kList, i) : nullptr;
        // A candidate without a retainer object gets no row. The row index still follows list_, so
        // numbers may be left out.
        if (!row) continue;
        drawHead(*this, row, "", "imgHead", m, c.alive);
        text(*this, "txtName", m->name, row);
        text(*this, "txtLevel", std::to_string(m->level), row);
        text(*this, "txtAptitude", stringFormat("门客资质：%s", c.aptitude), row);
        text(*this, "txtLife", stringFormat("门客属性：%s", c.maxLife), row);
        // A living retainer can be sent into a place, a fallen one can only be revived; one of the
        // two buttons is visible.
        shown(*this, "btnChuZhan", c.alive, row);
        shown(*this, "btnHuiFu", !c.alive, row);
        // Copied because c refers into list_, which is replaced as soon as onGo or a revive
        // rebuilds the list.
        const std::int32_t sid = c.sid;
        addClick(getObj("btnChuZhan", row), [this, sid](engine::GameObject&) { onGo(sid); });
        addClick(getObj("btnHuiFu", row), [this, sid](engine::GameObject&) { onRevive(sid); });
    }
}

void UIShilianzhidi::drawPlaces() {
    for (int p = 1; p <= 3; ++p) {
        const std::string at = std::string(kChoose) + "/place" + std::to_string(p);
        // Places are numbered from 1 in the prefab and from 0 in slots.
        const auto& slot = places_.slots[static_cast<std::size_t>(p - 1)];
        for (const char* filled : {"/imgHeadBg", "/btnHead", "/imgFrame", "/sliderLife"})
            shown(*this, at + filled, slot.has_value());
        shown(*this, at + "/btnEmpty", !slot);
        // The marker sits on the empty place that the next chosen retainer will take.
        shown(*this, at + "/btnEmpty/imgSelect", !slot && places_.toFill == p);
        if (!slot) continue;
        // Drawn as alive because onGo places only living candidates. A retainer the player doesn't
        // hold is drawn without pictures.
        drawHead(*this, nullptr, at + "/", "btnHead",
                 menkeData->exist(slot->sid) ? menkeData->get(slot->sid) : nullptr, true);
        if (auto* bar = getCom<engine::Slider>(at + "/sliderLife")) {
            // A negative maximum is raised to 0, so the range can't run backwards.
            bar->setRange(0.0f, static_cast<float>(std::max<std::int64_t>(slot->maxLife, 0)));
            bar->setValue(static_cast<float>(slot->life));
        }
        // Rounded up, so a retainer with little life left doesn't read 0%: 1 of 1000 is 0.1 and
        // shows 1%. A maximum of 0 shows 0% and avoids the division.
        const double percent =
            slot->maxLife > 0
                ? std::ceil(static_cast<double>(slot->life) * 100.0 / static_cast<double>(slot->maxLife))
                : 0.0;
        text(*this, at + "/sliderLife/txtLife", std::to_string(static_cast<std::int64_t>(percent)) + "%");
    }
}

void UIShilianzhidi::onGo(std::int32_t sid) {
    // The sid is looked up again in the current list. pick is called only for a living match and
    // may refuse it, in which case nothing is redrawn.
    for (const provingData::Candidate& c : list_)
        if (c.sid == sid && c.alive && places_.pick(c)) {
            drawPlaces();
            rebuildList();
            // Must leave the loop at once: rebuildList has just replaced list_, so neither the
            // reference c nor the iteration is valid any more.
            return;
        }
}

void UIShilianzhidi::onPlace(int place) {
    places_.tapPlace(place);
    drawPlaces();
    // The list depends on the places, so a tap that changes a place changes the candidates too.
    rebuildList();
}

void UIShilianzhidi::onRevive(std::int32_t sid) {
    const ItemRecord* item = itemData->get(provingData::kReviveItem);
    // Both the popup's confirmation and the reply can come after the window is gone, so a weak
    // reference is passed through the two callbacks.
    auto weak = weak_from_this();
    uiPopupUse::show(provingData::kReviveItem, itemData->getCount(provingData::kReviveItem),
                     lang(13215, item ? item->name : std::string(), 1), [weak, sid] {
                         gameTools::sendMsg(cs_Proving_guest_revive(6, sid), [weak, sid](const MsgData&) {
                             auto w = std::static_pointer_cast<UIShilianzhidi>(weak.lock());
                             if (!w || !w->isOpen()) return;
                             // Full life is set locally instead of asking for the state again.
                             // rebuildList then reads it, and the row changes from the revive
                             // button to the send button.
                             for (p_proving_war& life : w->lives_)
                                 if (life.guestSid == sid) life.life = life.maxLife;
                             w->rebuildList();
                         });
                     });
}

// The choice panel stays open until the reply arrives; onFightReply is what switches to the
// battlefield.
void UIShilianzhidi::onFight() {
    const auto sids = places_.fightSids();
    auto weak = weak_from_this();
    gameTools::sendMsg(cs_Proving_fight(2, sids[0], sids[1], sids[2]), [weak](const MsgData& d) {
        if (auto w = std::static_pointer_cast<UIShilianzhidi>(weak.lock()); w && w->isOpen())
            w->onFightReply(d);
    });
}

void UIShilianzhidi::drawFighter(const std::string& path, std::int32_t sid, std::int64_t maxLife,
                                 std::int64_t life, bool start) {
    // An empty path stands for no place on the field.
    if (path.empty()) return;
    const Menke* m = menkeData->exist(sid) ? menkeData->get(sid) : nullptr;
    // The fighter is still drawn without a retainer object: name and pictures stay empty, but life
    // bar and percentage are shown.
    if (!m)
        gameTools::logError("trial fight: retainer " + std::to_string(sid) +
                            " is not the player's; drawn without portrait");
    // A fighter whose life is 0 or less at the start is tinted black from the beginning.
    drawHead(*this, nullptr, path + "/", "imgHead", m, life > 0);
    text(*this, path + "/txtName", m ? m->name : std::string());
    if (auto* bar = getCom<engine::Slider>(path + "/sliderLife")) {
        bar->setRange(0.0f, static_cast<float>(std::max<std::int64_t>(maxLife, 0)));
        bar->setValue(static_cast<float>(life));
    }
    // The starting value and the values during the fight use two different percentage helpers;
    // start selects between them.
    text(*this, path + "/sliderLife/txtLife",
         (start ? provingData::startPercent(life, maxLife) : provingData::turnPercent(life, maxLife)) + "%");
}

void UIShilianzhidi::onFightReply(const MsgData& data) {
    const auto* r = msgAs<sc_Proving_fight>(data);
    if (!r) return;
    // The result is known before the first turn is shown. It is stored here so that showOutcome
    // can use it both after the last turn and after a skip.
    win_ = r->win;
    addIntegral_ = r->addIntegral;
    shown(*this, "panelChoose", false);
    shown(*this, "panelFight", true);
    for (int i = 1; i <= 3; ++i) {
        const std::string enemy = "panelFight/enemy" + std::to_string(i);
        const p_proving_war* e = static_cast<std::size_t>(i) <= r->monsterList.size()
                                     ? &r->monsterList[static_cast<std::size_t>(i - 1)]
                                     : nullptr;
        // A short monster list or a sid of 0 or less leaves the enemy place hidden.
        const bool show = e && e->guestSid > 0;
        shown(*this, enemy, show);
        // 0 marks an empty place, and fieldPathOf never matches 0, so no turn can point to a
        // hidden fighter.
        enemySids_[static_cast<std::size_t>(i - 1)] = show ? e->guestSid : 0;
        if (show) drawFighter(enemy, e->guestSid, e->maxLife, e->life, true);
        const std::string own = "panelFight/own" + std::to_string(i);
        // The player's side is taken from places_, not from the reply, so the retainers stand
        // where the player put them.
        const auto& slot = places_.slots[static_cast<std::size_t>(i - 1)];
        shown(*this, own, slot.has_value());
        ownSids_[static_cast<std::size_t>(i - 1)] = slot ? slot->sid : 0;
        if (slot) drawFighter(own, slot->sid, slot->maxLife, slot->life, true);
    }
    const std::vector<provingData::Turn> turns = provingData::parseFightWarString(r->fightWarString);
    queue_.assign(turns.begin(), turns.end());
    // Both flags have to be set before nextTurn: it won't start without playing_, and showOutcome
    // would return at once if outcomeShown_ were still set from the last fight.
    playing_ = true;
    outcomeShown_ = false;
    nextTurn();
}

std::string UIShilianzhidi::fieldPathOf(std::int32_t sid, bool own) const {
    // The side is needed because the same sid may stand on both. With ownSids_ of 0, 7 and 9, sid
    // 9 on the player's side gives panelFight/own3. No match gives an empty string.
    const auto& sids = own ? ownSids_ : enemySids_;
    for (std::size_t i = 0; i < sids.size(); ++i)
        if (sids[i] == sid && sid != 0)
            return std::string("panelFight/") + (own ? "own" : "enemy") + std::to_string(i + 1);
    return {};
}

// Starts one turn and returns; the end of the attacker's way back calls it again. The loop goes
// round only to drop turns whose fighters have no place on the field. The turn being played stays
// at the front of the queue until onArrive removes it.
void UIShilianzhidi::nextTurn() {
    while (playing_ && !queue_.empty()) {
        const provingData::Turn turn = queue_.front();
        const std::string attacker = fieldPathOf(turn.attacker, turn.playerAttacks);
        const std::string defender = fieldPathOf(turn.defender, !turn.playerAttacks);
        engine::GameObject* a = attacker.empty() ? nullptr : getObj(attacker);
        engine::GameObject* d = defender.empty() ? nullptr : getObj(defender);
        if (!a || !d) {
            gameTools::logError("trial fight: a turn of " + std::to_string(turn.attacker) + " on " +
                                std::to_string(turn.defender) + " names no place on the field; skipped");
            queue_.pop_front();
            continue;
        }
        turnRunning_ = true;
        // The starting position is remembered before the first tween, because the way back needs
        // it.
        const engine::Vec3 home = a->position();
        const engine::Vec3 target = d->position();
        // Attackers stop short of the target in y: the player's fighter on the lower side, an
        // enemy on the upper side.
        const float offset = turn.playerAttacks ? -kStopShort : kStopShort;
        auto weak = weak_from_this();
        // The callbacks capture node paths and a weak window instead of object pointers, and look
        // the attacker up again when it arrives.
        engine::tweens->move(*a, {target.x, target.y + offset, target.z}, kMoveTime, engine::Ease::Linear,
                             [weak, turn, attacker, defender, home] {
                                 auto w = std::static_pointer_cast<UIShilianzhidi>(weak.lock());
                                 if (!w || !w->isOpen()) return;
                                 if (engine::GameObject* node = w->getObj(attacker))
                                     engine::tweens->move(
                                         *node, home, kBackTime, engine::Ease::Linear, [weak] {
                                             auto w2 = std::static_pointer_cast<UIShilianzhidi>(weak.lock());
                                             if (!w2 || !w2->isOpen()) return;
                                             w2->turnRunning_ = false;
                                             w2->nextTurn();
                                         });
                                 // The hit is shown when the attacker arrives, while it is already
                                 // on its way back. The next turn waits for the way back to end.
                                 w->onArrive(turn, attacker, defender);
                             });
        return;
    }
    // Reached when the turns are used up or playback was stopped. While an attacker is still
    // moving, its last callback brings the flow here again.
    if (!turnRunning_) showOutcome();
}

void UIShilianzhidi::onArrive(const provingData::Turn& turn, const std::string& /*attacker*/,
                              const std::string& defender) {
    // The turn was passed in by value from the tween's capture, so removing it from the queue
    // doesn't affect the rest of this method.
    if (!queue_.empty()) queue_.pop_front();
    engine::GameObject* d = getObj(defender);
    if (engine::GameObject* floatText = getObj("panelFight/txtFloat")) {
        floatText->setActive(true);
        // The number floats 120 units above the defender; without a defender node it is placed
        // relative to the origin. A hurt of 350 reads -350 in red.
        const engine::Vec3 at = d ? d->position() : engine::Vec3{};
        floatText->setPosition({at.x, at.y + 120.0f, at.z});
        text(*this, "panelFight/txtFloat",
             stringFormat("<color=red>%s</color>", "-" + std::to_string(turn.hurt)));
    }
    audioMgr->playSound("fight_effect04");
    if (d) loadEffect(d, "yamen_atk_01_fx", 0.5);
    float max = 0.0f;
    if (auto* bar = getCom<engine::Slider>(defender + "/sliderLife")) {
        bar->setValue(static_cast<float>(turn.lifeAfter));
        // The percentage needs the maximum life, which is read back from the bar where drawFighter
        // set it. Without a bar it is 0.
        max = bar->maxValue();
    }
    text(*this, defender + "/sliderLife/txtLife",
         provingData::turnPercent(turn.lifeAfter, static_cast<std::int64_t>(max)) + "%");
    if (auto* head = getCom<engine::Image>(defender + "/imgHead"))
        head->color = turn.lifeAfter > 0 ? engine::Color::white() : engine::Color::black();
}

void UIShilianzhidi::onSkip() {
    if (!playing_) return;
    // The running tween isn't cancelled. Its callbacks still finish, nextTurn then finds playing_
    // off, and showOutcome returns because the outcome is already shown.
    playing_ = false;
    showOutcome();
}

void UIShilianzhidi::showOutcome() {
    // Both a skip and the end of the replay lead here. Without this guard the second call would
    // raise current_ twice for one win.
    if (outcomeShown_) return;
    outcomeShown_ = true;
    playing_ = false;
    if (win_) {
        shown(*this, "panelWin", true);
        text(*this, "panelWin/txtPoints", stringFormat("获得积分：%s", addIntegral_));
        // The tower advances locally, without waiting for the server: after a win at stage 4,
        // current_ is 5, so stage 5 is unlocked and marked.
        ++current_;
        layTower();
    } else {
        shown(*this, "panelLose", true);
    }
    auto weak = weak_from_this();
    // The fight has changed the retainers' lives, so they are fetched again for the next choice.
    // Only the lives are taken from this reply; the stage stays as counted here.
    gameTools::sendMsg(cs_Proving_GetInfo(1), [weak](const MsgData& d) {
        const auto* r = msgAs<sc_Proving_GetInfo>(d);
        auto w = std::static_pointer_cast<UIShilianzhidi>(weak.lock());
        if (r && w && w->isOpen()) w->lives_ = r->guestList;
    });
}

void UIShilianzhidi::onShop() {
    auto weak = weak_from_this();
    gameTools::sendMsg(cs_Proving_getShop(3), [weak](const MsgData& d) {
        if (auto w = std::static_pointer_cast<UIShilianzhidi>(weak.lock()); w && w->isOpen()) w->showShop(d);
    });
}

// Draws the shop from a reply. Opening and refreshing both come through here, so points, goods and
// rows are replaced together.
void UIShilianzhidi::showShop(const MsgData& data) {
    const auto* r = msgAs<sc_Proving_getShop>(data);
    // A reply of another type leaves the shop as it was.
    if (!r) return;
    shown(*this, "panelShop", true);
    points_ = r->activityIntegral;
    text(*this, "panelShop/txtPoints", std::to_string(points_));
    goods_ = provingGoods(r->shopList);
    fubenWidgets::clearRows(*this, kShopList);
    boxes_.clear();
    for (std::size_t i = 0; i < goods_.size(); ++i) {
        const ProvingGoods& g = goods_[i];
        engine::GameObject* row = fubenWidgets::addRow(*this, kShopList, i);
        if (!row) continue;
        // Goods without an item row still get a line with price and remaining count, but no name
        // and no box.
        const config::Row* item = dataConfigMgr::getItemConfig(g.itemSid);
        text(*this, "txtName", item ? lang(item->getInt("nameid")) : std::string(), row);
        text(*this, "txtPrice", stringFormat("%s积分", g.price), row);
        text(*this, "txtLeft", std::to_string(g.left), row);
        if (item) boxes_.push_back(loadItemBox(getObj("nodeItem", row), g.itemSid, g.quantity));
        // The button keeps the index into goods_, which matches the row number because both are
        // rebuilt in this method.
        addClick(getObj("btnExchange", row), [this, i](engine::GameObject&) { onExchange(i); });
    }
}

void UIShilianzhidi::onExchange(std::size_t index) {
    if (index >= goods_.size()) return;
    // A copy of the entry, so the checks and the request work on the same values.
    const ProvingGoods g = goods_[index];
    // Points are tested before the remaining count, so with 30 points, a price of 50 and nothing
    // left, the message is about the points.
    if (points_ < g.price) {
        uiPopupWarning::show("积分不足");
        return;
    }
    if (g.left <= 0) {
        uiPopupWarning::show("兑换次数不足");
        return;
    }
    auto weak = weak_from_this();
    gameTools::sendMsg(cs_Proving_shopBuy(4, g.itemSid, 1), [weak, index](const MsgData&) {
        auto w = std::static_pointer_cast<UIShilianzhidi>(weak.lock());
        // The goods may have been replaced by a shorter list before the reply arrives, so the
        // index is checked again.
        if (!w || !w->isOpen() || index >= w->goods_.size()) return;
        ProvingGoods& bought = w->goods_[index];
        // Count and points are adjusted locally and only the two texts are rewritten, which saves
        // rebuilding the list.
        --bought.left;
        w->points_ -= bought.price;
        text(*w, "panelShop/txtPoints", std::to_string(w->points_));
        // The row is found by its name: index 2 is panelShop/list/content/item2. This has to agree
        // with the names addRow gives its rows.
        text(*w, kShopList + std::string("/content/item") + std::to_string(index) + "/txtLeft",
             std::to_string(bought.left));
    });
}

// The popup names the cost first, and the request goes out only from its callback. The reply has
// the shape of a shop reply, so showShop also updates the points.
void UIShilianzhidi::onRefresh() {
    auto weak = weak_from_this();
    uiPopupTwoButtons::show(
        lang(40028, provingData::refreshCost()), [weak](const std::any&, const std::any&) {
            gameTools::sendMsg(cs_Proving_shop_refresh(5), [weak](const MsgData& d) {
                if (auto w = std::static_pointer_cast<UIShilianzhidi>(weak.lock()); w && w->isOpen())
                    w->showShop(d);
            });
        });
}

// ---- the main city's entry -------------------------------------------------------------------------

namespace {
void installTrialEntry() {
    // The state is requested before the window opens, and the reply becomes the argument that
    // start reads. If the reply isn't of the expected type, the window doesn't open.
    mainCityHooks->openShilianzhidi = [] {
        gameTools::sendMsg(cs_Proving_GetInfo(1), [](const MsgData& d) {
            if (const auto* r = msgAs<sc_Proving_GetInfo>(d))
                uiMgr->openUI("UIShilianzhidi", true, makeArgs(*r));
        });
    };
}
}  // namespace

// Runs the installation when the framework loads, so the main city can open the window through its
// hook without including it.
GAME_ON_FRAMEWORK_LOAD(installTrialEntry)

}  // namespace game
