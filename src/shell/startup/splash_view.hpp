#pragma once

namespace scoop {

class Node;

// The first screen: the logo, the progress bar and the versions, with SceneSplash on the root.
void BuildSplash(Node& root);

}  // namespace scoop
