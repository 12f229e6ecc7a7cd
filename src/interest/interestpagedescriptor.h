#pragma once
// The late-payment page as the page table lists it.
#include "shell/pagedescriptor.h"

namespace interest {
const PageDescriptor& pageDescriptor();
}
