#pragma once
// The place of a node of a court-fee schedule, found by its outline code.
#include "shell/choicetree.h"

#include <QLatin1String>

inline int positionOf(const ChoiceTree& tree, const char* code)
{
    for (int p = 0; p < tree.size(); ++p)
        if (tree.node(p).outline == QLatin1String(code))
            return p;
    return -1;
}
