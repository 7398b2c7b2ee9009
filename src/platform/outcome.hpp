#pragma once

namespace scoop::platform {

// How an operation of an outside service ended.
enum class Outcome { Completed, Cancelled, Faulted };

}  // namespace scoop::platform
