#pragma once
// The agreement viewer: a legal text (title and body as opened) in a scrolling field. The title
// is shown inside the gradient-and-outline template.

#include "client/ui/UIBase.h"

namespace game {

class UIXieYi final : public UIBase {
public:
    static constexpr const char* kTitleTemplate =
        "<gradient=#f7f5c2,#e2bb7e><outline=2,1,#44150F>%s</outline></gradient>";
    void start(const OpenArgs& args) override;
};

// The welcome notice: a caller's text in a scrolling area; the anti-fraud text when it is given
// none. No window opens it yet.
class UIHuanYingGongGao final : public UIBase {
public:
    static constexpr const char* kAntiFraudText =
        "请勿相信游戏内任何拉充值返利手段链接跟群号，一切活动均于官方为标准！参与任何返现跟折扣充值一价查实将"
        "面临封示";
    // Height a line of the text area takes (the content grows by it for each line).
    static constexpr float kLineHeight = 32.0f;
    static constexpr int kCharsPerLine = 20;
    void start(const OpenArgs& args) override;
};

}  // namespace game
