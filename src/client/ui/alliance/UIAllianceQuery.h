#pragma once
// The search by alliance id: one alliance's card and the application to it. The typed id must be
// decimal digits of a 64-bit id above 0; anything else is refused without a request.

#include "client/message/alliance/allianceMsgs.h"
#include "client/ui/UIBase.h"

#include <optional>

namespace game {

class UIAllianceQuery final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onClickQuery();
    void onClickJoin();

private:
    void showResult(bool shown);
    std::optional<p_alliance> shown_;
};

}  // namespace game
