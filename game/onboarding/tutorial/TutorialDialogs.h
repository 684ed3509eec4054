#pragma once
// The character dialogs that tutorial steps play. onFinished runs once when the dialog has ended,
// or at once when there is no such dialog (or nobody to play it).
#include <functional>
#include <string>

namespace game {

void PlayTutorialDialog(const std::string& dialogName, std::function<void()> onFinished);

}  // namespace game
