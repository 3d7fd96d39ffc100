#pragma once

#include <functional>
#include <memory>
#include <string>

#include "vell/analytics/analytics_map.h"

namespace vell {

// What the crash-reporter provider asks of the crash reporter's SDK.
class CrashReporterSdk {
public:
    using Factory = std::function<std::unique_ptr<CrashReporterSdk>()>;

    virtual ~CrashReporterSdk() = default;
    virtual void SetUserId(const std::string& userId) = 0;
    // Replaces the key's earlier value.
    virtual void SetCustomKey(const std::string& name, const std::string& value) = 0;

    // As AttributionSdk's: without a factory, the SDK that writes records.
    static void UseFactory(Factory factory);
    static std::unique_ptr<CrashReporterSdk> Make();
};

// Records of the "crash" backend. Made, it turns the reports that crashes of earlier runs left in
// the records' directory into records; every change of the user id or a key is also handed to
// the crash handler, so that the next report carries it.
class RecordingCrashReporterSdk final : public CrashReporterSdk {
public:
    static constexpr const char* kBackend = "crash";

    RecordingCrashReporterSdk();
    void SetUserId(const std::string& userId) override;
    void SetCustomKey(const std::string& name, const std::string& value) override;

    // The context block of a report: "user_id: ...", then "key <name>: <value>" per key.
    static std::string FormatContext(const std::string& userId, const AnalyticsMap& keys);

private:
    void Publish();

    std::string _userId;
    AnalyticsMap _keys;
};

}  // namespace vell
