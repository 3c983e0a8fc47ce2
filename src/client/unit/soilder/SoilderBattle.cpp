/*
 * Plays out a battle whose result is already known. spawnSoilders places the figures and sets both
 * strengths, fightStart takes the result and the losses and sets the figures running, and update
 * must then be called each frame until it returns true. Each side has a target number, lowered by
 * onEnemyDeath, and a displayed number that drains towards it. Once the figures have settled or
 * time runs out, the targets jump to the final values, so the battle ends even if some deaths are
 * not reported.
 */
#include "client/unit/soilder/SoilderBattle.h"

#include "client/common/gameDef.h"
#include "client/common/gameTools.h"

#include <algorithm>

namespace game {

namespace {

constexpr float kFigureScale = 0.7f;
constexpr engine::Vec3 kEnemyOffset{-6.0f, 460.0f, 0.0f};
constexpr engine::Vec3 kSelfOffset{-6.0f, -220.0f, 0.0f};

engine::Vec3 plus(engine::Vec3 a, engine::Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

struct SizeStep {
    int size;
    std::int64_t per;
    std::int64_t atLeast;
};
// Largest size first. A size is used only while far more than one figure's worth remains, which
// leaves a remainder for smaller figures: 570000000 gives one figure of size 4, and the 470000000
// left falls to size 3.
constexpr SizeStep kSizes[] = {
    {4, 100000000, 570000000},
    {3, 10000000, 57000000},
    {2, 1000000, 5700000},
    {1, 100000, 100000},
};

}  // namespace

// 350000 soldiers give three figures of size 1, with 50000 left over. 250000 give only two, so the
// list is replaced by three of size 1. No soldiers at all give an empty list, not the minimum of
// three.
std::vector<int> SoilderBattle::getSoilderList(std::int64_t soldiers) {
    std::vector<int> out;
    if (soldiers <= 0) return out;
    std::int64_t left = soldiers;
    for (const SizeStep& s : kSizes) {
        while (static_cast<int>(out.size()) < kMaxFigures && left >= s.atLeast) {
            left -= s.per;
            out.push_back(s.size);
        }
    }
    if (out.size() < 3) out.assign(3, 1);
    return out;
}

int SoilderBattle::enemyFigureCount(std::int64_t strength) {
    // At least 3 figures stand even for strength 0. The clamp requires kMaxFigures to be no
    // smaller than 3.
    return static_cast<int>(std::clamp<std::int64_t>(strength / kEnemyPerFigure, 3, kMaxFigures));
}

std::string_view SoilderBattle::getSelfSoilderResName(int size) {
    switch (size) {
        case 2:
            return "jinwei_back";
        case 3:
        case 4:
            return "jingbing_back";
        default:
            return "soilder1_back";
    }
}

// The centre is read once and serves as the place for any figure whose slot is not found. Without
// a battlefield the object is still usable, but spawnSoilders then places nothing.
SoilderBattle::SoilderBattle(SoilderBattleHost& host, engine::GameObject* windowRoot) : host_(host) {
    if (windowRoot) root_ = windowRoot->ref();
    if (engine::GameObject* root = soldierRoot()) {
        if (engine::GameObject* centre = root->find("center"))
            centre_ = centre->position();
        else
            gameTools::logError("soldier battle: the battlefield has no centre");
    } else {
        gameTools::logError("soldier battle: the window has no battlefield");
    }
}

SoilderBattle::~SoilderBattle() {
    clearAllSoilder();
}

// Looked up on each call and null when the window's object is gone, so callers must test it.
engine::GameObject* SoilderBattle::soldierRoot() const {
    engine::GameObject* root = root_.get();
    return root ? root->find("fightPanel") : nullptr;
}

engine::Vec3 SoilderBattle::slotPosition(std::string_view side, int index) const {
    engine::GameObject* root = soldierRoot();
    engine::GameObject* group = root ? root->find(side) : nullptr;
    engine::GameObject* slot = group ? group->find("pos" + std::to_string(index)) : nullptr;
    if (!slot) return centre_;
    // The slot's position is added to its group's, giving a place in the battlefield's own
    // coordinates, where the figures are parented.
    return plus(group->position(), slot->position());
}

SoilderUnit& SoilderBattle::makeFigure(std::string_view model, std::string name, bool enemy, engine::Vec3 at,
                                       int index) {
    engine::GameObject* root = soldierRoot();
    std::shared_ptr<engine::GameObject> object;
    if (root) object = host_.instSoilderModel(model, *root);
    // A missing model still gives a figure, so the battle plays out and ends.
    if (!object) object = engine::GameObject::create(name, root);
    object->setName(std::move(name));
    object->setScale({kFigureScale, kFigureScale, kFigureScale});
    auto unit = std::make_unique<SoilderUnit>(*object, enemy, at, *this, index, centre_);
    unit->init();
    auto& list = enemy ? enemySoilderList : ownSoilderList;
    list.push_back(std::move(unit));
    return *list.back();
}

// Must come before fightStart, which subtracts the losses from the strengths set here. Slots are
// numbered from 1. Without a battlefield it returns early, leaving no figures and the earlier
// strengths unchanged.
void SoilderBattle::spawnSoilders(std::int64_t enemyStrength, std::string_view enemyModel,
                                  std::int64_t soldiers) {
    clearAllSoilder();
    isFighting_ = false;
    if (!soldierRoot()) return;
    enemyTotalCount = enemyFigureCount(enemyStrength);
    for (int i = 1; i <= enemyTotalCount; ++i)
        makeFigure(enemyModel, "enemy" + std::to_string(i), true,
                   plus(slotPosition("enemyRoot", i), kEnemyOffset), i);
    const std::vector<int> sizes = getSoilderList(soldiers);
    int k = 0;
    for (int size : sizes) {
        ++k;
        makeFigure(getSelfSoilderResName(size), "soilder" + std::to_string(k), false,
                   plus(slotPosition("selfRoot", k), kSelfOffset), k);
    }
    soldierTotalCount = static_cast<int>(sizes.size());
    curEnemyBlood = enemyStrength;
    curEnemyBloodCache = static_cast<double>(enemyStrength);
    curSelfBlood = soldiers;
    curSelfBloodCache = static_cast<double>(soldiers);
}

void SoilderBattle::clearAllSoilder() {
    // Every figure gets onDestroy before either list is emptied. The destructor comes through here
    // as well.
    for (auto& u : ownSoilderList) u->onDestroy();
    for (auto& u : enemySoilderList) u->onDestroy();
    ownSoilderList.clear();
    enemySoilderList.clear();
}

void SoilderBattle::fightStart(int win, std::int64_t enemyLoss, std::int64_t selfLoss) {
    isWin = win == 1 ? 1 : 0;
    isBreakFight = false;
    enemyLoss_ = std::max<std::int64_t>(enemyLoss, 0);
    selfLoss_ = std::max<std::int64_t>(selfLoss, 0);
    // A loss larger than the strength ends at 0: 1000 with a loss of 1200 has a final value of 0,
    // not -200.
    enemyFinal_ = std::max<std::int64_t>(curEnemyBlood - enemyLoss_, 0);
    selfFinal_ = std::max<std::int64_t>(curSelfBlood - selfLoss_, 0);
    deaths_ = 0;
    elapsed_ = 0.0;
    snapped_ = false;
    for (auto& u : ownSoilderList) u->changeState(ESoilderStateType::Run);
    for (auto& u : enemySoilderList) u->changeState(ESoilderStateType::Run);
    isFighting_ = true;
}

void SoilderBattle::playFightEffectAudio() {
    host_.playFightEffectAudio();
}

void SoilderBattle::onEnemyDeath() {
    // Only the losing side's figures set the pace, yet each death lowers both sides' targets. With
    // a loss of 100 and three figures the first two deaths take 33 each, and the last sets the
    // final value, so the division leaves no remainder. Calls beyond the count are ignored.
    const int count = static_cast<int>(isWin == 1 ? enemySoilderList.size() : ownSoilderList.size());
    if (count <= 0 || deaths_ >= count) return;
    ++deaths_;
    if (deaths_ == count) {
        curEnemyBlood = enemyFinal_;
        curSelfBlood = selfFinal_;
        return;
    }
    curEnemyBlood = std::max(curEnemyBlood - enemyLoss_ / count, enemyFinal_);
    curSelfBlood = std::max(curSelfBlood - selfLoss_ / count, selfFinal_);
}

// Running figures keep the battle unsettled, and so do striking ones apart from the case below.
// Two empty lists count as settled.
bool SoilderBattle::settled() const {
    for (const auto* list : {&ownSoilderList, &enemySoilderList})
        for (const auto& u : *list) {
            const std::string_view s = u->stateName();
            if (s == ESoilderStateType::Run) return false;
            if (s == ESoilderStateType::Attack) {
                // Only an own striker of a lost battle that has not been hit waits for nothing.
                if (u->isEnemy || isWin == 1 || u->healthyState != 1) return false;
            }
        }
    return true;
}

// Moves the displayed number down to the target without passing it. The result tells whether it
// moved, so the host is called only on a change.
bool SoilderBattle::drain(double& shown, std::int64_t target, double step) {
    const double to = static_cast<double>(target);
    if (shown <= to) return false;
    shown = std::max(shown - step, to);
    return true;
}

bool SoilderBattle::update(double delta) {
    if (!isFighting_) return false;
    elapsed_ += delta;
    // The time limit covers a figure that never leaves its run or strike. snapped_ makes this
    // happen once per battle.
    if (!snapped_ && (settled() || elapsed_ >= kMaxBattleSeconds)) {
        snapped_ = true;
        curEnemyBlood = enemyFinal_;
        curSelfBlood = selfFinal_;
    }
    // The step is twice the loss per second, so the whole enemy loss drains in half a second and
    // the own loss, at three times, in a third. On arrival the integer target is shown, because a
    // double cannot hold every large 64-bit number exactly.
    if (drain(curEnemyBloodCache, curEnemyBlood, static_cast<double>(enemyLoss_) * delta * 2.0))
        host_.showEnemyStrength(curEnemyBloodCache <= static_cast<double>(curEnemyBlood)
                                    ? curEnemyBlood
                                    : static_cast<std::int64_t>(curEnemyBloodCache));
    if (drain(curSelfBloodCache, curSelfBlood, static_cast<double>(selfLoss_) * delta * 3.0))
        host_.showSelfStrength(curSelfBloodCache <= static_cast<double>(curSelfBlood)
                                   ? curSelfBlood
                                   : static_cast<std::int64_t>(curSelfBloodCache));
    // An empty losing side ends the battle at once. A loser with strength left never reaches 0, so
    // that battle ends when both displays stand at their final values after the jump.
    const bool losingEmpty = isWin == 1 ? curEnemyBloodCache <= 0.0 : curSelfBloodCache <= 0.0;
    const bool atFinal = snapped_ && curEnemyBloodCache <= static_cast<double>(enemyFinal_) &&
                         curSelfBloodCache <= static_cast<double>(selfFinal_);
    if (!losingEmpty && !atFinal) return false;
    // The end shows the server's numbers, whichever display got there first.
    curEnemyBlood = enemyFinal_;
    curSelfBlood = selfFinal_;
    curEnemyBloodCache = static_cast<double>(enemyFinal_);
    curSelfBloodCache = static_cast<double>(selfFinal_);
    host_.showEnemyStrength(enemyFinal_);
    host_.showSelfStrength(selfFinal_);
    // Cleared before the host is told, so a battle the host starts from inside fightEnd is not
    // switched off again.
    isFighting_ = false;
    host_.fightEnd();
    return true;
}

}  // namespace game
