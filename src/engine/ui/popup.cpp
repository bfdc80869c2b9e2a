/*
 * Opens popups from templates on a layer of their own and hides the modal ones beneath a new modal
 * one. Open fills in the labels, hooks up the popup's end, covers the others and then shows it.
 * Each popup counts those covering it and becomes visible again when the count returns to 0.
 */
#include "engine/ui/popup.h"

#include "engine/scene/routine.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"

namespace Vorn {
namespace {

struct PopupLayer {
    PopupLayer() {
        // The layer outlasts scenes, so each popup has to watch for the unloading itself.
        root->KeepAcrossScenes();
        root->Add<Canvas>(Popup::SORT_ORDER);
    }

    Handle<Object> root = Object::Create("Popups");
};

}  // namespace

Popup* Popup::Open(std::string_view templateName, std::string_view title, std::string_view message, float lifetime) {
    const Object* object = Instantiate(templateName, World::Get<PopupLayer>().root);
    Popup* popup = object ? object->Get<Popup>() : nullptr;
    if (!popup) return nullptr;

    popup->templateName = templateName;
    if (popup->titleLabel) popup->titleLabel->SetText(title);
    if (popup->messageLabel) popup->messageLabel->SetText(message);
    // Later than any listener of the opener's, which would end with the object.
    popup->hideEnded.Add(popup, [popup] { Delay(popup, 0, [popup] { popup->GetObject().Destroy(); }); });
    World::Get<Scenes>().unloaded.Add(popup, [popup](const std::string&) {
        if (!popup->outlivesScene) popup->GetObject().Destroy();
    });
    // A lifetime of 0 or less sets no timer.
    if (lifetime > 0) Delay(popup, lifetime, [popup] { popup->Hide(); });
    popup->CoverThoseBeneath();
    popup->Show();
    return popup;
}

void Popup::CoverThoseBeneath() {
    // A passing note leaves the window that it speaks about in sight.
    if (!modal) return;
    for (Screen* screen : World::Get<Screens>().Displayed()) {
        auto* other = dynamic_cast<Popup*>(screen);
        if (!other || other == this || !other->modal) continue;
        // If B and then C open over A, A's count is 2; closing B leaves 1, and A stays hidden
        // until C goes too.
        if (other->coveringPopups++ == 0) other->body->GetOrAdd<CanvasGroup>().alpha = 0;
        beneath.emplace_back(other);
    }
    // Tied to the start of hiding, so those beneath are back while this one is still leaving.
    hideStarted.Add(this, &Popup::UncoverThoseBeneath);
}

// Once only, whether this one goes by hiding or with its scene.
void Popup::UncoverThoseBeneath() {
    for (Popup* other : std::exchange(beneath, {})) {
        if (other && --other->coveringPopups == 0) other->body->GetOrAdd<CanvasGroup>().alpha = 1;
    }
}

bool Popup::IsAnyOpen() {
    // Passing notes and screens that are not popups do not count.
    return std::ranges::any_of(World::Get<Screens>().Displayed(),
                               [](Screen* screen) { return screen->modal && dynamic_cast<Popup*>(screen); });
}

}  // namespace Vorn
