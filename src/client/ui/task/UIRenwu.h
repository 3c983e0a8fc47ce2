#pragma once
// The day's tasks: the activity bar with its five chests and one row a daily task, claimable
// first, then unfinished, then claimed (the order is fixed at opening; later redraws keep it
// and show each task's current record). Opened by the bottom bar's task action with the
// daily-task state; the window works on the store's taskData itself, so a claim and push 30015
// change what it shows and what the dots read alike. It redraws on Red_DayTask, which every
// claim and push 30015 broadcast.

#include "client/ui/UIBase.h"

#include <cstdint>
#include <vector>

namespace game {

struct sc_DayTask_GET_INFO;

class UIRenwu final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onClear() override;

    // The daily-task kind's go button (kinds 10 to 19 test their gate first and keep the window
    // open when it refuses).
    static bool jump(int kind);

    std::vector<std::int32_t> order;  // task sids in the order shown
    std::int32_t chestUnderClaim = 0;

private:
    sc_DayTask_GET_INFO* data() const;
    void redraw(bool tweenBar);
    void drawBar(bool tween);
    void drawChests();
    void drawRows();
    void onClaimTask(std::int32_t sid);
    void onChest(int index);
    void openPreview(std::int64_t need, const std::vector<std::int64_t>& display);
    void closePreview();

    double barShown_ = 0;
    std::vector<UIBoxPtr> previewBoxes_;
};

}  // namespace game
