#pragma once
// The camp war's items (t_global 121): name, description, the count held and a use button. The
// server applies an item (the map then reloads the war's bonuses); the counts follow the item
// push while the window is open.

#include "client/ui/UIBase.h"

#include <cstdint>
#include <vector>

namespace game {

class UIDWzhengduoDaoju final : public UIBase {
public:
    // The item sids of t_global 121: the first number of every two.
    static std::vector<std::int32_t> itemSids();

    void start(const OpenArgs& args) override;
    void onAfterStart() override;
    void onClear() override;
    void onClickUse(std::int32_t itemID);

private:
    void drawCounts();
    std::vector<std::pair<std::int32_t, UIBoxPtr>> boxes_;  // sid, its box, in row order
};

}  // namespace game
