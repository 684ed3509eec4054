#include <gtest/gtest.h>

#include <string>

#include "engine/render/Material.h"

namespace {

// The first few parameters live inline and the rest spill over: each must answer its own value
// wherever it sits, a second set must overwrite rather than add, and floats and vectors of one id
// stay apart.
TEST(MaterialTest, ParametersAnswerTheirLastValueWhereverTheyAreKept) {
    engine::Material m;
    EXPECT_TRUE(m.isEmpty());
    EXPECT_FALSE(m.FindFloat(engine::Shader::PropertyToID("_Nothing")).has_value());
    constexpr int kCount = 9;
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < kCount; ++i)
            m.SetFloat("_P" + std::to_string(i), static_cast<float>(i * 10 + round));
    m.SetColor("_P3", engine::Color(0.5f, 0.25f, 1.0f, 1.0f));
    for (int i = 0; i < kCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(m.GetFloat("_P" + std::to_string(i)), static_cast<float>(i * 10 + 1));
        EXPECT_TRUE(m.HasProperty("_P" + std::to_string(i)));
    }
    EXPECT_FLOAT_EQ(m.GetColor("_P3").g, 0.25f);
    EXPECT_FALSE(m.FindVector(engine::Shader::PropertyToID("_P4")).has_value());

    engine::Material copy = m;
    m.Clear();
    EXPECT_TRUE(m.isEmpty());
    EXPECT_FALSE(m.HasProperty("_P8"));
    EXPECT_FLOAT_EQ(copy.GetFloat("_P8"), 81.0f);
}

}  // namespace
