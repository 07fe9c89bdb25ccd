#pragma once

namespace tsql {
struct ProcedureCall;
}

namespace appwarehouse {

// St_StorageDataAnalyse's kind "3": the candidate sending warehouses of a batch transfer's product line.
void transferSenders(tsql::ProcedureCall& call);

} // namespace appwarehouse
