// Collects the lines of both logs. An error line that the test has not taken fails the test.
#pragma once

#include "core/Log.h"

#include <string>
#include <vector>

namespace peldram {

class LogCapture {
public:
    explicit LogCapture(LogRouter& router = LogRouter::Current());
    ~LogCapture();

    // Every line so far, of any level.
    std::vector<std::string> Lines() const;
    // How many of them contain the text.
    int Count(std::string_view text) const;
    // The error lines since the last call.
    std::vector<std::string> TakeErrors();

private:
    LogRouter& mRouter;
    mutable std::mutex mMutex;
    std::vector<std::string> mLines;
    std::vector<std::string> mErrors;
};

} // namespace peldram
