/*
 * Asks for one line of text, a password or a new name, and hands it to the caller's callback. The
 * caller describes the dialog through AlliancePasswordOptions; start copies them into options_,
 * and the later steps read them from there. Confirming or cancelling takes the callback out,
 * clears the options, closes the window and only then calls it.
 */
#include "client/ui/alliance/UIAlliancePassword.h"

#include "client/common/EventType.h"
#include "client/common/UiHooks.h"
#include "client/common/gameTools.h"
#include "client/gameData/alliance/allianceData.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/preloadLanguageData.h"

namespace game {

using mainCityWidgets::setShown;
using mainCityWidgets::setText;

GAME_REGISTER_UI(UIAlliancePassword, .resName = "uiLianMengPassword", .uiLayerType = UILayerType::Popup);
GAME_PRELOAD_TEXTS("uiLianMengPassword", {{"btnOk/txtName", 14813}, {"btnCancel/txtName", 14814}});

// Depends on options_.rename, so start must store the options before calling it.
std::string UIAlliancePassword::fieldPath() const {
    return options_.rename ? "inputName" : "inputPassword";
}

void UIAlliancePassword::start(const OpenArgs& args) {
    // Starting from defaults keeps values of an earlier opening out; they also stand when the
    // argument is absent or of another type.
    options_ = {};
    if (!args.empty())
        if (const auto* o = std::any_cast<AlliancePasswordOptions>(&args.front())) options_ = *o;
    setText(*this, "txtTitle", lang(14688, options_.Title.value_or(lang(14687))));
    setText(*this, "txtNotice", options_.Notice.value_or(lang(14689)));
    setShown(*this, "inputPassword", !options_.rename);
    setShown(*this, "inputName", options_.rename);
    setText(*this, fieldPath() + "/txtPlaceholder", options_.Placeholder.value_or(lang(14690)));
    if (auto* field = getCom<engine::InputField>(fieldPath())) {
        field->characterLimit = static_cast<int>(options_.Max);
        field->setText(options_.Password);
    }
    setShown(*this, "btnOk", true);
    setShown(*this, "btnCancel", options_.CANCEL);
    addClickByPath("btnOk", [this](engine::GameObject&) { onClickOk(); });
    addClickByPath("btnCancel", [this](engine::GameObject&) { onClickCancel(); });
    registerEvent(EventType::ClearAlliance, this, [this](const EventParams&) {
        // Both callbacks are dropped before closing, so no action meant for the lost alliance
        // stays pending.
        options_.OnOk = {};
        options_.OnCancel = {};
        closeSelf();
    });
}

void UIAlliancePassword::onClickOk() {
    const auto* field = getCom<engine::InputField>(fieldPath());
    const std::string text = field ? field->text() : std::string();
    // size() counts bytes, so one three-byte character already satisfies a minimum of 3. A missing
    // input field counts as empty text.
    if (text.size() < options_.Min) {
        alert(lang(30404) + std::to_string(options_.Min));
        return;
    }
    // The character limit lets a long multi-byte password through; the byte rule stops it here.
    if (!options_.rename && text.size() > allianceRules::kPasswordMaxBytes) {
        alert(lang(14646));
        return;
    }
    // Moved out first because the next line clears options_. Calling it last lets the callback
    // open another window with this one already closed.
    auto ok = std::move(options_.OnOk);
    options_ = {};
    closeSelf();
    if (ok) ok(text);
}

void UIAlliancePassword::onClickCancel() {
    // Same order as in onClickOk, but the typed text is neither checked nor passed on.
    auto cancel = std::move(options_.OnCancel);
    options_ = {};
    closeSelf();
    if (cancel) cancel();
}

}  // namespace game
