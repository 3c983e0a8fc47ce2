/*
 * Plays a story frame by frame: init() reads the script, showNext() steps to a frame, and
 * showContent() binds the panel for the frame's kind. Taps reach the onPanel handlers, which first
 * deal with a running tween, then go through advance() to the next page or frame; past the last
 * frame the window closes. index_ and page_ count from 1, and while index_ is 0 no frame is up and
 * frame() must not be called. tick() follows the guide, which affects who may tap.
 */
#include "client/ui/story/UIJuqing.h"

#include "client/common/gameTools.h"
#include "client/common/shieldWord.h"
#include "client/common/windowHooks.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/framework/audioManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/ui/popup/popupArgs.h"
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cmath>

namespace game {

// Over the normal windows and the popups the reveal opens afterwards; under the guide overlay,
// whose tap holes must stay reachable.
GAME_REGISTER_UI(UIJuqing, .resName = "uiJuqing", .uiLayerType = UILayerType::Popup);

namespace {

constexpr std::string_view kKey = "UIJuqing";
constexpr double kOpeningFade = 1.0;
constexpr double kOpeningLine = 1.25;
constexpr double kPoemDelay = 0.5;
constexpr double kPoemWord = 0.25;

// The first `count` characters of a text, characters counted as the word counter counts them.
std::string utf8Prefix(const std::string& text, std::size_t count) {
    std::size_t pos = 0;
    for (std::size_t n = 0; n < count && pos < text.size(); ++n) {
        // The lead byte gives the character's length. For "a" followed by a three-byte character,
        // count 1 ends at byte 1 and count 2 at byte 4, so in valid UTF-8 the cut falls between
        // characters. The clamp keeps pos inside a text whose last character is incomplete.
        const auto lead = static_cast<unsigned char>(text[pos]);
        const std::size_t len = lead < 128 ? 1 : lead < 224 ? 2 : lead < 240 ? 3 : 4;
        pos = std::min(text.size(), pos + len);
    }
    return text.substr(0, pos);
}

void show(engine::GameObject* node, bool visible) {
    if (node) node->setActive(visible);
}

void setAlpha(engine::GameObject* node, float alpha) {
    if (!node) return;
    if (auto* g = node->getComponent<engine::CanvasGroup>())
        g->alpha = alpha;
    else if (auto* i = node->getComponent<engine::Image>())
        i->color.a = alpha;
}

}  // namespace

void UIJuqing::resourceLoaded(const OpenArgs& args) {
    // Taken at the open, not at start: a window closed before it started still calls back.
    storyId_ = popupArgs::integer(args, 0).value_or(0);
    closeCallBack_ = popupArgs::action(args, 1);
}

void UIJuqing::start(const OpenArgs& /*args*/) {
    addClickByPath("nodePanel1/btnFull", &UIJuqing::onPanel1GoOnBtnClick);
    addClickByPath("nodePanel1/nodeBox", &UIJuqing::onPanel1GoOnBtnClick);
    addClickByPath("nodePanel2/btnCurtain", &UIJuqing::onPanel2GoOnBtnClick);
    addClickByPath("nodePanel3/btnFull", &UIJuqing::onPanel3GoOnBtnClick);
    addClickByPath("nodePanel3/imgCover", [](engine::GameObject&) {});  // the cover catches taps
    startTick(&UIJuqing::tick);
    init();
}

void UIJuqing::init() {
    typewriter_ = {};
    poem_ = {};
    opening_ = {};
    frames_.clear();
    index_ = 0;
    page_ = 1;
    if (auto* t = getCom<engine::Text>("btnSkip/txtSkip")) t->text = lang(13840);
    if (auto* t = getCom<engine::Text>("nodePanel1/txtGoOn")) t->text = lang(13841);
    if (auto* t = getCom<engine::Text>("nodePanel2/btnCurtain/txtGoOn")) t->text = lang(13841);

    std::optional<storyScript::Script> script = storyScript::read(storyId_);
    if (!script) {
        // The lookup logged the miss; nothing to play, so the player is not left under the mask.
        closeSelf();
        return;
    }
    isNext_ = script->isNext;
    isPrint_ = script->isPrint;
    frames_ = std::move(script->frames);
    showNext();
}

// index_ is also the number of frames already taken, so with three frames the fourth call finds 3
// >= 3 and closes the window. A script without frames closes on the first call.
void UIJuqing::showNext() {
    if (index_ >= static_cast<int>(frames_.size())) {
        uiMgr->closeUIConfig(kKey);
        return;
    }
    ++index_;
    page_ = 1;
    const Frame& f = frame();
    if (f.kind < 1 || f.kind > 4) {
        // No panel would show and nothing could be tapped: the frame is skipped.
        gameTools::logError("story " + std::to_string(storyId_) + ": frame " + std::to_string(index_) +
                            " has the unknown kind " + std::to_string(f.kind) + "; skipped");
        showNext();
        return;
    }
    showContent();
    // Started here and not in showContent(), which runs again for each page, so a page turn does
    // not restart the music or the sound.
    if (!f.music.empty()) audioMgr->playMusic(f.music, true);
    if (!f.audio.empty() && storyId_ != kOpeningMale && storyId_ != kOpeningFemale)
        audioMgr->playSound(f.audio, true);
}

// Runs for a new frame and again for a page turn. All panels go off first because a bind method
// does not hide the other panels.
void UIJuqing::showContent() {
    show(getObj("nodePanel1"), false);
    show(getObj("nodePanel2"), false);
    show(getObj("nodePanel3"), false);
    show(getObj("btnSkip"), false);
    const int kind = frame().kind;
    show(getObj("nodePanel3/txtGoOn"), kind == 4);
    show(getObj("nodePanel3/imgCover"), kind == 3);
    applyTapState();
    switch (kind) {
        case 1:
            bindStoryPanel1();
            break;
        case 2:
            bindStoryPanel2();
            break;
        case 3:
            bindStoryPanel3();
            break;
        default:
            bindStoryPanel4();
            break;
    }
}

bool UIJuqing::tapsAdvance() const {
    // A row that leaves the taps to the guide holds only while a guide step runs: without one,
    // nothing else could ever move the story on.
    return isNext_ || !uiFrameworkHooks->guideRunning();
}

// The mask is up only while no guide step runs, whatever isNext_ says. nodePanel3/btnFull is not
// among the buttons set here, and its handler does not ask tapsAdvance() either.
void UIJuqing::applyTapState() {
    const bool guide = uiFrameworkHooks->guideRunning();
    show(getObj("imgMask"), !guide);
    const bool taps = tapsAdvance();
    lastTapState_ = taps;
    show(getObj("nodePanel1/txtGoOn"), taps);
    for (const char* path : {"nodePanel1/btnFull", "nodePanel1/nodeBox", "nodePanel2/btnCurtain"})
        if (engine::GameObject* o = getObj(path))
            if (auto* b = o->getComponent<engine::Button>()) b->interactable = taps;
}

void UIJuqing::tick() {
    if (!isOpen() || index_ == 0) return;
    // A guide step that starts or ends while a frame shows changes who may tap.
    // The mask is found once, not by its path every frame.
    if (!mask_.alive())
        if (engine::GameObject* mask = getObj("imgMask")) mask_ = mask->ref();
    const engine::GameObject* mask = mask_.get();
    // The mask needs its own test: with isNext_ true, tapsAdvance() stays true when a guide step
    // starts, yet the mask must go off. A settled mask is active exactly when no guide runs, so
    // equal values mean it is out of date.
    if (tapsAdvance() != lastTapState_ || (mask && mask->activeSelf() == uiFrameworkHooks->guideRunning()))
        applyTapState();
}

std::string UIJuqing::pageText() const {
    const Frame& f = frame();
    const auto i = static_cast<std::size_t>(page_ - 1);
    return i < f.pages.size() ? f.pages[i] : std::string();
}

void UIJuqing::stopTypewriter() {
    if (typewriter_) engine::tweens->kill(typewriter_, false);
    typewriter_ = {};
}

void UIJuqing::writeText(engine::Text* widget, const std::string& text) {
    // The old typewriter goes first, or it would go on writing its own text over the new one.
    stopTypewriter();
    if (!widget) return;
    if (!isPrint_) {
        widget->text = text;
        return;
    }
    widget->text.clear();
    const std::size_t count = gameTools::getStringWordNum(text);
    if (count == 0) return;
    engine::GameObjectRef node(widget->gameObject().shared_from_this());
    auto setter = [node, text, count](float v) {
        engine::GameObject* o = node.get();
        auto* t = o ? o->getComponent<engine::Text>() : nullptr;
        if (!t) return;
        // The small addition keeps float error from holding back a character: a value of 2.99995
        // still shows 3. Without it the page could end one character short.
        const auto shown = static_cast<std::size_t>(std::floor(v + 1e-4f));
        t->text = utf8Prefix(text, std::min(shown, count));
    };
    // The value runs linearly from 0 to the character count, so 20 characters take 20 * 0.1 = 2
    // seconds.
    typewriter_ = engine::tweens->sequence()
                      .value(0.0f, static_cast<float>(count), kSecondsPerChar * static_cast<double>(count),
                             setter, engine::Ease::Linear)
                      .target(widget->gameObject())
                      .onComplete([weak = weak_from_this()] {
                          if (auto w = std::static_pointer_cast<UIJuqing>(weak.lock())) w->typewriter_ = {};
                      })
                      .play();
}

bool UIJuqing::typewriterRunning() const {
    return typewriter_ && engine::tweens->isPlaying(typewriter_);
}
bool UIJuqing::poemRunning() const {
    return poem_ && engine::tweens->isPlaying(poem_);
}
bool UIJuqing::openingRunning() const {
    return opening_ && engine::tweens->isPlaying(opening_);
}

void UIJuqing::bindStoryPanel1() {
    const Frame& f = frame();
    show(getObj("nodePanel1"), true);
    engine::GameObject* bg = getObj("nodePanel1/imgBg");
    // A kind 4 frame has its background on nodePanel3, so this one stays off.
    show(bg, !f.bg.empty() && f.kind != 4);
    if (auto* i = bg ? bg->getComponent<engine::Image>() : nullptr) i->sprite = f.bg;
    engine::GameObject* left = getObj("nodePanel1/imgNpcLeft");
    engine::GameObject* right = getObj("nodePanel1/imgNpcRight");
    engine::GameObject* self = getObj("nodePanel1/nodeSelf");
    show(left, false);
    show(right, false);
    show(self, false);
    if (f.npcImg == "self") {
        show(self, true);
        const config::Row* grade = dataConfigMgr::getGradeData(gameDataManager->getGrade());
        if (auto* i = getCom<engine::Image>("nodePanel1/nodeSelf/imgBody"))
            i->sprite = grade ? std::string(grade->getText("officerImg")) : std::string();
        if (auto* i = getCom<engine::Image>("nodePanel1/nodeSelf/imgHead"))
            i->sprite = gameDataManager->getPlayerHead();
    } else if (!f.npcImg.empty()) {
        // Position 2 is the right side; every other value, 0 included, falls to the left.
        engine::GameObject* side = f.npcPos == 2 ? right : left;
        show(side, true);
        if (auto* i = side ? side->getComponent<engine::Image>() : nullptr) {
            i->sprite = f.npcImg;
            side->setSize({f.width, f.height});
        }
    }
    show(getObj("nodePanel1/nodeName"), !f.npcName.empty());
    if (auto* t = getCom<engine::Text>("nodePanel1/nodeName/txtName")) t->text = f.npcName;
    writeText(getCom<engine::Text>("nodePanel1/nodeBox/txtContent"), pageText());
}

void UIJuqing::bindStoryPanel2() {
    show(getObj("nodePanel2"), true);
    writeText(getCom<engine::Text>("nodePanel2/btnCurtain/txtContent"), pageText());
}

void UIJuqing::bindStoryPanel3() {
    const Frame& f = frame();
    show(getObj("nodePanel3"), true);
    show(getObj("nodePanel3/nodeLines"), true);
    show(getObj("nodePanel3/nodePoem"), false);
    if (auto* i = getCom<engine::Image>("nodePanel3/imgBg")) i->sprite = f.bg;
    // Only the first frame of the two opening stories is animated. Other kind 3 frames start no
    // tween, so the first tap handled on them goes straight to advance().
    const bool opening = index_ == 1 && (storyId_ == kOpeningMale || storyId_ == kOpeningFemale);
    if (opening) startPlayWordEffect();
}

void UIJuqing::startPlayWordEffect() {
    std::vector<engine::GameObject*> lines;
    openingLines_.clear();
    for (int i = 1; i <= 4; ++i) {
        engine::GameObject* line = getObj("nodePanel3/nodeLines/txtLine" + std::to_string(i));
        auto* t = line ? line->getComponent<engine::Text>() : nullptr;
        if (!t) {
            getCom<engine::Text>("nodePanel3/nodeLines/txtLine" + std::to_string(i));  // logs
            return;
        }
        // The wording comes from the Text nodes themselves, so it is saved before the nodes are
        // emptied; the tweens below write it back.
        openingLines_.push_back(t->text);
        t->text.clear();
        lines.push_back(line);
    }
    if (engine::GameObject* cover = getObj("nodePanel3/imgCover"))
        if (auto* i = cover->getComponent<engine::Image>()) i->raycastTarget = true;
    engine::GameObject* bg = getObj("nodePanel3/imgBg");
    setAlpha(bg, 0.0f);
    if (bg) engine::tweens->fade(*bg, 1.0f, kOpeningFade, engine::Ease::Linear);
    lines[0]->setScale(engine::Vec3::uniform(0.0f));
    engine::Sequence seq = engine::tweens->sequence();
    seq.scale(*lines[0], engine::Vec3::one(), kOpeningFade, engine::Ease::InSine);
    // Steps in the sequence follow each other: 1 second of scaling, then four lines at 1.25
    // seconds, which makes 6 seconds in all. The background fade runs beside it.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string text = openingLines_[i];
        const std::size_t count = gameTools::getStringWordNum(text);
        engine::GameObjectRef node(lines[i]->shared_from_this());
        seq.value(
            0.0f, 1.0f, kOpeningLine,
            [node, text, count](float v) {
                engine::GameObject* o = node.get();
                if (auto* t = o ? o->getComponent<engine::Text>() : nullptr)
                    t->text = utf8Prefix(text, static_cast<std::size_t>(std::floor(v * count + 1e-4f)));
            },
            engine::Ease::Linear);
    }
    seq.target(*root()).onComplete([weak = weak_from_this()] {
        auto w = std::static_pointer_cast<UIJuqing>(weak.lock());
        if (!w) return;
        w->opening_ = {};
        if (engine::GameObject* cover = w->getObj("nodePanel3/imgCover"))
            if (auto* i = cover->getComponent<engine::Image>()) i->raycastTarget = false;
    });
    opening_ = seq.play();
}

