#pragma once
// A clip as the animator sees it: a length, whether it loops, and events at times within it.
// What a clip shows is drawn by whoever reads the animator's state and time.
#include <string>
#include <vector>

namespace engine {

struct AnimationEvent {
    float time = 0.0f;         // seconds from the clip's start
    std::string functionName;  // what the listeners on the object are asked to do
};

class AnimationClip {
public:
    AnimationClip(std::string name, float length, bool loop, float frameRate = 30.0f);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool isLooping() const { return loop_; }
    float frameRate() const { return frameRate_; }

    // Events are kept sorted by time; equal times keep the order they were added in.
    void AddEvent(float time, std::string functionName);
    void AddEventAtFrame(int frame, std::string functionName);
    const std::vector<AnimationEvent>& events() const { return events_; }

private:
    std::string name_;
    float length_;
    bool loop_;
    float frameRate_;
    std::vector<AnimationEvent> events_;
};

}  // namespace engine
