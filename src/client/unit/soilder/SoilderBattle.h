#pragma once
// The soldier battle a fight window stages after the server has decided the fight: the armies
// on the battlefield's 48 + 48 slots, the two strength displays that drain towards the result,
// and the end of the battle. The window offers the soldier models and shows the displays
// (SoilderBattleHost); the battle calls the host's fightEnd once.
//
// When the battle ends: as the rule goes, when the losing side's display has reached 0. Since a
// lost battle can leave own figures unstruck (each enemy figure strikes once) and a loss can be
// below the soldiers, the battle also ends once every figure has settled (idle, dead, or an own
// figure striking that nothing can strike any more): the displays then head for their final
// values (strength before the fight minus the loss) and the battle ends when both are there.
// Whichever way it ends, both displays then show their final values.
// The last death report, and the settling, put the targets on the final values exactly, so a
// loss that does not divide by the figures still ends on it. After kMaxBattleSeconds of running
// the battle counts as settled, whatever the figures do.

#include "client/unit/soilder/SoilderUnit.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class SoilderBattleHost {
public:
    virtual ~SoilderBattleHost() = default;
    // An instance of the soldier model (bundle "anim_" + model) under parent, or nullptr when
    // the model is missing (the battle then uses a bare figure).
    virtual std::shared_ptr<engine::GameObject> instSoilderModel(std::string_view model,
                                                                 engine::GameObject& parent) = 0;
    // Called when a figure starts striking.
    virtual void playFightEffectAudio() = 0;
    // The displays' values to show, each frame one of them moves.
    virtual void showEnemyStrength(std::int64_t value) = 0;
    virtual void showSelfStrength(std::int64_t value) = 0;
    // Once, when the battle has ended.
    virtual void fightEnd() = 0;
};

class SoilderBattle final : public SoilderLeader {
public:
    static constexpr int kMaxFigures = 48;
    static constexpr double kMaxBattleSeconds = 30.0;
    static constexpr std::int64_t kEnemyPerFigure = 100000;

    // The own army's figure sizes (4 largest .. 1), greedily: a size is used while at least 5.7
    // of its figures' worth remains, at most 48 figures; fewer than 3 give three of size 1.
    // No soldiers give none.
    static std::vector<int> getSoilderList(std::int64_t soldiers);
    // The enemy figures: strength / 100,000, from 3 to 48.
    static int enemyFigureCount(std::int64_t strength);
    // The model of an own figure of that size.
    static std::string_view getSelfSoilderResName(int size);

    // windowRoot holds "fightPanel" with its slots and "centre".
    SoilderBattle(SoilderBattleHost& host, engine::GameObject* windowRoot);
    ~SoilderBattle() override;

    // Builds both armies anew: the enemy's of strength E of model M, the player's of S soldiers;
    // both displays and targets take E and S.
    void spawnSoilders(std::int64_t enemyStrength, std::string_view enemyModel, std::int64_t soldiers);
    void clearAllSoilder();
    // The outcome and both sides' losses, then every figure runs.
    void fightStart(int win, std::int64_t enemyLoss, std::int64_t selfLoss);
    // Per frame while fighting: drains the displays and ends the battle; true in the frame it ends.
    bool update(double delta);

    void playFightEffectAudio() override;
    void onEnemyDeath() override;

    bool isFighting() const { return isFighting_; }
    int enemyTotalCount = 0;
    int soldierTotalCount = 0;
    // The running targets and the shown values of the two displays.
    std::int64_t curEnemyBlood = 0;
    std::int64_t curSelfBlood = 0;
    double curEnemyBloodCache = 0.0;
    double curSelfBloodCache = 0.0;
    std::int64_t enemyFinal() const { return enemyFinal_; }
    std::int64_t selfFinal() const { return selfFinal_; }
    bool settled() const;

private:
    engine::GameObject* soldierRoot() const;
    engine::Vec3 slotPosition(std::string_view side, int index) const;
    SoilderUnit& makeFigure(std::string_view model, std::string name, bool enemy, engine::Vec3 at, int index);
    // Moves one display towards its target, never past it; true when it moved.
    static bool drain(double& shown, std::int64_t target, double step);

    SoilderBattleHost& host_;
    engine::GameObjectRef root_;
    engine::Vec3 centre_{};
    bool isFighting_ = false;
    bool snapped_ = false;  // the targets are on the final values
    int deaths_ = 0;
    double elapsed_ = 0.0;
    std::int64_t enemyLoss_ = 0;
    std::int64_t selfLoss_ = 0;
    std::int64_t enemyFinal_ = 0;
    std::int64_t selfFinal_ = 0;
};

}  // namespace game
