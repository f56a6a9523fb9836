#include "scenes/Journey.h"

namespace lirrow {

void buildCredits(Object& /*root*/) {}

}  // namespace lirrow
