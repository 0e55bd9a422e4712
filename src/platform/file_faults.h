// A test hook for the record file: makes one chosen system call fail, so a
// test can show what a failure at that point leaves on disk. The record file
// asks it before every call; without a hook nothing is ever injected.
#pragma once

#include <cerrno>
#include <optional>
#include <vector>

#include "platform/file_result.h"

namespace quorvane::platform {

class FileFaults {
public:
    // The nth call counted over every step (from 1) fails with errorNumber.
    void failCall(int nth, int errorNumber = EIO);
    // The nth call of `step` (from 1) fails with errorNumber.
    void failStep(FileStep step, int nth, int errorNumber = EIO);

    // Every call seen so far, in order, failed or not.
    const std::vector<FileStep>& calls() const { return calls_; }
    void forgetCalls() { calls_.clear(); }

    // Called by the record file before a call of `step`: the errno to fail
    // it with, or 0 to let it run. An injected write failure first writes
    // half of its bytes, as a full disk does.
    int before(FileStep step);

private:
    struct Fault {
        std::optional<FileStep> step;  // none: any step counts
        int nth;
        int errorNumber;
    };
    std::vector<Fault> faults_;
    std::vector<FileStep> calls_;
};

}  // namespace quorvane::platform
