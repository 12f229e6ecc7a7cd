#pragma once
// The deadline page as the page table lists it.
#include "shell/pagedescriptor.h"

namespace deadlines {
const PageDescriptor& pageDescriptor();
}
