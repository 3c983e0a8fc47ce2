#pragma once
// The four retainer recruitment windows (activities 300 to 303): one class, one table row a
// window. Each lists the stored offers of its activity (not owned first, then by guestid) with the
// retainer's portrait, books and lines, the activity's period and countdown, and for an unowned
// retainer the token that recruits it.
//
// The countdown texts are rewritten once per shown second, not every frame. A re-list that drops
// the offers or the activity entry while the window is open leaves an empty list or the texts as
// they were. A new-retainer push for an offered retainer rebuilds the list and the red dot, so the
// order is right whether the push arrives before or after the recruit reply.

#include "client/message/recruit/recruitMsgs.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Engine.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class Text;
}

namespace game {

struct ZhaoMuWindow {
    // How the book nodes of a row are filled.
    enum class Books {
        All,       // one node per book: its name and star
        FirstSix,  // at most six books, the total counts those six
        ByType,    // the four type nodes: node n the stars of the books of type n
    };
    std::string_view key;
    std::int32_t activityId;
    std::int64_t title;  // 0: as laid out
    Books books;
    std::int64_t endedText;  // the timer text of a row shown in the award period
};

class UIZhaoMu final : public UIBase {
public:
    static const std::array<ZhaoMuWindow, 4> kWindows;

    explicit UIZhaoMu(const ZhaoMuWindow& window) : window_(window) {}

    void start(const OpenArgs& args) override;
    void onClear() override;
    // The per-frame step: the timer texts follow the entry's countdown while it runs.
    void onUpdate();
    // The offers in the order shown.
    const std::vector<p_recruitactivity_award>& shown() const { return zhaomuDataList_; }

private:
    void init();
    void bindUIList();
    void onItemShow(engine::GameObject& cell, const p_recruitactivity_award& offer, bool owned);
    void drawBooks(engine::GameObject& cell, const std::vector<std::int64_t>& books);
    void onExchangeBtnClick(std::size_t position);
    void onNewGuest(std::int64_t sid);

    const ZhaoMuWindow& window_;
    std::int32_t activityId_ = 0;
    std::vector<p_recruitactivity_award> zhaomuDataList_;
    std::vector<engine::Text*> timers_;  // the rows' timer texts, rebuilt with the list
    std::optional<long long> shownSecond_;
    int shownState_ = 0;
};

}  // namespace game
