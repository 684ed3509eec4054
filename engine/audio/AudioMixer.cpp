/*
 * Holds a tree of volume groups in decibels and turns a group's place in it into one linear gain.
 * Groups come from an asset through Read or by hand through AddGroup, parents first in both cases.
 * Exposed parameters are names that SetFloat and GetFloat map to a group's volume.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

#include "engine/resources/AssetTypes.h"

namespace engine {

// 0 dB gives 1, -20 dB gives 0.1 and +20 dB gives 10. Written as a negated comparison so that NaN
// is silent too.
float AudioMixer::DecibelsToGain(float decibels) {
    if (!(decibels > SilentDecibels)) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

// Multiplying gains adds decibels: a group at -20 under a parent at -20 gives 0.1 x 0.1 = 0.01,
// which is -40 dB. One silent ancestor silences the whole branch.
float AudioMixerGroup::EffectiveGain() const {
    float gain = AudioMixer::DecibelsToGain(volume);
    // The tree is built parents first, so the walk ends; the bound guards a hand-made cycle.
    int depth = 0;
    for (auto p = parent.lock(); p && depth < 64; p = p->parent.lock(), ++depth)
        gain *= AudioMixer::DecibelsToGain(p->volume);
    return gain;
}

void AudioMixerGroupData::Read(const AssetReader& r) {
    r.Field("Name", Name);
    r.Field("Parent", Parent);
    r.Field("Volume", Volume);
}

void ExposedMixerParameter::Read(const AssetReader& r) {
    r.Field("Name", Name);
    r.Field("Group", Group);
}

void AudioMixer::RegisterAssetType() {
    // Checked first so that repeated calls register the type only once.
    if (!AssetTypes::IsRegistered("AudioMixer")) AssetTypes::Register<AudioMixer>("AudioMixer");
}

void AudioMixer::AddGroup(const std::string& groupName, const std::string& parentName,
                          float volume) {
    auto g = std::make_shared<AudioMixerGroup>();
    g->name = groupName;
    g->volume = volume;
    // A parent that is not found leaves the group at the top of the tree.
    if (!parentName.empty()) g->parent = FindGroup(parentName);
    groups_.push_back(std::move(g));
}

void AudioMixer::ExposeParameter(const std::string& parameter, const std::string& groupName) {
    parameters_.push_back({parameter, groupName});
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(const std::string& groupName) const {
    for (auto& g : groups_)
        if (g->name == groupName) return g;
    return nullptr;
}

// Falls back to the first group when the chosen name matches none; null only when there are no
// groups.
std::shared_ptr<AudioMixerGroup> AudioMixer::outputAudioMixerGroup() const {
    if (auto g = FindGroup(outputGroup_)) return g;
    return groups_.empty() ? nullptr : groups_.front();
}

// Writes to the group itself, so two parameters naming one group change the same volume. False
// means that no parameter of that name leads to an existing group.
bool AudioMixer::SetFloat(const std::string& parameter, float value) {
    for (auto& p : parameters_)
        if (p.Name == parameter)
            if (auto g = FindGroup(p.Group)) {
                g->volume = value;
                return true;
            }
    return false;
}

// value is left untouched when the answer is false.
bool AudioMixer::GetFloat(const std::string& parameter, float& value) const {
    for (auto& p : parameters_)
        if (p.Name == parameter)
            if (auto g = FindGroup(p.Group)) {
                value = g->volume;
                return true;
            }
    return false;
}

void AudioMixer::Read(const AssetReader& r) {
    std::vector<AudioMixerGroupData> groups;
    r.Field("Groups", groups);
    for (size_t i = 0; i < groups.size(); ++i) {
        const auto& g = groups[i];
        if (g.Name.empty())
            r.Fail("Groups[" + std::to_string(i) + "].Name", "a group needs a name");
        // Groups are added one by one in this loop, so FindGroup sees only the earlier ones. That
        // enforces the parents-first order and rules out a group being its own ancestor.
        if (!g.Parent.empty() && !FindGroup(g.Parent))
            r.Fail("Groups[" + std::to_string(i) + "].Parent",
                   "the parent must be listed before the group");
        AddGroup(g.Name, g.Parent, g.Volume);
    }
    r.Field("ExposedParameters", parameters_);
    // Runs after all groups are in, so a parameter may name any of them.
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (!FindGroup(parameters_[i].Group))
            r.Fail("ExposedParameters[" + std::to_string(i) + "].Group",
                   "no group named '" + parameters_[i].Group + "'");
    r.Field("OutputGroup", outputGroup_);
}

}  // namespace engine
