#pragma once
// The strategy guide: one topic tab a t_gongLue row (in row order), a topic with several entries
// unfolding into sub-tabs, and a scrolling text showing the selected entry. Every opening starts
// on the first topic's first sub-tab and counts one more visit in client state 1314, saved on
// the server (block 7600, command 6).
//
// Tabs are made from templates: topic i (from 1) is "nodeWindow/nodeTabs/tab<i>", its sub-tab j
// "tab<i>/nodeChildList/child<j>".

#include "client/ui/UIBase.h"

#include <vector>

namespace game {

class UIYouXiGongLue final : public UIBase {
public:
    static constexpr int kVisitState = 1314;
    static constexpr float kContentWidth = 348.0f;

    void start(const OpenArgs& args) override;

    int selectedTab() const { return selectedTab_; }
    int selectedChild() const { return selectedChild_; }

private:
    struct Tab {
        engine::GameObjectRef button;
        engine::GameObjectRef childList;
        std::vector<engine::GameObjectRef> children;  // sub-tab images
        std::vector<std::int64_t> contents;
    };

    void countVisit();
    void buildTabs();
    void onTab(int index);
    void onChild(int index);
    void showContent(std::int64_t textId);

    std::vector<Tab> tabs_;
    int selectedTab_ = 1;
    int selectedChild_ = 1;
    engine::GameObjectRef selectedChildImage_;
};

}  // namespace game
