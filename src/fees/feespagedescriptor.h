#pragma once
// The attorney's fee page as the page table lists it.
#include "shell/pagedescriptor.h"

namespace fees {
const PageDescriptor& pageDescriptor();
}
