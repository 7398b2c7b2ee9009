#pragma once

#include <fmt/format.h>

#include <fstream>

#include "engine/core/resources.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/image.hpp"
#include "engine/render/renderer.hpp"
#include "support/engine_test.hpp"

namespace scoop {

inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};

// A canvas on a black screen whose pixels are design units, and a place to bake art of the test's own.
class DrawingTest : public EngineTest {
protected:
    // The colour expected at a pixel, counted from the middle of the screen.
    struct Probe {
        int x;
        int y;
        Color color;
    };

    DrawingTest() { m_Root->Add<Canvas>(); }

    static void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((TestFolder() / path).parent_path());
        std::ofstream(TestFolder() / path) << text;
    }

    static void WriteSheet(const std::string& symbols) {
        Write("assets/art/Test/sheet.svg", R"(<svg xmlns="http://www.w3.org/2000/svg">)" + symbols + "</svg>");
    }

    // Makes the result the engine's resources, and returns the baker's complaints.
    static std::string Bake() {
        const std::string command = fmt::format(
            "'{0}/../tools/bake.py' --assets '{1}/assets' --out '{1}/baked' --only fonts pictures rigs 2>'{1}/errors'",
            BuildFolder().string(), TestFolder().string());
        const bool succeeded = std::system(command.c_str()) == 0;
        Resources::SetFolder(TestFolder() / "baked");
        std::string errors;
        std::getline(std::ifstream(TestFolder() / "errors"), errors, '\0');
        EXPECT_EQ(succeeded, errors.empty()) << errors;
        return errors;
    }

    template <class Shown>
    static Image& Show(Node& parent, const Placement& placement, Shown shown) {
        return parent.AddChild("Image", placement).Add<Image>(shown);
    }

    static void ExpectPixels(const std::vector<Probe>& probes) {
        const Bitmap screen = Renderer::ReadScreen();
        for (const auto& [x, y, expected] : probes) {
            const Color seen = screen.At(screen.width / 2 + x, screen.height / 2 + y);
            const Color miss = seen - expected;
            EXPECT_LT(std::max({std::abs(miss.r), std::abs(miss.g), std::abs(miss.b), std::abs(miss.a)}), 0.03f)
                << fmt::format("({}, {}) is {:.2f} {:.2f} {:.2f} {:.2f}", x, y, seen.r, seen.g, seen.b, seen.a);
        }
    }

    Ref<Node> m_Root = Node::Create("Canvas");
};

}  // namespace scoop
