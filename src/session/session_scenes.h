#pragma once

namespace Vorn {

// The scenes "Logo" and "Login", and the template "UI/InputPopup".
void RegisterSession();

}  // namespace Vorn
