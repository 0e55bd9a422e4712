// The small windows of the filer: the status windows shown while the file
// is worked on, and the messages of file problems.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/file_result.h"
#include "ui/scoped_window.h"
#include "ui/ui.h"

namespace quorvane::filer {

struct FilerContext;

enum class IndexState { Ready, NoFile, Unreadable };
// LoadClientIndex with the result it found: a file problem is named in a
// message that ends with `outcomeOnFailure`.
IndexState LoadClientIndexFor(FilerContext& context, std::string_view outcomeOnFailure);

// A message in the Error attribute, frame style 1, titled " Error ".
void ShowFilerError(ui::Ui& ui, const std::vector<std::string>& lines);
// A message in the Error attribute, frame style 1, titled " Warning ".
void ShowFilerWarning(ui::Ui& ui, const std::vector<std::string>& lines);

// "What failed", the file's name with the step and the reason, and what
// became of the data.
std::vector<std::string> FileProblemLines(std::string_view headline, const platform::FileError& error,
                                          std::string_view outcome);

// What a failed change left of the file, told truly: `kept` when nothing
// changed, `unconfirmed` when the change was made but the disk did not
// confirm it, `damaged` when a write stopped part way and could not be
// undone.
std::string_view AfterFailure(const platform::FileError& error, std::string_view kept, std::string_view unconfirmed,
                              std::string_view damaged);

}  // namespace quorvane::filer
