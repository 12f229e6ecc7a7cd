#pragma once
// The links of the deadline page's "Související předpisy".
#include "shell/lawlink.h"

namespace deadlines {
const QList<LawLink>& lawLinks();
}
