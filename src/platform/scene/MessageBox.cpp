/*
 * Forwards text to the running application's host message box, dropping it otherwise.
 */
#include "platform/scene/MessageBox.h"

#include "platform/scene/Application.h"

namespace platform {

void showMessage(const std::string& text) {
  if (Application* application = Application::current()) application->host().showMessage(text);
}

}  // namespace platform
