#include "SocketCore.h"

#include "../runtime/ClassInfo.h"

namespace fw {}  // namespace fw
