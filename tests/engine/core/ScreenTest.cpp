// The picture's place in a window of any shape, and where the console's lines go.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"

namespace {

using engine::PixelRect;
using engine::Screen;

TEST(Screen, ThePictureKeepsItsShapeCentredInAnyWindow) {
    struct Case {
        int w, h, shapeW, shapeH;
        PixelRect area;
    };
    const Case cases[] = {
        {720, 1280, 9, 16, {0, 0, 720, 1280}},    // the reference phone
        {540, 960, 9, 16, {0, 0, 540, 960}},      // smaller, same shape
        {1280, 720, 9, 16, {437, 0, 405, 720}},   // landscape: bars left and right
        {600, 1280, 9, 16, {0, 107, 600, 1066}},  // narrow: bars above and below
        {787, 1400, 9, 16, {0, 0, 787, 1400}},    // a pixel off the shape: used whole
        {1920, 1080, 0, 0, {0, 0, 1920, 1080}},   // no shape kept: the whole window
        {0, 0, 9, 16, {0, 0, 1, 1}},              // a window with no size yet
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Screen::Fit(c.w, c.h, c.shapeW, c.shapeH), c.area)
            << c.w << "x" << c.h << " keeping " << c.shapeW << ":" << c.shapeH;
    }
}

TEST(Screen, WindowPointsMapIntoThePicture) {
    const int savedW = Screen::aspectWidth, savedH = Screen::aspectHeight;
    Screen::aspectWidth = 9;
    Screen::aspectHeight = 16;
    Screen::SetWindowSize(1280, 720);
    EXPECT_EQ(Screen::width, 405);
    EXPECT_EQ(Screen::height, 720);
    EXPECT_EQ(Screen::WindowToScreenPoint({437.0f, 0.0f}), glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(Screen::WindowToScreenPoint({640.0f, 360.0f}), glm::vec2(203.0f, 360.0f));
    EXPECT_LT(Screen::WindowToScreenPoint({10.0f, 360.0f}).x, 0.0f);  // on the left bar
    Screen::aspectWidth = savedW;
    Screen::aspectHeight = savedH;
    Screen::SetWindowSize(720, 1280);
}

TEST(Console, AVerboseConsoleShowsWhatTheFilterDrops) {
    using engine::Debug;
    using engine::LogType;
    const LogType filter = Debug::FilterLogType();
    Debug::SetFilterLogType(LogType::Error);  // what the game's boot sets
    Debug::SetConsoleEnabled(true);           // test applications silence it
    struct Case {
        bool verbose;
        LogType type;
        bool shown;
    };
    const Case cases[] = {
        {false, LogType::Error, true},  {false, LogType::Warning, false},
        {false, LogType::Log, false},   {true, LogType::Error, true},
        {true, LogType::Warning, true}, {true, LogType::Log, true},
    };
    for (const Case& c : cases) {
        Debug::SetVerboseConsole(c.verbose);
        const std::string line = std::string("console line of type ") + engine::ToString(c.type) +
                                 (c.verbose ? ", verbose" : "");
        testing::internal::CaptureStderr();
        Debug::Write(c.type, line);
        const std::string out = testing::internal::GetCapturedStderr();
        EXPECT_EQ(out.find(line) != std::string::npos, c.shown) << line;
        EXPECT_EQ(Debug::WritesToConsole(c.type), c.shown) << line;
        // The filter itself is left as the boot set it.
        EXPECT_EQ(Debug::IsLogTypeAllowed(c.type), c.type == LogType::Error) << line;
    }
    Debug::SetVerboseConsole(false);
    Debug::SetConsoleEnabled(false);
    Debug::SetFilterLogType(filter);
}

}  // namespace
