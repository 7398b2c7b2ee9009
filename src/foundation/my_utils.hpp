#pragma once

// All the small helpers of MyUtils. A file that needs one group may include just that one.
#include "foundation/images/image_cache.hpp"
#include "foundation/utils/collection_utils.hpp"
#include "foundation/utils/color_utils.hpp"
#include "foundation/utils/device_utils.hpp"
#include "foundation/utils/digest_utils.hpp"
#include "foundation/utils/file_utils.hpp"
#include "foundation/utils/formula_utils.hpp"
#include "foundation/utils/geometry_utils.hpp"
#include "foundation/utils/node_utils.hpp"
#include "foundation/utils/time_utils.hpp"
