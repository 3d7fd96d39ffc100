#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace vell {

// A parameter of an event at the events service: an integer, a floating number or a text.
struct EventParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
};

// What the events provider asks of the events service's SDK.
class EventServiceSdk {
public:
    using Factory = std::function<std::unique_ptr<EventServiceSdk>()>;

    // The service's own names for the parameters of a purchase.
    static constexpr const char* ParameterPrice = "price";
    static constexpr const char* ParameterCurrency = "currency";
    static constexpr const char* ParameterTransactionId = "transaction_id";
    static constexpr const char* ParameterItemId = "item_id";

    virtual ~EventServiceSdk() = default;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name,
                          const std::vector<EventParameter>& parameters) = 0;

    // As AttributionSdk's: without a factory, the SDK that writes records.
    static void UseFactory(Factory factory);
    static std::unique_ptr<EventServiceSdk> Make();
};

// Every call a record of the "events" backend.
class RecordingEventServiceSdk final : public EventServiceSdk {
public:
    static constexpr const char* kBackend = "events";

    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetUserId(const std::string& userId) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override;

private:
    std::string _userId;
};

}  // namespace vell
