#pragma once
// The links of the court-fee page's "Související předpisy".
#include "shell/lawlink.h"

namespace courtfees {
const QList<LawLink>& lawLinks();
}
