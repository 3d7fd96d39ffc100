/*
 * Turns one recorded SDK call into a single line of JSON. ToLine writes the caller's time,
 * sequence number and id first, then the record's own fields, then its parameters through ValueOf.
 * The ordered JSON type keeps keys in the order they are assigned, where the default one would
 * sort them.
 */
#include "vell/analytics/records/analytics_record.h"

#include <nlohmann/json.hpp>

namespace vell {
namespace {

nlohmann::ordered_json ValueOf(const AnalyticsValue& value) {
    switch (value.GetKind()) {
        case AnalyticsValue::Kind::None:
            return nullptr;
        case AnalyticsValue::Kind::Int32:
        case AnalyticsValue::Kind::Int64:
            return value.AsInteger();
        case AnalyticsValue::Kind::Double:
        case AnalyticsValue::Kind::Float:
            return value.AsDouble();
        case AnalyticsValue::Kind::Bool:
            // The bool is read back from its text form; anything but "true" becomes false.
            return value.ToText() == "true";
        case AnalyticsValue::Kind::Text:
        case AnalyticsValue::Kind::Object:
            return value.ToText();
    }
    return nullptr;
}

}  // namespace

std::string AnalyticsRecord::ToLine(std::int64_t timestampMs, std::uint64_t seq,
                                    const std::string& id) const {
    nlohmann::ordered_json line;
    line["ts"] = timestampMs;
    line["seq"] = seq;
    line["id"] = id;
    line["backend"] = backend;
    line["op"] = op;
    line["user_id"] = userId;
    line["name"] = name;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Param& p : params) {
        nlohmann::ordered_json entry;
        entry["name"] = p.name;
        // The kind goes along because the JSON value alone cannot tell Int32 from Int64, Float
        // from Double or Text from Object.
        entry["type"] = AnalyticsValue::KindName(p.value.GetKind());
        entry["value"] = ValueOf(p.value);
        list.push_back(std::move(entry));
    }
    // The dump's indent of -1 keeps everything on one line, and line breaks inside texts are
    // escaped, so one record is one line.
    line["params"] = std::move(list);
    // Text from outside may hold invalid UTF-8: replaced, never thrown on.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace vell
