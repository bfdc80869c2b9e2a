#pragma once

#include "engine/ui/label.h"
#include "engine/ui/screen.h"

namespace Vorn {

// A screen that is made from a template when it is needed, stands over all others, and is destroyed when it is hidden.
class Popup : public Screen {
public:
    static constexpr int SORT_ORDER = 500;

    // Builds and shows the template, whose root carries a Popup. With a lifetime above 0 it hides itself after that
    // many seconds. The texts are shown as they are. Null for an unknown template.
    static Popup* Open(std::string_view templateName, std::string_view title, std::string_view message,
                       float lifetime = 0);
    // Whether any modal popup is open.
    static bool IsAnyOpen();

    Handle<Label> titleLabel;
    Handle<Label> messageLabel;
    // A popup goes when the scene changes, unless the player has to see it whatever happens.
    bool outlivesScene = false;

    // Such as "UI/OkPopup".
    const std::string& TemplateName() const { return templateName; }

private:
    // A popup over another one takes its place: the one beneath keeps only its backdrop until this one goes, so that
    // its title and edges do not show around the smaller window in front.
    void CoverThoseBeneath();
    void UncoverThoseBeneath();
    void OnDestroyed() override { UncoverThoseBeneath(); }

    std::string templateName;
    std::vector<Handle<Popup>> beneath;
    int coveringPopups = 0;
};

}  // namespace Vorn
