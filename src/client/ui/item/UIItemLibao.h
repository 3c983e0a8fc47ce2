#pragma once
// The choose-one gift pack (item type 45). Opened with {pack sid, owned count}. The pack's
// t_item `value` lists its options three numbers at a time (award kind, item sid, count); a last
// group of fewer than three numbers is no option. The player picks one option and a count from
// 1 to the owned count, confirms, and the window sends the choice; on success the owned count goes
// down by the count sent and the window closes when none is left. Gained items arrive by the item
// push; the window shows no reward itself.

#include "client/ui/UIBase.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace host {
class UIList;
}

namespace game {

struct LibaoOption {
    std::int32_t sid = 0;
    std::int64_t count = 0;
};

class UIItemLibao final : public UIBase {
public:
    static std::vector<LibaoOption> parseOptions(std::string_view value);

    void start(const OpenArgs& args) override;
    void onClear() override;

    std::int32_t sid = 0;
    std::int64_t owned = 0;
    std::vector<LibaoOption> options;
    int chosen = 0;
    std::int64_t count = 1;

private:
    void choose(int index);
    void setCount(std::int64_t value);
    void resetSlider();
    void onChoose(engine::GameObject& object);

    host::UIList* list_ = nullptr;
    std::vector<UIBoxPtr> boxes_;
};

}  // namespace game
