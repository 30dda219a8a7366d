#include "App.h"

#include "runtime/ClassInfo.h"
