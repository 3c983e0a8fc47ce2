#pragma once
// Awakening: raises a retainer's awakening level one step at a time, up to 10, for the two items
// its configuration row asks for each step. The server answers with the new level; the window
// writes it into the retainer model once, however the window closes, and then broadcasts
// MenkeJuexing.

#include "client/ui/UIBase.h"
#include "platform/engine/Tween.h"

#include <array>
#include <cstdint>
#include <string>

namespace game {

class Menke;

class UIJuexing final : public UIBase {
public:
    static constexpr int kMaxLevel = 10;

    struct Cost {
        std::int64_t sid = 0;
        std::int64_t need = 0;
        std::int64_t held = 0;
        std::string name;
    };

    void start(const OpenArgs& args) override;
    void onClear() override;

    std::int32_t menkeid = 0;
    int startLevel = 0;
    int level = 0;
    std::array<Cost, 2> costs{};

    // The two costs of the step to `level` + 1 (of the step to 10 at level 10) from the
    // retainer's starStuff; none (logged) for a row without ten entries of four numbers.
    static bool costsFor(std::int32_t sid, int level, std::array<Cost, 2>& out);
    // The effect text of a level; lang(4910) outside 1..10.
    static std::string effectText(int level);
    // The name of a level: lang(40043) at 0, lang(40029 + level - 1) for 1..10.
    static std::string levelName(int level);

private:
    void refresh();
    void onAwaken(engine::GameObject&);
    void onClose(engine::GameObject&);
    void writeBack();
    static void writeLevel(std::int32_t sid, int level);

    engine::TweenHandle effect_;
    std::vector<UIBoxPtr> boxes_;
    bool written_ = false;
};

}  // namespace game
