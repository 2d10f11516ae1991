// The phone's side of the game: identity, consent, ads and the gallery. The game calls its methods by name, and it
// answers on a later frame with text messages to the scene object that "init_google" has named.
#pragma once

#include "core/Service.h"
#include "platform/activity/AdNetwork.h"

#include <optional>
#include <string_view>
#include <vector>

namespace peldram {

class Activity : public Service<Activity> {
public:
    // An integer argument is given in decimal.
    using Arguments = std::vector<std::string>;

    // Its files go under the folder: the device id, and the pictures in gallery/.
    explicit Activity(std::string folder);

    // Only "cmd_google" has a result. Throws for an unknown method or the wrong number of arguments.
    static int Call(std::string_view method, const Arguments& arguments = {});

    // Sends the game a message in the next frame.
    static void Post(std::string message);

    // Sees every call first. It may throw, or give the result in the method's place.
    std::function<std::optional<int>(std::string_view method, const Arguments& arguments)> intercept;

    // Starts as the build setting consent_region says.
    bool inConsentRegion;
    AdNetwork ads;

private:
    int Dispatch(std::string_view method, const Arguments& arguments);
    void Connect(const std::string& object, const std::string& method);
    int Command(std::string_view command);
    void ReportConsentRegion();
    void SaveIntoGallery(const std::string& picture) const;
    std::string DeviceId() const;
    void Deliver(const std::string& message) const;

    std::string mFolder;
    std::string mReceiverObject;
    std::string mReceiverMethod;
    AnswerQueue mAnswers;
};

} // namespace peldram
