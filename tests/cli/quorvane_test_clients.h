// Clients that use every field of the export: both reduction types, gaps in
// the debt table, names with commas, quotes and code page characters, and a
// client without debts.
#pragma once

#include <string>
#include <vector>

#include "cli_fixture.h"
#include "illustration/priority_ranking.h"

namespace quorvane::cli::testing {

inline std::vector<illustration::Illustration> VariedClients() {
    illustration::Illustration anne = MakeClient("Anne", FiveDebts());
    anne.SetRecordTag("1.21");
    anne.SetTitle("Plan \"A\", revised");
    anne.SetPriorityMethod(3);
    anne.SetExtraPayment(25.50);
    anne.SetDollarValues(true);
    anne.SetDateFormat(18);
    anne.SetDebtName(4, "");  // a gap in the table
    anne.SetDebtName(6, "Caf\x82 Card");
    illustration::RankPriorities(anne);  // as the debt entry screen leaves them

    illustration::Illustration consolidated = Consolidation("Consolidated");
    consolidated.SetConsolidateMethod(illustration::kConsolidateTerm);
    consolidated.SetMonthsInLoan(60);
    consolidated.SetPaymentAmount(432.10);
    consolidated.SetPagesToPrint(3);

    illustration::Illustration empty;
    empty.SetDefaults("02/29/00", analysis::testing::kPrintDefaults);
    empty.SetProducedFor("Nobody, Yet");

    illustration::Illustration nameless = MakeClient("", ThreeDebts(), "12/31/99");
    illustration::Illustration many = MakeClient("M\x81ller", FiveDebts(), "01/31/93");
    many.SetDebtName(20, "Last Row");
    many.SetCurrentBalance(20, 999999.99);
    many.SetPayoffPriority(20, 99);  // typed, for User Specified
    return {anne, consolidated, empty, nameless, many};
}

inline std::string Golden(const std::string& name) {
    return ReadFile(std::filesystem::path(QUORVANE_TEST_DATA) / name);
}

}  // namespace quorvane::cli::testing
