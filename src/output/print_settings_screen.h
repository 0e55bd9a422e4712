// The report print settings screen: edits the Illustration's print settings
// and the output file name; F4 produces the output, Esc leaves.
#pragma once

#include "output/output_context.h"

namespace quorvane::output {

// Runs the screen until Esc, which is then cleared from LastKey so that the
// calling screen does not act on it. Precondition: the Illustration passed
// validation.
void RunPrintSettingsScreen(OutputContext& context);

// The F4 action: formats the report when it is outdated, then shows, prints
// or writes it by the Print Destination. Nothing is output while the last
// formatting exceeded the report capacity. Clears reportOutdated.
void ProduceOutput(OutputContext& context);

}  // namespace quorvane::output
