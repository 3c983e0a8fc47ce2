#pragma once
// The customer-service window: the contacts from the app metadata ("qq", "wechat") in text 30142;
// each contact can be put on the clipboard. OK and close both close it.

#include "client/ui/UIBase.h"

#include <string>

namespace game {

class UICustomerService final : public UIBase {
public:
    void start(const OpenArgs& args) override;

    // Text 30142 with the two contacts.
    static std::string bodyText();
};

}  // namespace game
