#include "scenes/Journey.h"

namespace lirrow {

void buildMeteors(Object& /*root*/) {}

}  // namespace lirrow
