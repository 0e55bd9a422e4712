#include "analysis/payoff_engine.h"

namespace quorvane::analysis {

int PayoffPlan::Order(int) const { return 0; }
double PayoffPlan::MonthlyRate(int) const { return 0; }
double PayoffPlan::ScheduledPayment(int) const { return 0; }
double PayoffPlan::Payment(int, int) const { return 0; }
double PayoffPlan::Balance(int, int) const { return 0; }
double PayoffPlan::TotalPayment(int) const { return 0; }
void BuildPayoffPlan(const illustration::Illustration&, PayoffPlan&) {}
CurrentSituation ComputeCurrentSituation(const illustration::Illustration&, const PayoffPlan&, int) { return {}; }
PlanFigures PlanFiguresFor(const illustration::Illustration&, const PayoffPlan&, int) { return {}; }

}  // namespace quorvane::analysis
