#pragma once

namespace Vorn {

// From now on the device's prompts show as the popup "UI/SystemPrompt", with the buttons "Choice0", "Choice1" and so
// on.
void PresentSystemPrompts();

}  // namespace Vorn
