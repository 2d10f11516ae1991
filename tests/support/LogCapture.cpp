/*
 * Mirrors the router's lines into two lists under a mutex: one keeps them all, the other holds the
 * errors until a test takes them or the destructor reports them.
 */
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace peldram {

LogCapture::LogCapture(LogRouter& router) : mRouter(router) {
    mRouter.SetMirror(LOG_TYPE::Note, [this](LOG_TYPE level, std::string_view line) {
        const std::lock_guard lock(mMutex);
        mLines.emplace_back(line);
        if (level == LOG_TYPE::Error)
            mErrors.emplace_back(line);
    });
}

LogCapture::~LogCapture() {
    // The mirror's callback holds `this`, so it has to go before the lists do.
    mRouter.SetMirror(LOG_TYPE::Note, {});
    for (const std::string& line : mErrors)
        ADD_FAILURE() << "unexpected error in the log: " << line;
}

std::vector<std::string> LogCapture::Lines() const {
    const std::lock_guard lock(mMutex);
    return mLines;
}

int LogCapture::Count(std::string_view text) const {
    int count = 0;
    // Works on a copy, and counts a line once even if the text occurs twice in it.
    for (const std::string& line : Lines())
        count += line.find(text) != std::string::npos;
    return count;
}

std::vector<std::string> LogCapture::TakeErrors() {
    const std::lock_guard lock(mMutex);
    return std::exchange(mErrors, {});
}

} // namespace peldram
