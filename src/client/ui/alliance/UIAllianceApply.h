#pragma once
// The join applications, from the management menu: accept or refuse each applicant, refuse them
// all, and the automatic-acceptance switch. Opened without arguments.

#include "client/message/alliance/allianceMsgs.h"
#include "client/ui/UIBase.h"

#include <set>

namespace game {

class UIAllianceApply final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onAfterStart() override;
    void reload();
    void onClickAgree(const p_alliance_apply& row);
    void onClickDisagree(const p_alliance_apply& row);
    void onClickRejectAll();
    // The switch's new state goes to the model at once; a refusal puts the old one back, in the
    // model and on the switch, so neither claims a setting the server did not take.
    void onClickAuto(bool isOn);

private:
    void draw();
    std::vector<p_alliance_apply> applies_;
    std::set<std::int64_t> invalid_;  // accepted ids the server could no longer take
};

}  // namespace game
