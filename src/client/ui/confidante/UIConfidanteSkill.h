#pragma once
// One confidante's skills: per skill the retainer it boosts, the attributes, the value now and at
// the next level and the experience a level costs, with a level-up button while it can be raised
// by the rule the detail window's dot follows (confidanteSkill::canRaise draws no button at the
// top level). Open argument: her sid (std::int32_t).

#include "client/ui/UIBase.h"

#include <cstdint>
#include <string>

namespace game {

namespace config {
class Row;
}

struct p_wife;
struct p_wifeskill;

class UIConfidanteSkill final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onAfterStart() override;
    void init();

    // V(n) of a skill row's first addition: n x amount in mode 1, n x amount / 100 "%" otherwise.
    static std::string valueAt(const config::Row& skill, std::int64_t level);
    // The attribute names of the row's additions ("、" between them; lang(30207) for all four).
    static std::string attributesOf(const config::Row& skill);

private:
    void drawRow(engine::GameObject& row, const p_wife& wife, const p_wifeskill& skill);

    std::int32_t sid_ = 0;
};

}  // namespace game
