#include "sdk/ads_analytics/events/parameter_retriever.hpp"

#include "sdk/core/fire_base_controller.hpp"

namespace scoop::sdk {

int DummyLogParameterValueRetriever::LevelDisplay() const { return FireBaseController::UserPropertyLevel(); }

std::string DummyLogParameterValueRetriever::Mode() const { return FireBaseController::UserPropertyMode(); }

}  // namespace scoop::sdk
