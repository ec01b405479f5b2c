#pragma once

namespace ferrolyt {

// The integration method and its parameters. (Filled in with the integration methods.)
struct IntegrationSettings {};

}  // namespace ferrolyt
