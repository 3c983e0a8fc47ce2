#pragma once
// The first-charge preview: the first-charge gift's items and a way to the top-up window. The
// first-login popup chain opens it at most once a day while the player has not recharged.

#include "client/ui/UIBase.h"

#include <vector>

namespace game {

class UIShouChongPreview final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onCloseBtnClick();
    void onChongZhiBtnClick();

private:
    std::vector<UIBoxPtr> boxes_;
};

}  // namespace game
