#include "scenes/Journey.h"

namespace lirrow {

void buildSnow(Object& /*root*/) {}

}  // namespace lirrow
