#include "scenes/Journey.h"

namespace lirrow {

void buildEnding(Object& /*root*/) {}

}  // namespace lirrow
