#pragma once
// The camp war's points shop: items for war points, each with its price and exchanges left. An
// exchange reloads the whole shop (counts and points come from the server).

#include "client/ui/UIBase.h"

#include <cstddef>
#include <vector>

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
    std::vector<UIBoxPtr> boxes_;
};

}  // namespace game
