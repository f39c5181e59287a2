/*
 * Keeps the first hundred warnings passed to it and, when destroyed, adds one closing warning that
 * counts the ones it left out.
 */
#include "io/cLoadWarningCap.h"

cLoadWarningCap::~cLoadWarningCap() {
    if (mCount > listed)
        mWarnings.push_back(
            {mSection, "", std::to_string(mCount - listed) + " more " + mWhat + " not listed", 0, eLoadWarningKind::unreadable, ""});
}

void cLoadWarningCap::warn(const std::string& section, const std::string& key, const std::string& message,
                           size_t line, eLoadWarningKind kind, const std::string& name) {
    // Every call is counted, including those not listed, so the destructor's total gives how many
    // were left out.
    if (++mCount <= listed)
        mWarnings.push_back({section, key, message, line, kind, name});
}
