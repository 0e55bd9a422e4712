/*
 * Records every call the record file makes and answers whether a registered fault should fail it;
 * failCall and failStep only add to the list that before() checks.
 */
#include "platform/file_faults.h"

#include <algorithm>

namespace quorvane::platform {

void FileFaults::failCall(int nth, int errorNumber) {
    faults_.push_back(Fault{std::nullopt, nth, errorNumber});
}

void FileFaults::failStep(FileStep step, int nth, int errorNumber) {
    faults_.push_back(Fault{step, nth, errorNumber});
}

int FileFaults::before(FileStep step) {
    calls_.push_back(step);
    const int overall = static_cast<int>(calls_.size());
    const int ofStep = static_cast<int>(std::count(calls_.begin(), calls_.end(), step));
    for (const Fault& f : faults_) {
        // A fault with a step counts only calls of that step; one without counts every call. For
        // calls Open, Write, Write, the last is call 3 overall and Write 2, and the first matching
        // fault wins.
        const bool hit = f.step ? (*f.step == step && f.nth == ofStep) : f.nth == overall;
        if (hit) return f.errorNumber;
    }
    return 0;
}

}  // namespace quorvane::platform
