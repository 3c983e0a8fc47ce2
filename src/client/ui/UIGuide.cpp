/*
 * Draws one guide step at a time over the other windows: a mask with holes, frames, arrows, a tip
 * box and the real controls the player should tap. show takes the step, onStatus follows its
 * progress and fills the overlay at the Dialog status, showMask reveals it, and hide takes
 * everything down. Target controls are moved out of their own window onto the overlay and recorded
 * in the step's lifted list, so hide must run to put them back. Taps are reported by clearing
 * waitingClick on the shared step.
 */
#include "client/ui/UIGuide.h"

#include "client/common/gameTools.h"
#include "client/framework/uiManager.h"
#include "client/ui/guide/GuideData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Components.h"
#include "platform/host/UIImage.h"

namespace game {

GAME_REGISTER_UI(UIGuide, .resName = "uiGuide", .uiLayerType = UILayerType::Guide);

namespace {

constexpr std::string_view kHoleShader = "QXV/SpriteHoles";

void setActive(const engine::GameObjectRef& ref, bool active) {
    if (engine::GameObject* node = ref.get()) node->setActive(active);
}

// Returns null when the template or the holder is missing, so callers just go without that
// decoration. The copy hangs under holder, which is why the raw pointer can be used after the
// local shared_ptr ends.
engine::GameObject* copyOf(const engine::GameObjectRef& templ, const engine::GameObjectRef& holder) {
    if (!templ || !holder) return nullptr;
    std::shared_ptr<engine::GameObject> copy = engine::instantiate(*templ, holder.get());
    return copy.get();
}

}  // namespace

void UIGuide::start(const OpenArgs& /*args*/) {
    // A missing node is logged and leaves an empty ref. Later uses test the ref, so an incomplete
    // prefab loses that part of the overlay and the rest still works.
    const auto ref = [this](std::string_view path) {
        engine::GameObject* node = getObj(path);
        if (!node) gameTools::logError(lang(30591) + std::string(path));
        return node ? node->ref() : engine::GameObjectRef();
    };
    layer1 = ref("layer1");
    layer2 = ref("layer2");
    layer3 = ref("layer3");
    nodeTips_ = ref("layer2/nodeTips");
    txtDesc_ = ref("layer2/nodeTips/txtDesc");
    arrow_ = ref("layer2/nodeDynamic/nodeArrow");
    borderStatic_ = ref("layer2/nodeDynamic/nodeBorderStatic");
    borderDynamic_ = ref("layer2/nodeDynamic/nodeBorderDynamic");
    generate_ = ref("layer2/nodeDynamic/generate");
    buttons_ = ref("layer2/nodeDynamic/buttons");
    // These three are templates: they stay hidden, and each copy is activated once it has been
    // placed.
    for (const auto* t : {&arrow_, &borderStatic_, &borderDynamic_}) setActive(*t, false);
    if (engine::GameObject* maskNode = layer2.get()) {
        auto* image = maskNode->getComponent<host::UIImage>();
        if (!image) image = &maskNode->addComponent<host::UIImage>();
        image->shader = std::string(kHoleShader);
    }
    if (layer1) addClick(layer1.get(), [this](engine::GameObject& node) { onClickLayer(node); });
    // hide returns at once when opened is false, so the flag is raised here to make it run and
    // bring the fresh prefab to its closed state.
    opened = true;
    hide();
}

host::UIImage* UIGuide::mask() const {
    engine::GameObject* node = layer2.get();
    return node ? node->getComponent<host::UIImage>() : nullptr;
}

void UIGuide::show(const GuidePtr& step) {
    // A step is not replaced while another is open: the call is ignored, so hide has to come
    // first.
    if (opened || !step) return;
    opened = true;
    guide = step;
    setActive(layer1, true);
    setActive(layer2, false);
    setActive(layer3, false);
    setActive(nodeTips_, false);
    // The step gives alpha on a 0 to 255 scale and the colour wants 0 to 1: 153 becomes 0.6.
    if (engine::GameObject* maskNode = layer2.get())
        if (auto* image = maskNode->getComponent<engine::Image>())
            image->color = {0.0f, 0.0f, 0.0f, static_cast<float>(step->alpha) / 255.0f};
}

void UIGuide::showInfos() {
    if (!opened || !guide) return;
    Guide& step = *guide;
    std::vector<host::HoleRect> rects;
    // The hole and its frame use the same position and size. The rectangle is stored before the
    // frame is copied, so a missing template costs the frame but not the hole. A borderid of 1
    // picks the static frame, any other value the dynamic one.
    for (const GuideHole& hole : step.holes) {
        rects.push_back({static_cast<float>(hole.x), static_cast<float>(hole.y), static_cast<float>(hole.w),
                         static_cast<float>(hole.h)});
        engine::GameObject* border = copyOf(hole.borderid == 1 ? borderStatic_ : borderDynamic_, generate_);
        if (!border) continue;
        border->setPosition({static_cast<float>(hole.x), static_cast<float>(hole.y), 0.0f});
        border->setSize({static_cast<float>(hole.w), static_cast<float>(hole.h)});
        border->setActive(true);
    }
    if (auto* image = mask()) image->setHollws(std::move(rects));

    step.lifted.clear();
    std::shared_ptr<UIBase> owner = step.targets.empty() ? nullptr : uiMgr->getUI(step.window);
    for (const GuideTarget& target : step.targets) {
        engine::GameObject* node = owner ? owner->getObj(target.path) : nullptr;
        if (!node || !node->parent() || !buttons_) {
            // Nothing to lift: the click layer ends the wait of a step none of whose targets was
            // lifted, so the step is not left waiting for a control the player cannot see.
            gameTools::logError("guide " + std::to_string(step.sid) + ": no target " + target.path + " in " +
                                step.window);
            continue;
        }
        // Parent, sibling index and screen position must be read before setParent, which changes
        // the first two and may move the control on screen. clearLifted needs all three to put it
        // back.
        LiftedTarget lifted{target, node->ref(), node->parent()->ref(), node->siblingIndex(),
                            engine::screenPosition(*node)};
        node->setParent(buttons_.get());
        // The new parent may have a different origin, so the saved screen position is applied
        // again to keep the control where the player saw it. The arrow goes to the same point,
        // under generate_, and is destroyed with the frames in hide.
        engine::setScreenPosition(*node, lifted.screenPosition);
        if (target.showArrow) {
            if (engine::GameObject* arrow = copyOf(arrow_, generate_)) {
                engine::setScreenPosition(*arrow, lifted.screenPosition);
                arrow->setActive(true);
            }
        }
        step.lifted.push_back(std::move(lifted));
    }

    if (step.tips) {
        if (engine::GameObject* box = nodeTips_.get()) {
            box->setPosition({static_cast<float>(step.tips->x), static_cast<float>(step.tips->y), 0.0f});
            box->setSize({static_cast<float>(step.tips->w), static_cast<float>(step.tips->h)});
            if (engine::GameObject* text = txtDesc_.get())
                if (auto* rich = text->getComponent<engine::RichText>()) rich->text = lang(step.tips->langid);
            box->setActive(true);
        }
    }
}

// Clearing the list at the end makes a second call harmless, as no control is moved twice.
void UIGuide::clearLifted() {
    if (!guide) return;
    for (LiftedTarget& lifted : guide->lifted) {
        engine::GameObject* node = lifted.node.get();
        engine::GameObject* parent = lifted.parent.get();
        if (node && parent) {
            node->setParent(parent, lifted.siblingIndex);
            engine::setScreenPosition(*node, lifted.screenPosition);
        } else if (node) {
            // Its window is gone: the control goes with it rather than stay on the overlay.
            engine::destroy(*node);
        }
    }
    guide->lifted.clear();
}

void UIGuide::hide() {
    if (!opened) return;
    opened = false;
    // Loops over a copy of the child list, because destroying a child changes the holder's own
    // list during the loop.
    if (engine::GameObject* holder = generate_.get())
        for (const auto& child : std::vector(holder->children())) engine::destroyImmediate(*child);
    if (auto* image = mask()) image->setHollws({});
    clearLifted();
    setActive(nodeTips_, false);
    setActive(layer1, false);
    setActive(layer2, false);
    setActive(layer3, false);
}

void UIGuide::onStatus(const Guide& step, GuideStatus status) {
    // guide still points at the last step after hide, so opened is tested as well. Steps are
    // compared by address: a report about any other step is ignored.
    if (!opened || guide.get() != &step) return;
    switch (status) {
        case GuideStatus::Delay:
            setActive(layer3, true);
            break;
        // layer3, raised at Delay, comes down here for a fullDialog step, before the controls are
        // lifted. For other steps it stays up through the dialog and comes down at Click.
        case GuideStatus::Dialog:
            if (step.fullDialog) setActive(layer3, false);
            showInfos();
            break;
        case GuideStatus::Click:
            if (!step.fullDialog) setActive(layer3, false);
            break;
        default:
            break;
    }
}

// The frames, lifted controls and tip box all sit under layer2, so what showInfos prepared becomes
// visible only once this has run.
void UIGuide::showMask(const Guide& step) {
    if (!opened || guide.get() != &step) return;
    setActive(layer2, true);
}

void UIGuide::onClickLayer(engine::GameObject& /*node*/) {
    // A pause (the reconnect prompt) holds every click, the overlay's own included.
    if (!opened || !guide || guide->status != GuideStatus::Click || guideData->paused) return;
    // With two targets of which one was found, lifted holds one entry, so a tap on the layer does
    // nothing and the wait ends through onClickButton.
    if (guide->targets.empty() || guide->lifted.empty()) guide->waitingClick = false;
}

void UIGuide::onClickButton(engine::GameObject* node) {
    // Taps on the overlay's own layers are left to onClickLayer; counting them here would let a
    // tap beside the lifted control end the wait.
    if (!node || isOwnLayer(*node) || !guide) return;
    guide->waitingClick = false;
}

bool UIGuide::isOwnLayer(const engine::GameObject& node) const {
    return &node == layer1.get() || &node == layer2.get();
}

}  // namespace game
