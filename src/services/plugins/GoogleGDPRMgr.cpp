/*
 * Forwards two consent commands to the activity: a check when the component starts, and the form
 * whenever ShowConsentForm is called.
 */
#include "services/plugins/GoogleGDPRMgr.h"

#include "platform/activity/Activity.h"
#include "platform/engine/objects/Fields.h"

namespace peldram {

const Type& GoogleGDPRMgr::StaticType() {
    static const Type type = Describe<GoogleGDPRMgr, Component>("GoogleGDPRMgr").Build();
    return type;
}

void GoogleGDPRMgr::ShowConsentForm() {
    Activity::Call("ShowGDPR");
}

void GoogleGDPRMgr::OnStarted() {
    Activity::Call("CheckForConsent");
}

} // namespace peldram
