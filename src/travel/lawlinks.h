#pragma once
// The links of the sub-page "Související předpisy" of the page "Cestovní
// náhrady": the labour code's travel compensation and the decrees that set
// the basic rate and the fuel prices.

#include "shell/lawlink.h"

namespace travel {

const QList<LawLink>& lawLinks();

} // namespace travel
