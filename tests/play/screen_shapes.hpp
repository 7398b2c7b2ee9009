#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/player.hpp"

// The shapes at which the screens are shot for looking at side by side: a tall phone, a common one and a tablet.
namespace scoop {

struct Shape {
    const char* name;
    int width, height;
    const char* language = "pt";
};

inline constexpr Shape kShapes[] = {{"9x20", 540, 1200}, {"9x16", 640, 1136}, {"3x4", 852, 1136}};
// The common shape once more, in English.
inline constexpr Shape kInEnglish[] = {{"9x16_en", 640, 1136, "en"}};

// A playthrough at each shape, whose shots go to build/shots/screens/<shape>/.
class ShapeTest : public testing::TestWithParam<Shape> {
protected:
    std::string Shots(const std::string& flow) const { return fmt::format("screens/{}/{}", GetParam().name, flow); }
    TestOptions Options() const { return {.width = GetParam().width, .height = GetParam().height}; }
};

inline std::string ShapeName(const testing::TestParamInfo<Shape>& info) {
    return std::string("Shape") + info.param.name;
}

}  // namespace scoop
