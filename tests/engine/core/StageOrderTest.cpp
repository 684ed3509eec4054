/*
 * Registers stage hooks that each append one letter to a string and steps the application once, so
 * the string spells out which hooks ran and in what order.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "tests/support/TestApp.h"

namespace {

// Modules that share a stage run by their named order, whichever was created first; hooks of one
// order keep the order they were added in.
TEST(StageOrder, HooksOfOneStageRunByOrderThenByAddition) {
    hexpulse::test::TestApp test;
    engine::Application& app = test.app();
    std::string ran;
    app.AddStageCallback(
        engine::Stage::LateUpdate, [&] { ran += "L"; }, engine::StageOrder::Layout);
    app.AddStageCallback(
        engine::Stage::LateUpdate, [&] { ran += "T"; }, engine::StageOrder::Tweens);
    app.AddStageCallback(
        engine::Stage::LateUpdate, [&] { ran += "C"; }, engine::StageOrder::Cameras);
    app.AddStageCallback(
        engine::Stage::LateUpdate, [&] { ran += "t"; }, engine::StageOrder::Tweens);
    test.Step();
    // C was added third but runs last, because Cameras comes after Tweens. T and t share one order
    // and keep the sequence they were added in.
    EXPECT_EQ(ran, "LTtC");
}

TEST(StageOrder, AHookRemovedFromItsOrderIsNotCalledAndOthersStay) {
    hexpulse::test::TestApp test;
    engine::Application& app = test.app();
    std::string ran;
    const auto a = app.AddStageCallback(
        engine::Stage::Update, [&] { ran += "a"; }, 5);
    app.AddStageCallback(
        engine::Stage::Update, [&] { ran += "b"; }, 5);
    const auto c = app.AddStageCallback(
        engine::Stage::Update, [&] { ran += "c"; }, 7);
    // Covers both kinds of removal: a shares order 5 with b, which must still run, while c is the
    // only hook at order 7.
    app.RemoveStageCallback(engine::Stage::Update, a);
    app.RemoveStageCallback(engine::Stage::Update, c);
    test.Step();
    EXPECT_EQ(ran, "b");
}

}  // namespace
