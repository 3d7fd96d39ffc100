#include "vell/tools/log.h"

#include <memory>
#include <stdexcept>
#include <typeindex>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "vell/tools/transform_utils.h"
#include "vell/tools/type_name.h"

namespace vell {
namespace {

struct Describer {
    std::type_index key;
    bool (*derives)(const engine::Object&);
    Log::DescribeDelegate describe;
};

// In registration order: the first match wins, so the order is part of the behaviour.
std::unique_ptr<std::vector<Describer>>& Describers() {
    static std::unique_ptr<std::vector<Describer>> describers;
    return describers;
}

std::string DescribeComponent(const engine::Component& component) {
    const engine::SceneObject* owner = component.OwnerPtr();
    const engine::Scene* scene = owner ? owner->GetScene() : nullptr;
    std::string text = "\nat ";
    if (scene && !scene->Path().empty()) text += scene->Path() + "/";
    return text + TransformUtils::GetPath(owner);
}

std::string DescribeAsset(const engine::Asset& asset) {
    return "\nat " + asset.Name();
}

}  // namespace

void Log::Info(const std::type_info& senderType, std::string_view message) {
    Write(engine::Severity::Info, senderType, message);
}
void Log::Info(std::string_view senderName, std::string_view message) {
    Write(engine::Severity::Info, senderName, message);
}
void Log::Warning(const std::type_info& senderType, std::string_view message) {
    Write(engine::Severity::Warning, senderType, message);
}
void Log::Warning(std::string_view senderName, std::string_view message) {
    Write(engine::Severity::Warning, senderName, message);
}
void Log::Error(const std::type_info& senderType, std::string_view message) {
    Write(engine::Severity::Error, senderType, message);
}
void Log::Error(std::string_view senderName, std::string_view message) {
    Write(engine::Severity::Error, senderName, message);
}

void Log::Write(engine::Severity severity, const std::type_info& type, std::string_view text) {
    Write(severity, SimpleTypeName(type), text);
}

void Log::Write(engine::Severity severity, std::string_view name, std::string_view text) {
    std::string line;
    line.reserve(name.size() + text.size() + 3);
    line.append("[").append(name).append("] ").append(text);
    engine::Logger::Write(severity, line);
}

void Log::DescribeSender(const engine::Object& sender, std::string& message) {
    CheckDescribers();
    for (const Describer& d : *Describers()) {
        if (!d.derives(sender)) continue;
        message += d.describe(sender);
        return;
    }
}

void Log::CheckDescribers() {
    if (Describers()) return;
    Describers() = std::make_unique<std::vector<Describer>>();
    RegisterSenderDescriber<engine::Component>(&DescribeComponent);
    RegisterSenderDescriber<engine::Asset>(&DescribeAsset);
}

void Log::AddDescriber(const std::type_info& key, bool (*derives)(const engine::Object&),
                       DescribeDelegate describe) {
    CheckDescribers();
    std::vector<Describer>& list = *Describers();
    for (const Describer& d : list)
        if (d.key == std::type_index(key))
            throw std::invalid_argument("A sender describer for " + SimpleTypeName(key) +
                                        " is registered already");
    list.push_back({std::type_index(key), derives, std::move(describe)});
}

}  // namespace vell
