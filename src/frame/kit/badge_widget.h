#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Vorn {

// A coloured dot with a number or a character on it.
class BadgeWidget : public Component {
public:
    enum class BadgeColor { Red, Yellow, Green };

    Handle<Image> iconImg;
    Handle<Label> countTmt;

    void SetCount(int count) { countTmt->SetNumber(count); }
    void SetChar(char character) { countTmt->SetText({&character, 1}); }
    void SetColor(BadgeColor color);
    void SetColor() { SetColor(badgeColor); }
    void SetGrayscale(bool grey);

private:
    void OnEnabled() override;

    BadgeColor badgeColor = BadgeColor::Red;
};

}  // namespace Vorn
