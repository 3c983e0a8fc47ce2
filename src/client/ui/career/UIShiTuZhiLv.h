#pragma once
// The career journey windows: UIShiTuZhiLv for round A (activity 1401, days 1 to 7) and
// UIPingBuQingYun for round B (activity 1402, days 8 to 14), one class whose round picks the
// model, the requests, the texts and the chest rows. The window shows a day of the round (its
// tasks by tab), the chest bar of the round's points, and a strip of the seven days.
//
// The shown day and tab survive every rebind a reply causes. After a gift purchase the info reply
// may list no task: the round then has no current day, so every task shows as not yet open and
// the window keeps the day it showed.

#include "client/gameData/career/shiTuZhiLvData.h"
#include "client/ui/UIBase.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace game {

class UIShiTuZhiLv final : public UIBase {
public:
    explicit UIShiTuZhiLv(shiTu::Round round) : round_(round) {}

    void start(const OpenArgs& args) override;
    void onClear() override;

    int shownDay() const { return curDayNum_; }
    int selectedTab() const { return curTabIndex_; }

private:
    void bindPanel(std::optional<int> day, std::optional<int> tab, bool slide);
    void refreshTopBar();
    void bindDailyTabs(int day);
    void bindTaskListData(int day, int tab);
    void resizeDays();
    void onDayTouched(int position);
    void onArrow(bool forward);
    void onTaskItemShow(engine::GameObject& cell, const p_sevenSign_Task& task);
    void onChest(int slot);
    void onTopBoxYuLanBtnClick(int slot);
    void closePreview();
    void rebind();
    void releaseRowBoxes();

    shiTu::Round round_;
    std::int64_t activityId_ = 0;
    int curDayNum_ = 1;
    int curTabIndex_ = 1;
    std::vector<UIBoxPtr> rowBoxes_;
    std::vector<std::pair<engine::GameObject*, UIBoxPtr>> previewBoxes_;
};

}  // namespace game
