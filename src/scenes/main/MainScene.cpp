#include "scenes/Journey.h"

namespace lirrow {

void buildMain(Object& /*root*/) {}

}  // namespace lirrow
