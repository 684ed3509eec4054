/*
 * Loads the two kinds of lesson, which share a name, title and description and differ in carrying
 * a clip or a sprite name.
 */
#include "game/flow/tutorial/TutorialLessonData.h"

namespace game {

void VideoTutorialData::Read(const engine::AssetReader& r) {
    r.Field("Name", Name);
    r.Field("Title", Title);
    r.Field("Description", Description);
    r.Field("VideoClip", VideoClip);
}

void ImageTutorialData::Read(const engine::AssetReader& r) {
    r.Field("Name", Name);
    r.Field("Title", Title);
    r.Field("Description", Description);
    r.Field("Image", Image);
}

}  // namespace game
