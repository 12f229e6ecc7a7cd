#pragma once
// The links of the late-payment page's "Související předpisy".
#include "shell/lawlink.h"

namespace interest {
const QList<LawLink>& lawLinks();
}
