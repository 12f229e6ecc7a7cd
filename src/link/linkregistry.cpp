#include "link/linkregistry.h"

#include "courtfees/lawlinks.h"
#include "deadlines/lawlinks.h"
#include "fees/lawlinks.h"
#include "interest/lawlinks.h"
#include "travel/lawlinks.h"

namespace linkregistry {

const QList<PageLinks>& pages()
{
    static const QList<PageLinks> list = {
        {"Prodlení", &interest::lawLinks},
        {"Odměna a náhrady advokáta", &fees::lawLinks},
        {"Soudní poplatky", &courtfees::lawLinks},
        {"Cestovní náhrady", &travel::lawLinks},
        {"Lhůtník", &deadlines::lawLinks},
    };
    return list;
}

} // namespace linkregistry
