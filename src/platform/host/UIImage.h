#pragma once
// The host's image component with holes: it draws its image everywhere except inside the
// rectangles given to setHollws (the guide's dim mask). Headless, it keeps the rectangles and the
// shader it was given, which is what a drawing layer would read.

#include "platform/engine/GameObject.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace host {

struct HoleRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool operator==(const HoleRect&) const = default;
};

class UIImage : public engine::Component {
public:
    std::string shader;

    void setHollws(std::vector<HoleRect> holes) { holes_ = std::move(holes); }
    const std::vector<HoleRect>& hollws() const { return holes_; }

    std::string_view typeName() const override { return "UIImage"; }
    std::unique_ptr<engine::Component> clone() const override {
        auto c = std::make_unique<UIImage>();
        c->shader = shader;
        c->holes_ = holes_;
        return c;
    }

private:
    std::vector<HoleRect> holes_;
};

}  // namespace host
