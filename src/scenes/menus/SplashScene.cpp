#include "scenes/Journey.h"

namespace lirrow {

void buildSplash(Object& /*root*/) {}

}  // namespace lirrow
