#include "illustration/model/validation.h"

namespace quorvane::illustration {

std::optional<ValidationFailure> ValidateIllustration(const Illustration&) { return std::nullopt; }

}  // namespace quorvane::illustration
