#pragma once
// Role creation and the change of portrait, one layout. Creation mode (the login answered 11):
// sex, portrait and name, then the create-role request; success fills the store and enters the
// main city. Change-portrait mode (the bag is open with isChangeHead set): sex and portrait, then
// the portrait-change request. The mode is read from the bag at start and at every click that
// depends on it.

#include "client/message/MsgData.h"
#include "client/ui/login/roleName.h"
#include "client/ui/UIBase.h"

#include <cstdint>
#include <string>

namespace game {

class UICreateRole final : public UIBase {
public:
    static constexpr double kSlideDistance = 633.0;
    static constexpr double kSlideSeconds = 0.2;
    static constexpr std::size_t kMaxNameChars = kMaxRoleNameChars;

    void start(const OpenArgs& args) override;

    void onMainClick(engine::GameObject& object);
    void onSexClick(int sex);
    void onPortraitClick(int position);
    void onCloseClick(engine::GameObject& object);
    void randomName();

    int selectedSex() const { return sex_; }
    int selectedPosition() const { return position_; }
    int shownPosition() const { return shownPosition_; }
    bool sliding() const { return sliding_; }
    // The verdict on a typed name: 0 accepted, else the refusal's text id.
    static int checkName(const std::string& name);

private:
    bool changeHeadMode() const;
    // Loads a portrait's sprite from the portraits' atlas and gives its name, for an image.
    std::string portrait(const std::string& icon);
    int currentPortraitPosition() const;  // 0 when the record's head is no portrait of its sex
    std::string iconAt(int sex, int position) const;
    void refresh();
    // Marks the tab of the selected sex (start step 4 and every sex change).
    void selectSexTab();
    int randomPosition();
    void onCreateReply(const MsgData& data);
    void onCreateFailed(const MsgData& data);

    int sex_ = 1;
    int position_ = 1;
    int shownPosition_ = 1;
    bool sliding_ = false;
    std::int64_t lastSendTime_ = 0;
    std::int32_t itemSid_ = 0;
};

}  // namespace game
