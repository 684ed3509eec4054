#pragma once

namespace game {

// Templates of the short-lived feedback: the pooled damage number, one flying icon per currency
// (named as the wallet settings list them), the flying-currency window and the resources bar.
void RegisterFeedbackTemplates();

}  // namespace game
