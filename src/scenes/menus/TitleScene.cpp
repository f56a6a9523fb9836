#include "scenes/Journey.h"

namespace lirrow {

void buildTitle(Object& /*root*/) {}

}  // namespace lirrow
