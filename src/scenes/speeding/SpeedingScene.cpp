#include "scenes/Journey.h"

namespace lirrow {

void buildSpeeding(Object& /*root*/) {}

}  // namespace lirrow
