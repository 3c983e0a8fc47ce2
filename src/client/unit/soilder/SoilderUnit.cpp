/*
 * Drives one figure through the states Idle, Run, Attack and Death, with the outcome fixed
 * beforehand by the leader's isWin. The per-frame hook set in init calls onUpdate, which runs the
 * state machine; the states act on the SoilderUnit and switch by changeState. Figures affect each
 * other through healthyState: an attacker sets its target's to 0, which drops the target from
 * later searches and is read as a hit by the target's own Attack state. init must run first, as
 * the constructor builds no state machine.
 */
#include "client/unit/soilder/SoilderUnit.h"

#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/gameData/gameDataManager.h"
#include "platform/engine/Tween.h"
#include "platform/host/CGameUtil.h"

#include <cmath>
#include <random>

namespace game {

namespace {

double frameDelta() {
    return engine::frameClock->deltaTime();
}

SoilderUnit& ownerOf(Fsm& fsm) {
    return *static_cast<SoilderUnit*>(fsm.owner);
}

class SoilderIdleState final : public FsmState {
public:
    SoilderIdleState() : FsmState(std::string(ESoilderStateType::Idle)) {}
    void enter(Fsm& fsm) override { ownerOf(fsm).play("idle"); }
};

class SoilderRunState final : public FsmState {
public:
    SoilderRunState() : FsmState(std::string(ESoilderStateType::Run)) {}
    void enter(Fsm& fsm) override {
        // The state object is kept between entries, so without this reset a second run would skip
        // the centre phase.
        timer = 0.0;
        SoilderUnit& u = ownerOf(fsm);
        u.play("run");
        u.seekTargetSoilder();
    }
    void update(Fsm& fsm) override {
        SoilderUnit& u = ownerOf(fsm);
        const double delta = frameDelta();
        timer += delta;
        if (u.leaderMgr->isBreakFight) {
            u.changeState(ESoilderStateType::Idle);
            return;
        }
        const float step = u.moveSpeed * static_cast<float>(delta);
        if (timer < SoilderUnit::kCentreRun) {
            u.moveTowards(u.fightCenterPos, step);
            return;
        }
        // With nobody healthy left to chase, an enemy dies if the player won; in every other case
        // the figure goes idle, so an own figure of a lost battle makes no death report here.
        if (!u.target) {
            const bool dies = u.isEnemy && u.leaderMgr->isWin == 1;
            u.changeState(dies ? ESoilderStateType::Death : ESoilderStateType::Idle);
            return;
        }
        // A target that another figure has hit meanwhile falls through to the new search below,
        // and this frame passes without a move.
        if (u.target->healthyState == 1) {
            if (soilderDistance(u.position(), u.target->position()) < SoilderUnit::kStrikeRange) {
                u.changeState(ESoilderStateType::Attack);
                return;
            }
            u.moveTowards(u.target->position(), step);
            return;
        }
        u.seekTargetSoilder();
    }
    // The figure strikes whoever is nearest and healthy as it stops running.
    void exit(Fsm& fsm) override { ownerOf(fsm).seekTargetSoilder(); }

private:
    double timer = 0.0;
};

class SoilderAttackState final : public FsmState {
public:
    SoilderAttackState() : FsmState(std::string(ESoilderStateType::Attack)) {}
    void enter(Fsm& fsm) override {
        SoilderUnit& u = ownerOf(fsm);
        u.leaderMgr->playFightEffectAudio();
        u.play("atk");
        // Marked as the strike begins, not when it ends, so that no later search picks the same
        // figure again.
        if (u.target) u.target->healthyState = 0;
        timer = 0.0;
    }
    void update(Fsm& fsm) override {
        SoilderUnit& u = ownerOf(fsm);
        if (u.leaderMgr->isBreakFight) {
            u.changeState(ESoilderStateType::Idle);
            return;
        }
        timer += frameDelta();
        const bool won = u.leaderMgr->isWin == 1;
        const bool hit = u.healthyState == 0;
        // Winners go idle: own figures after 0.5 s, enemies on their first update. A losing own
        // figure waits for a hit however long it takes, while a losing enemy also dies unhit after
        // 1.0 s.
        if (!u.isEnemy && won) {
            if (timer > 0.5) u.changeState(ESoilderStateType::Idle);
        } else if (u.isEnemy && !won) {
            u.changeState(ESoilderStateType::Idle);
        } else if (!u.isEnemy) {
            if (timer > 0.5 && hit) u.changeState(ESoilderStateType::Death);
        } else if ((timer > 0.5 && hit) || timer > 1.0) {
            u.changeState(ESoilderStateType::Death);
        }
    }

private:
    double timer = 0.0;
};

class SoilderDeathState final : public FsmState {
public:
    SoilderDeathState() : FsmState(std::string(ESoilderStateType::Death)) {}
    void enter(Fsm& fsm) override {
        SoilderUnit& u = ownerOf(fsm);
        u.play("die");
        const bool won = u.leaderMgr->isWin == 1;
        // True for an enemy when the player won and for an own figure when the player did not, so
        // just the losing side reports.
        if (u.isEnemy == won) u.leaderMgr->onEnemyDeath();
        timer = 0.0;
        fading = false;
    }
    void update(Fsm& fsm) override {
        timer += frameDelta();
        if (fading) return;
        fading = true;
        SoilderUnit& u = ownerOf(fsm);
        u.healthyState = -1;
        if (engine::GameObject* o = u.unitObj.get()) engine::tweens->fade(*o, 0.0f, 1.0);
    }

private:
    double timer = 0.0;
    bool fading = false;
};

}  // namespace

float soilderDistance(engine::Vec3 a, engine::Vec3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

SoilderUnit::SoilderUnit(engine::GameObject& object, bool isEnemy, engine::Vec3 spawnPos,
                         SoilderLeader& leader, int index, engine::Vec3 fightCenterPos)
    : unitObj(object.ref()),
      isEnemy(isEnemy),
      spawnPos(spawnPos),
      leaderMgr(&leader),
      fightCenterPos(fightCenterPos) {
    std::uniform_int_distribution<int> pick(40, 60);
    // The integer division groups the slots by eight: index 20 gives 19 / 8 + 1 = 3, which adds 3
    // / 6 * 85 = 42.5, so the speed lies in 82.5..102.5 before the platform factor.
    moveSpeed = static_cast<float>(pick(gameDataManager->random)) +
                static_cast<float>((index - 1) / 8 + 1) / 6.0f * 85.0f;
    if (host::gameUtil->GetPlatform() != 1) moveSpeed *= 3.0f;
}

SoilderUnit::~SoilderUnit() {
    // The hook captures this, so it must not outlive the figure.
    gameTools::removeUpdate(hook_);
}

void SoilderUnit::init() {
    engine::GameObject* o = unitObj.get();
    if (o) {
        o->setPosition(spawnPos);
        animator = o->getComponent<engine::Animator>();
    }
    fsm = std::make_unique<Fsm>(this);
    fsm->registerState(std::make_unique<SoilderIdleState>());
    fsm->registerState(std::make_unique<SoilderRunState>());
    fsm->registerState(std::make_unique<SoilderAttackState>());
    fsm->registerState(std::make_unique<SoilderDeathState>());
    fsm->changeState(ESoilderStateType::Idle);
    hook_ = gameTools::addUpdate([this] { onUpdate(); });
}

void SoilderUnit::changeState(std::string_view name) {
    if (fsm) fsm->changeState(name);
}

void SoilderUnit::seekTargetSoilder() {
    target = nullptr;
    if (!leaderMgr) return;
    const auto& others = isEnemy ? leaderMgr->ownSoilderList : leaderMgr->enemySoilderList;
    float best = 99999.0f;
    const engine::Vec3 here = position();
    for (const auto& other : others) {
        if (!other || other->healthyState != 1) continue;
        const float d = soilderDistance(here, other->position());
        if (d < best) {
            best = d;
            target = other.get();
        }
    }
}

void SoilderUnit::onUpdate() {
    if (fsm) fsm->update();
}

// With no state machine left, later onUpdate and changeState calls do nothing, and healthyState 0
// hides the figure from searches. The states are freed here, so this must not be called from
// inside one, for instance from onEnemyDeath.
void SoilderUnit::onDestroy() {
    if (engine::GameObject* o = unitObj.get()) engine::destroy(*o);
    unitObj.reset();
    isEnemy = false;
    spawnPos = {};
    leaderMgr = nullptr;
    target = nullptr;
    healthyState = 0;
    animator = nullptr;
    gameTools::removeUpdate(hook_);
    hook_ = {};
    fsm.reset();
}

engine::Vec3 SoilderUnit::position() const {
    const engine::GameObject* o = unitObj.get();
    return o ? o->position() : spawnPos;
}

void SoilderUnit::moveTowards(engine::Vec3 to, float maxStep) {
    engine::GameObject* o = unitObj.get();
    if (!o) return;
    const engine::Vec3 from = o->position();
    const float d = soilderDistance(from, to);
    // Landing on the goal prevents overshoot and keeps a zero distance out of the division. From
    // (0,0,0) to (30,40,0) with maxStep 10, d is 50 and k is 0.2, so the figure moves to (6,8,0).
    if (d <= maxStep || d <= 0.0f) {
        o->setPosition(to);
        return;
    }
    const float k = maxStep / d;
    o->setPosition(
        {from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k, from.z + (to.z - from.z) * k});
}

void SoilderUnit::play(const char* clip) {
    if (animator) animator->play(clip);
}

}  // namespace game
