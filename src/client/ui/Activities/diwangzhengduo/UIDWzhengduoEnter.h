#pragma once
// The camp war's entry: one row a camp war activity of the timed-activity store, its period and
// its phase counting down once a second, and an enter button that loads the war's state and then
// opens the map (the entry stays open beneath it). A phase step push rebuilds the list.

#include "client/ui/UIBase.h"
#include "platform/engine/Engine.h"

#include <vector>

namespace game {

class UIDWzhengduoEnter final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onClear() override;
    void reload();
    // The once-a-second refresh of the shown rows (countdowns and red dots).
    void refreshRows();

private:
    struct Row {
        std::int32_t sid = 0;
        double curEndTime = 0;  // copied when the list was built
    };
    void onUpdate();
    void onClickEnter(std::size_t row);

    std::vector<Row> rows_;
    double nextRefresh_ = 0;
    bool refreshSet_ = false;
};

}  // namespace game
