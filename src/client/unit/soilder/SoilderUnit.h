#pragma once
// One soldier figure of the soldier battle and what it needs of the battle that runs it. A
// figure runs at the battlefield's centre for 0.75 s, then at the nearest healthy figure of the
// other side, strikes it from closer than 40 units and, by the outcome the server already gave,
// goes idle or dies. Positions are relative to the soldier root, whose children all figures are.

#include "client/unit/Fsm.h"
#include "platform/engine/Components.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

#include <memory>
#include <vector>

namespace game {

class SoilderUnit;

// The battle a figure belongs to (its `leaderMgr`).
class SoilderLeader {
public:
    virtual ~SoilderLeader() = default;
    // Called each time a figure starts striking.
    virtual void playFightEffectAudio() = 0;
    // Called once for every figure of the losing side that dies.
    virtual void onEnemyDeath() = 0;

    std::vector<std::unique_ptr<SoilderUnit>> ownSoilderList;
    std::vector<std::unique_ptr<SoilderUnit>> enemySoilderList;
    int isWin = 0;  // 1 the player won, 0 lost; fixed before the figures run
    bool isBreakFight = false;
};

class SoilderUnit {
public:
    static constexpr float kStrikeRange = 40.0f;
    static constexpr double kCentreRun = 0.75;

    // Speed: 40..60 at random plus 85/6 for each block of eight slots up to the index's, times 3
    // on any platform but 1.
    SoilderUnit(engine::GameObject& object, bool isEnemy, engine::Vec3 spawnPos, SoilderLeader& leader,
                int index, engine::Vec3 fightCenterPos);
    ~SoilderUnit();
    SoilderUnit(const SoilderUnit&) = delete;
    SoilderUnit& operator=(const SoilderUnit&) = delete;

    // Places the object, builds the four states, goes idle and starts its per-frame hook.
    void init();
    void changeState(std::string_view name);
    // The nearest figure of the other side whose healthy state is 1 (the earlier on a tie), or none.
    void seekTargetSoilder();
    void onUpdate();
    // Destroys the object and stops the hook; the figure is inert afterwards.
    void onDestroy();

    std::string_view stateName() const { return fsm ? fsm->currentName() : ""; }
    engine::Vec3 position() const;
    void moveTowards(engine::Vec3 to, float maxStep);
    void play(const char* clip);

    engine::GameObjectRef unitObj;
    bool isEnemy = false;
    engine::Vec3 spawnPos{};
    SoilderLeader* leaderMgr = nullptr;
    SoilderUnit* target = nullptr;
    int healthyState = 1;  // 1 healthy, 0 hit, -1 dead
    float moveSpeed = 0.0f;
    engine::Vec3 fightCenterPos{};
    engine::Animator* animator = nullptr;
    std::unique_ptr<Fsm> fsm;

private:
    engine::UpdateHandle hook_{};
};

// Distance between two points.
float soilderDistance(engine::Vec3 a, engine::Vec3 b);

}  // namespace game
