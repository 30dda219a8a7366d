#include "Delegate.h"

#include "Object.h"

namespace fw {

bool BoundMethod::operator==(const BoundMethod& other) const {
  return methodType_ == other.methodType_ && method_ == other.method_ && !target_.owner_before(other.target_) &&
         !other.target_.owner_before(target_);
}

bool BoundMethod::Call(void* args, void* result) const {
  // The target stays alive for the call even if the method drops its last other reference.
  std::shared_ptr<Object> target = target_.lock();
  if (!target) return false;
  thunk_(*target, method_, args, result);
  return true;
}

}  // namespace fw
