#pragma once
// The two report definitions, as data: the interest report
// (`frxReportUrokZProdleni`) and the main report of a calculation
// (`frxReportMain`).

#include "reports/reportmodel.h"

namespace report {

const ReportDef& interestReportDefinition();
const ReportDef& mainReportDefinition();

} // namespace report
