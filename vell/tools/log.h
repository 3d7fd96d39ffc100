#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace vell {

// The logging front of the tools: every line reads "[" + sender type + "] " + message and goes
// to the engine's log at one of three severities. A sender given as an object also gets where it
// lives appended, by the describer registered for its kind (components: scene and hierarchy path;
// data assets: asset name).
//
// Three sender forms per severity: an object pointer (Info(this, ...); a null sender writes
// nothing), a type (Info<T>(...) or Info(typeid(T), ...); the name without namespace) or a name.
class Log {
public:
    using DescribeDelegate = std::function<std::string(const engine::Object&)>;
    template <class T>
    using DescribeDelegateOf = std::function<std::string(const T&)>;

    template <class S>
    requires std::is_class_v<S>
    static void Info(const S* sender, std::string_view message) {
        WriteFrom(engine::Severity::Info, sender, message);
    }
    template <class T>
    static void Info(std::string_view message) {
        Info(typeid(T), message);
    }
    static void Info(const std::type_info& senderType, std::string_view message);
    static void Info(std::string_view senderName, std::string_view message);

    template <class S>
    requires std::is_class_v<S>
    static void Warning(const S* sender, std::string_view message) {
        WriteFrom(engine::Severity::Warning, sender, message);
    }
    template <class T>
    static void Warning(std::string_view message) {
        Warning(typeid(T), message);
    }
    static void Warning(const std::type_info& senderType, std::string_view message);
    static void Warning(std::string_view senderName, std::string_view message);

    template <class S>
    requires std::is_class_v<S>
    static void Error(const S* sender, std::string_view message) {
        WriteFrom(engine::Severity::Error, sender, message);
    }
    template <class T>
    static void Error(std::string_view message) {
        Error(typeid(T), message);
    }
    static void Error(const std::type_info& senderType, std::string_view message);
    static void Error(std::string_view senderName, std::string_view message);

    // Appends the description of the first registered describer whose type is a proper base of
    // the sender's type; nothing when none is.
    static void DescribeSender(const engine::Object& sender, std::string& message);

    // Describes senders whose type derives from T (T itself excluded). Describers are tried in
    // the order they were registered, after the two built-in ones; a second describer for the
    // same T is refused with std::invalid_argument.
    template <class T>
    static void RegisterSenderDescriber(DescribeDelegateOf<T> describer) {
        static_assert(std::is_base_of_v<engine::Object, T>, "describers describe engine objects");
        AddDescriber(
            typeid(T),
            [](const engine::Object& sender) {
                return dynamic_cast<const T*>(&sender) != nullptr && typeid(sender) != typeid(T);
            },
            [describer = std::move(describer)](const engine::Object& sender) {
                return describer(dynamic_cast<const T&>(sender));
            });
    }

    // Makes the describer list with its built-ins (components, then data assets) if not yet made.
    static void CheckDescribers();

private:
    template <class S>
    static void WriteFrom(engine::Severity severity, const S* sender, std::string_view message) {
        if (!sender) return;
        std::string text(message);
        if constexpr (std::is_base_of_v<engine::Object, S>) DescribeSender(*sender, text);
        if constexpr (std::is_base_of_v<engine::Component, S>)
            Write(severity, std::string(sender->TypeName()), text);
        else if constexpr (std::is_polymorphic_v<S>)
            Write(severity, typeid(*sender), text);
        else
            Write(severity, typeid(S), text);
    }

    static void Write(engine::Severity severity, const std::type_info& type, std::string_view text);
    static void Write(engine::Severity severity, std::string_view name, std::string_view text);
    static void AddDescriber(const std::type_info& key, bool (*derives)(const engine::Object&),
                             DescribeDelegate describe);
};

}  // namespace vell
