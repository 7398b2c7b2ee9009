#pragma once

#include "content/items/template_path.hpp"

// Nodes that hold one thing at a time: a decoration, a topping, a whole ice cream.
namespace scoop {

// Hides every child at once and destroys it, also in a holder that is hidden itself.
void EmptyHolder(Node& holder);
// Replaces what it holds with a copy of the template, at its pivot and in full size.
Node& FillHolder(Node& holder, const TemplatePath& contents);

}  // namespace scoop