void UIJuqing::bindStoryPanel4() {
    show(getObj("nodePanel3"), true);
    show(getObj("nodePanel3/nodeLines"), false);
    show(getObj("nodePanel3/nodePoem"), true);
    if (auto* i = getCom<engine::Image>("nodePanel3/imgBg")) i->sprite = frame().bg;
    if (poem_) engine::tweens->kill(poem_, false);
    engine::Sequence seq = engine::tweens->sequence();
    seq.delay(kPoemDelay);
    // With all words present this takes 0.5 + 16 * 0.25 = 4.5 seconds; a missing node is skipped
    // and shortens it by 0.25.
    for (int i = 1; i <= kPoemWords; ++i) {
        engine::GameObject* word = getObj("nodePanel3/nodePoem/imgWord" + std::to_string(i));
        if (!word) continue;
        setAlpha(word, 0.0f);
        seq.fade(*word, 1.0f, kPoemWord, engine::Ease::Linear);
    }
    // The dialogue begins only after the last word. From here a tap on nodePanel3 deals with the
    // typewriter and no longer with the poem.
    seq.call([weak = weak_from_this()] {
        auto w = std::static_pointer_cast<UIJuqing>(weak.lock());
        if (!w || !w->isOpen()) return;
        w->poem_ = {};
        w->bindStoryPanel1();
    });
    poem_ = seq.target(*root()).play();
}

