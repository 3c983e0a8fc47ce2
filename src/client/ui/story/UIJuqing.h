#pragma once
// The story player: plays one t_storyLine row frame by frame over whatever is on screen.
// Dialogue frames (kind 1), narration on a black curtain (2), the animated opening of the first
// stories (3) and a poem whose sixteen characters fade in before its dialogue (4). With the row's
// typewriter flag a page is written out at 0.1 s a character and a frame's "#" pages are shown one
// after another; a tap completes the running animation, else turns the page, else moves on.
//
// Opened with (story id, close callback std::function<void()>, ...further flags, ignored). The
// callback is taken when the window opens, so it runs exactly once after the window has closed,
// however it was closed (its last tap, the guide, a scene change), even before it started.
//
// Where the row would leave the player with nothing to tap (taps that do not advance while no
// guide step runs, a frame of an unknown kind, a story without a row), the player is not held:
// taps advance when no guide step runs, an unknown frame is skipped, a missing story closes.

#include "client/gameData/guanqia/storyScript.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Tween.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game {

class UIJuqing final : public UIBase {
public:
    static constexpr std::int64_t kOpeningMale = 3001;
    static constexpr std::int64_t kOpeningFemale = 3002;
    static constexpr int kPoemWords = 16;
    static constexpr double kSecondsPerChar = 0.1;

    void resourceLoaded(const OpenArgs& args) override;
    void start(const OpenArgs& args) override;
    void onClear() override;

    void init();
    void showNext();
    void showContent();
    // True when the current frame has no further page; otherwise moves to the next page.
    bool isShowContentEnd();
    void bindStoryPanel1();
    void bindStoryPanel2();
    void bindStoryPanel3();
    void bindStoryPanel4();
    void startPlayWordEffect();

    void onPanel1GoOnBtnClick(engine::GameObject& object);
    void onPanel2GoOnBtnClick(engine::GameObject& object);
    void onPanel3GoOnBtnClick(engine::GameObject& object);

    // For tests and the console's reader: the frame (1-based, 0 before the first) and page.
    int frameIndex() const { return index_; }
    int pageIndex() const { return page_; }
    bool typewriterRunning() const;
    bool poemRunning() const;
    bool openingRunning() const;

private:
    using Frame = storyScript::Frame;

    const Frame& frame() const { return frames_[static_cast<std::size_t>(index_ - 1)]; }
    std::string pageText() const;
    // Whether a tap on the dialogue or the curtain moves the story on now.
    bool tapsAdvance() const;
    void applyTapState();
    void tick();
    // Writes text into the widget: at once, or by the typewriter at 0.1 s a character.
    void writeText(engine::Text* widget, const std::string& text);
    void stopTypewriter();
    // A tap that is not caught by an animation: the next page, else the next frame.
    void advance();

    std::int64_t storyId_ = 0;
    std::function<void()> closeCallBack_;
    bool isNext_ = false;
    bool isPrint_ = false;
    std::vector<Frame> frames_;
    int index_ = 0;
    int page_ = 1;
    engine::TweenHandle typewriter_;
    engine::TweenHandle poem_;
    engine::TweenHandle opening_;
    std::vector<std::string> openingLines_;
    bool lastTapState_ = false;
    engine::GameObjectRef mask_;
};

}  // namespace game
