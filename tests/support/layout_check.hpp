#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace scoop {

// What a player would mind in the screen as it is drawn now, looked at in the real draw order:
//
//  - a text whose letters leave its own box, or the screen;
//  - a thing to touch or read that the screen's edge cuts;
//  - a thing to touch or read that something drawn after it covers;
//  - a popup beneath another that shows through the other's dim;
//  - a band along the top or the bottom of the screen that nothing but one flat colour paints, where the room's art
//    ends short of the edge;
//  - a text beneath a cover over the whole screen, on its way in, that the cover cuts rather than hiding it whole;
//  - a text that is read drawn smaller than the design's least size at this screen's shape, unless it is in a tester's
//    tool (LayoutRole::Tool).
//
// Things to read are texts and the pictures marked LayoutRole::Content; things to touch are the nodes that handle the
// pointer, measured by what they draw themselves, or else by what their subtree draws. Each is measured by where it
// paints more than faintly: the clear margins of a picture, a glow that fades out, an invisible touch area count for
// nothing, and neither does whatever a mask clips away. As a cover, a text takes the box of its letters. An overlap
// that is meant is told apart in these ways:
//
//  - whatever is drawn within a thing belongs to it: a button's caption, a card's contents;
//  - a thing to touch that carries texts or pictures is read by those: its plain backing may lie under something, as
//    a name card does under the portrait at its end;
//  - a thing hidden whole, together with what it is drawn on, is out of sight rather than covered;
//  - a list's cells come and go at its ends: along the way it scrolls only its view must be on the screen, and the
//    view is named where the screen's edge cuts it;
//  - a modal layer, drawn over the whole screen (a popup's dimmer, a backdrop, a full-screen input blocker), ends what
//    lies beneath it: that is neither checked nor taken to be covered, since the player sees it only as a background;
//  - a subtree marked LayoutRole::Overlay (a pointing hand, flying rewards, a toast, a badge, what the finger carries)
//    covers nothing but the letters of a text, which it must leave to be read, and is not looked at for being
//    covered; particles cover nothing at all.
struct LayoutFault {
    std::string node;  // Its path.
    std::string what;
};
std::vector<LayoutFault> CheckLayout();

// Where the findings of this test program's shots go, a file for each shot, named for it.
std::filesystem::path LayoutFindingsFolder();
void WriteLayoutFindings(const std::string& shot, const std::vector<LayoutFault>& faults);
// Joins the findings of every program into build/shots/layout.json.
void GatherLayoutFindings();

}  // namespace scoop
