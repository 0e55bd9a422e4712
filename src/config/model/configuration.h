// The configuration the program runs with: the stored record, the printer
// that report printing uses and the print parameters. The toolkit keeps the
// settings it draws and edits with (colours, sound, erase switches) itself;
// they are copied from and to the record when the file is read and written.
#pragma once

#include "config/model/config_record.h"
#include "config/model/print_parameters.h"
#include "config/model/printer_definition.h"

namespace quorvane::config {

struct Configuration {
    ConfigRecord record = ConfigRecord::Defaults();
    PrinterDefinition activePrinter = PrinterDefinition::Empty();
    PrintParameters printing;
};

}  // namespace quorvane::config
