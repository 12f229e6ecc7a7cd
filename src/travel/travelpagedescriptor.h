#pragma once
// The travel page as the page table lists it.
#include "shell/pagedescriptor.h"

namespace travel {
const PageDescriptor& pageDescriptor();
}
