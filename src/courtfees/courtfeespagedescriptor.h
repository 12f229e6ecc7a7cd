#pragma once
// The court-fee page as the page table lists it.
#include "shell/pagedescriptor.h"

namespace courtfees {
const PageDescriptor& pageDescriptor();
}
