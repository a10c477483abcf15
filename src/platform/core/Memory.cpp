/*
 * Fixes the C library's direct-mapping threshold at kLargeBlock, ending its automatic growth.
 */
#include "platform/core/Memory.h"

#include <malloc.h>

namespace platform {

void giveLargeBlocksBack() {
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

}  // namespace platform
