// Settings that survive a restart: one small JSON file in the configuration folder for each settings class.
//
// A settings class derives from UJsonBase<itself>, names its file in `kName` and lists its fields in StoredFields.
#pragma once

#include "core/Service.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace peldram {

class UJsonBaseC {
public:
    // Puts off saving: the file is written once, when the last open guard ends.
    class [[nodiscard]] Guard {
    public:
        explicit Guard(UJsonBaseC& guarded) : obj(guarded) { ++obj.mGuardCount; }
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;
        ~Guard();

    private:
        UJsonBaseC& obj;
    };

    UJsonBaseC(const UJsonBaseC&) = delete;
    UJsonBaseC& operator=(const UJsonBaseC&) = delete;
    virtual ~UJsonBaseC() = default;

    // A failure is logged and leaves the old file.
    virtual void Save();
    // Saves, unless a guard is open.
    void Flush();
    Guard guard() { return Guard(*this); }

protected:
    struct StoredField {
        std::string_view name;
        std::variant<bool*, std::int32_t*, float*, std::string*> value;
    };

    explicit UJsonBaseC(std::string_view name);

    // In the order of the file.
    virtual std::vector<StoredField> StoredFields() = 0;
    // Overwrites the fields that the file has. A file that is damaged in any way is logged and changes nothing.
    void Load();

private:
    std::string mConfigUri;
    int mGuardCount = 0;
};

// Owns the one instance of each settings class.
struct StoredSettings : Service<StoredSettings> {
    explicit StoredSettings(std::string configDir) : mConfigDir(std::move(configDir)) {}

    // Ends with "/".
    const std::string mConfigDir;
    std::map<std::string_view, std::unique_ptr<UJsonBaseC>> instances;
};

template <class T>
class UJsonBase : public UJsonBaseC {
public:
    // Reads the file on first use.
    static T& GetInstance() {
        std::unique_ptr<UJsonBaseC>& instance = StoredSettings::Current().instances[T::kName];
        if (!instance) {
            instance = std::make_unique<T>();
            static_cast<UJsonBase&>(*instance).Load();
        }
        return static_cast<T&>(*instance);
    }

protected:
    UJsonBase() : UJsonBaseC(T::kName) {}
};

} // namespace peldram
