#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/bitmap.hpp"

namespace scoop {

class Node;
class Picture;

// Draws the world and the canvases with OpenGL ES 3. Nothing else in the engine needs a context.
class Renderer {
public:
    // The host's way to make a context current. It is called before the first drawing, so that a
    // run that never draws never makes one.
    static void SetContextProvider(std::function<void()> provider);
    // Draws everything as it is now into the context's own framebuffer.
    static void DrawFrame();
    // From the second frame drawn after it, each frame also readies the GL for one more kind of texture, until it
    // knows them all; see Device::WarmUp. For a start-up screen, whose frames are few and cheap.
    static void WarmUp();
    // Draws everything as it is now and reads it back; the area is clamped to the screen, and only it is drawn.
    static Bitmap ReadScreen();
    static Bitmap ReadScreen(const Rect& area);
    // The kinds of drawing that frames have drawn since the warm-up was asked for and that it does not build, each
    // named once: the first frame that draws one waits for the GL to build its code.
    static std::vector<std::string> UnwarmedKinds();
    // Times each draw call of the frames from now on, or no longer.
    static void TimeDraws(bool timed);
    struct SlowDraw {
        double milliseconds = 0;
        // As the warm-up names it.
        std::string kind;
        // The path of the node that it drew first.
        std::string node;
    };
    // Of the drawings since it was last taken, screens read back among them, while draw calls are timed.
    static std::optional<SlowDraw> TakeSlowestDraw();
    // Of the last drawing.
    static int DrawCalls();
    // Of the last drawing: the polygons that reached the frame, once what could not show was left out.
    static std::size_t Shapes();
    // Fetches ahead, and keeps for so many seconds at least, the textures that a subtree draws, shown or not, so that
    // it can show at once when it is switched on or uncovered; `now` fetches them also past the limit of what may be
    // fetched ahead. True once they are all loaded or fetched.
    static bool Expect(const Node& subtree, float keptSeconds = 0, bool now = false);
    // The same for a picture that is not drawn yet.
    static bool Expect(const Picture& picture, float keptSeconds = 0, bool now = false);
    // Holds back the drawing of a subtree that has just been switched on, such as a popup, until every texture that it
    // paints on screen is loaded, for a few frames at most; meanwhile they are fetched and sent ahead, and the subtree
    // works and takes touches as ever. So the frame in which it shows has nothing to wait for. A screen read back
    // shows it as it is.
    static void ShowWhenReady(const Node& subtree);
    // Drops every texture that the last drawing did not use.
    static void ReleaseIdleTextures();
    // Frees what lives in the context; the host calls it before destroying that.
    static void Release();
};

}  // namespace scoop