void UIJuqing::advance() {
    // isShowContentEnd() is more than a test: when it returns false it has already moved page_ on,
    // so it is called once per tap and showContent() then draws the new page.
    if (!isShowContentEnd())
        showContent();
    else
        showNext();
}

// With isPrint_ and three pages, two calls raise page_ to 2 and 3 and return false; the third
// returns true. Without isPrint_ the frame ends after its first page.
bool UIJuqing::isShowContentEnd() {
    if (isPrint_ && page_ < static_cast<int>(frame().pages.size())) {
        ++page_;
        return false;
    }
    return true;
}

void UIJuqing::onPanel1GoOnBtnClick(engine::GameObject& /*object*/) {
    // Checked here too because the buttons follow the guide only when applyTapState() runs, so a
    // step begun since then would otherwise let a tap through.
    if (index_ == 0 || !tapsAdvance()) return;
    if (typewriterRunning()) {
        engine::tweens->kill(typewriter_, true);
        typewriter_ = {};
        return;
    }
    advance();
}

void UIJuqing::onPanel2GoOnBtnClick(engine::GameObject& object) {
    onPanel1GoOnBtnClick(object);
}

void UIJuqing::onPanel3GoOnBtnClick(engine::GameObject& /*object*/) {
    if (index_ == 0 || openingRunning()) return;  // the opening's cover holds taps for 6 s
    if (poemRunning()) {
        // The handle is copied and cleared before the kill, because completing the poem runs its
        // callback, which also clears poem_ and starts the dialogue inside this call.
        const engine::TweenHandle poem = poem_;
        poem_ = {};
        engine::tweens->kill(poem, true);  // every character opaque, then the dialogue starts
        return;
    }
    if (typewriterRunning()) {
        engine::tweens->kill(typewriter_, true);
        typewriter_ = {};
        return;
    }
    advance();
}

void UIJuqing::onClear() {
    stopTypewriter();
    // Both are dropped without completing, so closing the window does not set off their final
    // callbacks.
    for (engine::TweenHandle* h : {&poem_, &opening_}) {
        if (*h) engine::tweens->kill(*h, false);
        *h = {};
    }
    // Forgotten before it runs: the callback may open windows that close this one's successor.
    std::function<void()> callback = std::move(closeCallBack_);
    // A moved-from std::function is in an unspecified state, so it is emptied explicitly; a second
    // onClear() then finds nothing to run.
    closeCallBack_ = {};
    if (callback) callback();
}

}  // namespace game
