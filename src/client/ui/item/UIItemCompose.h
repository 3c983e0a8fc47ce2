#pragma once
// Makes an item out of its materials. Opened with {item sid}. Shows the item and one row per
// material with "(owned/needed)" in the cost colour; the compose button refuses (toast 10037)
// while a material is short, sends one compose when 5 or fewer are possible and opens the count
// picker above that. Counts change only by the item push; the rows follow RefreshPlayerItems.

#include "client/ui/UIBase.h"

#include <cstdint>
#include <vector>

namespace host {
class UIList;
}

namespace game {

class UIItemCompose final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onAfterStart() override;
    void onClear() override;

    // The number of composes the held materials allow: the smallest owned / needed; 0 for an
    // item without materials or with a material needed 0 times.
    static std::int64_t possibleCount(std::int32_t sid);

    std::int32_t sid = 0;
    std::int64_t possible = 0;

private:
    void fillMaterials();
    void onCompose(engine::GameObject& object);
    void sendCompose(std::int64_t count);

    host::UIList* list_ = nullptr;
    UIBoxPtr box_;
    std::vector<UIBoxPtr> materialBoxes_;
};

}  // namespace game
