/*
 * Fills a stat line (icon, value and coloured gain) and a progress bar (fill and text), passing
 * over a piece whose reference is empty.
 */
#include "game/screens/CollectionExtras.h"

#include <fmt/format.h>

#include "game/economy/StatsConfig.h"

namespace game {

void CardStatView::Setup(const IStatGroup& statGroup, int level, bool showDelta) {
    std::string icon;
    // The icon is looked up by the stat group's runtime type; with no matching row an empty icon
    // name is set.
    if (const StatViewData* row = StatsConfig::FindStatViewData(std::type_index(typeid(statGroup))))
        icon = row->Icon;
    if (engine::Image* i = iconImage.get()) i->SetSprite(icon);
    std::string text = statGroup.GetDisplayedData(level, false, -1).Value;
    // The gain follows the value as rich text: a value of 10 with a gain of 2 reads 10 +2, with
    // the +2 in upgradeColor.
    if (showDelta)
        text += "<color=#" + engine::ColorUtility::ToHtmlStringRGB(upgradeColor) + "> +" +
                statGroup.GetDisplayedData(level, true, level).Value + "</color>";
    if (engine::Text* t = valueText.get()) t->SetText(text);
}

void CardStatView::Setup(const std::string& icon, const std::string& value,
                         const std::string& delta) {
    if (engine::Image* i = iconImage.get()) i->SetSprite(icon);
    if (engine::Text* t = valueText.get())
        t->SetText(value + "<color=#" + engine::ColorUtility::ToHtmlStringRGB(upgradeColor) + "> " +
                   delta + "</color>");
}

void CardProgressBar::SetFill(float fraction) {
    if (engine::Image* f = fillImage.get()) f->SetFillAmount(fraction);
}

void CardProgressBar::SetProgress(int current, int max) {
    // Converting before dividing keeps the fraction: 3 of 4 fills 0.75, where integer division
    // would give 0.
    SetFill(max != 0 ? static_cast<float>(current) / static_cast<float>(max) : 0.0f);
    if (engine::Text* t = progressText.get()) t->SetText(fmt::format("{0}/{1}", current, max));
}

void CardProgressBar::SetProgress(float current, float max) {
    SetFill(max != 0.0f ? current / max : 0.0f);
    if (engine::Text* t = progressText.get())
        t->SetText(fmt::format("{0:.1f}/{1:.1f}", current, max));
}

}  // namespace game
