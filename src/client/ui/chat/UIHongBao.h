#pragma once
// The red-packet window: the newest packet of the chat store's list drawn large (closed with its
// open button until grabbed, then what it brought), every packet newest first with its time and
// state, a grab for a packet not yet grabbed and, for one already grabbed, the panel of its claims
// (who got how much, the best luck marked once every share is gone, what is left). Grabbing and
// viewing send the same claim (block 2900, command 1); only a grab records the outcome in the
// store, which saves it on the device. It shows the store's list as it was at opening, changed
// only by its own grabs, and registers no events.

#include "client/message/chat/chatMsgs.h"
#include "client/ui/UIBase.h"

#include <optional>
#include <vector>

namespace game {

struct HongBaoEntry;

class UIHongBao final : public UIBase {
public:
    void start(const OpenArgs& args) override;

    void showTopHongBao(const HongBaoEntry* data);
    void onClickOpen();
    void onClickBtnGet(std::int64_t id);
    void onClickBtnGetOld(std::int64_t id);
    void onClickCollectionRecordClose();
    void onClickClose();
    void getFistHongBaoSuccess(const sc_GET_AWARD& data);
    void getHongBaoSuccess(const sc_GET_AWARD& data);
    void getOldHongBaoListSuccess(const sc_GET_AWARD& data);
    void showHongBaoOldList(std::int32_t totalCount, std::int32_t totalValue,
                            std::vector<p_redEnvelope_record> recordList);
    void playGetHongBaoEffect();

    // The id of the packet drawn large; none when the list is empty.
    std::optional<std::int64_t> topHongBao;

private:
    void initLocal();
    void init();
    void refreshHongBaoShow();
    // Records the grab of the reply's packet and gives the player's share.
    std::int32_t recordGrab(const sc_GET_AWARD& data);
    std::vector<std::int64_t> shownIds_;  // the packets of this opening, newest first
};

}  // namespace game
