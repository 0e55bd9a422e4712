/*
 * Turns a FileError into words and into a run-time error number. describe builds "path: step
 * failed: problem" from two switch tables. runtimeErrorCode picks a number by checking the most
 * specific conditions first.
 */
#include "platform/file_result.h"

#include <cerrno>
#include <cstring>

namespace quorvane::platform {

namespace {

std::string_view StepText(FileStep step) {
    switch (step) {
        case FileStep::Open: return "open";
        case FileStep::Inspect: return "inspection";
        case FileStep::Read: return "read";
        case FileStep::Write: return "write";
        case FileStep::Sync: return "flush to disk";
        case FileStep::Truncate: return "truncation";
        case FileStep::Rename: return "rename";
        case FileStep::Remove: return "removal";
        case FileStep::Lock: return "locking";
    }
    // Reached only for a value outside the enum, so every switch still returns something.
    return "operation";
}

std::string ProblemText(const FileError& e) {
    switch (e.problem) {
        // For a System problem the text is the C library's message for the saved errno.
        case FileProblem::System: return std::strerror(e.errorNumber);
        case FileProblem::NotRegularFile: return "not a regular file";
        case FileProblem::NoSuchRecord: return "no such record";
        case FileProblem::ShortFile: return "the file ends inside a record";
        case FileProblem::BadLength: return "not a whole number of records";
        case FileProblem::LockBusy: return "another program is using the file";
        case FileProblem::Changed: return "another program changed the file";
        case FileProblem::Full: return "the file is full";
    }
    return "unknown problem";
}

}  // namespace

bool FileError::missing() const {
    return step == FileStep::Open && problem == FileProblem::System && errorNumber == ENOENT;
}

std::string FileError::describe() const {
    return path.string() + ": " + std::string(StepText(step)) + " failed: " + ProblemText(*this);
}

// The order decides overlapping cases. A read refused with EACCES gives 5, not 100, because the
// access check comes before the step check. A write failing with ENOSPC falls through to 101.
int FileError::runtimeErrorCode() const {
    if (missing()) return 2;
    if (problem == FileProblem::System && errorNumber == ENOTDIR) return 3;
    if (problem == FileProblem::System && (errorNumber == EACCES || errorNumber == EPERM)) return 5;
    if (problem == FileProblem::NotRegularFile) return 5;
    if (step == FileStep::Read || problem == FileProblem::ShortFile) return 100;
    if (step == FileStep::Write || step == FileStep::Sync || step == FileStep::Truncate) return 101;
    return 102;
}

}  // namespace quorvane::platform
