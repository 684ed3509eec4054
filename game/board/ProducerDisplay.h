#pragma once
// What buildings and deposits show alike: the price label, the rate of energy their fed
// neighbours bring, the rate label and its highlight, the progress fill, and the grey/outlined
// look of an unfed or fed producer.
#include <string>

#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/CurrencyType.h"
#include "game/flow/GameState.h"

namespace game {

class Cell;

namespace ProducerDisplay {

// Writes the currency's inline sprite and the cost, yellow when the wallet can spend it, else red.
// Answers whether it can.
bool WritePrice(engine::Text* text, CurrencyType currencyType, int cost);

// Energy per second from the six neighbours of the cell holding a pulse node connected to a
// source (a source counts as connected): their summed energy over the interval of the last such
// node in direction order; 0 when either is not above 0.
float GainPerSecond(const Cell& cell);

// Outputs per second: "{0:F2}/s" of rate / cost when the rate is above 0, else "0/s".
std::string RateText(float rate, float cost);

// The rate of the producer on `cell` into `rate`, written on the label (highlighted when it
// changed).
void UpdateRate(const Cell* cell, float cost, float& rate, engine::Text* label, float punchPower,
                float duration);

// A punch of the label's scale and a green (up) or red (down) tint back to white.
void HighlightProductionSpeed(engine::Text& text, bool didIncrease, float punchPower,
                              float duration);

// The fill moving to a fraction (0.2 s, out-back), replacing the running progress tween.
void AnimateProgress(engine::Image* fill, engine::TweenHandle& tween, float fraction);
// An output: the fill runs full, flashes white and drops to the remainder.
void AnimateCompletion(engine::Image* fill, engine::TweenHandle& tween, float remainder);
// The fill at a fraction at once (phase changes).
void SetProgress(engine::Image* fill, engine::TweenHandle& tween, float fraction);

// Full colour when fed or locked (an unfed, open producer is grey); the outline when fed and open.
void HandleVisualState(engine::SpriteRenderer* sprite, float rate, bool locked);

}  // namespace ProducerDisplay
}  // namespace game
