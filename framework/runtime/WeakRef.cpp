#include "WeakRef.h"

#include "ClassInfo.h"

namespace fw {}  // namespace fw
