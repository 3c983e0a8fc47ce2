#pragma once
// The rules popup: a scrolling text with a close button. Opened by key with the text.

#include "client/ui/UIBase.h"

#include <string>

namespace game {

class UIMenkeTips final : public UIBase {
public:
    void start(const OpenArgs& args) override;

    std::string content;

private:
    bool closing_ = false;
};

}  // namespace game
