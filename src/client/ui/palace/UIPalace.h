#pragma once
// One title's hall: its holders one at a time with figure, popularity and declaration bubble, the
// player's own grade and salary, the worship that pays the salary, and a holder's card. The
// worship state shown is that of the info reply the hall opened with, changed only by its own
// worship. In the hall of the supreme title the holders of other servers follow those of the
// player's server and can not be worshipped.

#include "client/message/palace/palaceMsgs.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Tween.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

class UIPalace final : public UIBase {
public:
    struct Entry {
        std::int64_t title = 0;
        std::optional<p_palaceInfo> holder;  // none: an empty hall
        bool crossServer = false;
        bool selected = false;
    };

    void start(const OpenArgs& args) override;
    void onClear() override;

    // Builds the hall's entries from the reply: its own server's holders, then (supreme title
    // only) the holders of other servers not already listed; one empty entry when there is none.
    static std::vector<Entry> buildEntries(const sc_palaceGET_INFO& reply, std::int64_t title,
                                           std::int32_t ownServer);

    void onSelect(std::size_t index);
    void onClickLeft();
    void onClickRight();
    void onClickMobai();
    void onClickBody();
    void onCopyBtnClick();
    void onClickDetailClose();

    sc_palaceGET_INFO m_info;
    std::int64_t configSid = 0;  // the hall's t_palace sid
    std::vector<Entry> m_datas;
    std::size_t m_index = 0;
    std::string copyId;

private:
    void showWorship();
    void showPopularity(const Entry& e);
    void slide(std::size_t target, bool toLeft);
    void stopBubble();
    void askSalaryMultiple();
    void showHead(std::string_view path, const std::string& head);

    engine::TweenHandle bubble_;
    engine::TweenHandle slide_;
    float figureX_ = 0.0f, leftX_ = 0.0f, rightX_ = 0.0f;
};

}  // namespace game
