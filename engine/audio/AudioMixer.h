#pragma once
// A small mixer of our own over the sources' gains: named groups in a tree, each with a volume in
// decibels, and float parameters exposed by name that drive a group's volume. A source routed to
// a group sounds at its own volume times the gains of its group and every group above it.
//
//   {"$type": "AudioMixer", "OutputGroup": "Sound",
//    "Groups": [{"Name": "Master"}, {"Name": "Sound", "Parent": "Master"}],
//    "ExposedParameters": [{"Name": "sound", "Group": "Sound"}]}
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/AssetReader.h"

namespace engine {

class AudioMixerGroup {
public:
    std::string name;
    float volume = 0.0f;  // decibels
    std::weak_ptr<AudioMixerGroup> parent;

    // The linear gain of this group and every group above it.
    float EffectiveGain() const;
};

struct AudioMixerGroupData {
    std::string Name;
    std::string Parent;
    float Volume = 0.0f;
    void Read(const AssetReader& r);
};

struct ExposedMixerParameter {
    std::string Name;
    std::string Group;
    void Read(const AssetReader& r);
};

class AudioMixer : public ScriptableObject {
public:
    // At or below this many decibels a group is silent.
    static constexpr float SilentDecibels = -80.0f;
    static float DecibelsToGain(float decibels);

    // Registers "AudioMixer" with the settings asset types (once).
    static void RegisterAssetType();

    // Builds the groups; a group names a parent listed before it.
    void AddGroup(const std::string& groupName, const std::string& parentName = {},
                  float volume = 0.0f);
    void ExposeParameter(const std::string& parameter, const std::string& groupName);

    std::shared_ptr<AudioMixerGroup> FindGroup(const std::string& groupName) const;
    // The group the mixer's players are routed to (the first group when none is named).
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup() const;

    // False when no parameter of that name is exposed.
    bool SetFloat(const std::string& parameter, float value);
    bool GetFloat(const std::string& parameter, float& value) const;

    void Read(const AssetReader& r);

private:
    std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
    std::vector<ExposedMixerParameter> parameters_;
    std::string outputGroup_;
};

}  // namespace engine
