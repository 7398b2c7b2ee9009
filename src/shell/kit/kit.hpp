#pragma once

// Everything that a view needs; see docs/screens.md. A widget is built as Widget(parent, name, placement, ...).
#include "engine/core/template.hpp"
#include "shell/kit/buttons.hpp"
#include "shell/kit/controls.hpp"
#include "shell/kit/effects.hpp"
#include "shell/kit/graphics.hpp"
#include "shell/kit/lists.hpp"
#include "shell/kit/roots.hpp"
#include "shell/kit/style.hpp"
