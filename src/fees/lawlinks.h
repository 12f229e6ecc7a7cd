#pragma once
// The links of the attorney page's "Související předpisy".
#include "shell/lawlink.h"

namespace fees {
const QList<LawLink>& lawLinks();
}
