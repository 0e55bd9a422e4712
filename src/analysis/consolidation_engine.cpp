#include "analysis/consolidation_engine.h"

namespace quorvane::analysis {

const DebtCost& ConsolidationPlan::CostOf(int row) const { return costs_[static_cast<std::size_t>(row - 1)]; }
void ComputeDebtCosts(const illustration::Illustration&, ConsolidationPlan&) {}
void BuildConsolidationPlan(const illustration::Illustration&, ConsolidationPlan&) {}

}  // namespace quorvane::analysis
