#pragma once
// The alliance creation form: name, WeChat id, QQ group, password, declaration and the random-join
// switch, for the gold of t_global 50. Its checks run in order before a confirmation; the password
// is sent once and kept nowhere.

#include "client/ui/UIBase.h"

namespace game {

class UIAllianceCreate final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onClickCreate();
};

}  // namespace game
