#pragma once
// The camp war's points shop: items for war points, each with its price and exchanges left. An
// exchange reloads the whole shop (counts and points come from the server).

#include "client/ui/UIBase.h"

#include <cstddef>
#include <map>

namespace game {

class UIDWzdJifenduihuan final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onAfterStart() override;
    void onClear() override;
    // The exchange button of the row at `index`.
    void exchange(std::size_t index);

private:
    void fill();
    void drawRow(engine::GameObject& cell, std::size_t index);
    std::map<std::size_t, UIBoxPtr> boxes_;  // by row
};

}  // namespace game
