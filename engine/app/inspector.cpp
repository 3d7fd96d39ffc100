/*
 * Draws a debug view of the world with Dear ImGui: a tree of scenes and objects, and the
 * components of the object selected in it. Events go through Handle, and Draw builds and renders
 * the whole interface anew each frame. Tree writes _selected and Components shows what it refers
 * to, so the two windows share that one reference.
 */
#include "engine/app/inspector.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <string>
#include <typeinfo>

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/reflect/json_writer.h"
#include "engine/reflect/type_registry.h"

namespace engine {
namespace {
// Objects, and arrays whose first element is itself structured, open as a tree and recurse;
// anything else goes on one line. So [1,2,3] is printed whole, while a list of objects gets one
// numbered node for each.
void Field(const std::string& name, const Json& value) {
    if (value.is_object() ||
        (value.is_array() && !value.empty() && value.front().is_structured())) {
        if (ImGui::TreeNode(name.c_str())) {
            if (value.is_object()) {
                for (auto& [key, v] : value.items()) Field(key, v);
            } else {
                for (size_t i = 0; i < value.size(); ++i) Field(std::to_string(i), value[i]);
            }
            ImGui::TreePop();
        }
        return;
    }
    ImGui::TextUnformatted(name.c_str());
    ImGui::SameLine(180);
    ImGui::TextUnformatted(value.dump().c_str());
}
}  // namespace

Inspector::Inspector(SDL_Window* window, void* glContext) {
    IMGUI_CHECKVERSION();
    // The backends attach to the current ImGui context, so it must exist before they start; the
    // destructor undoes the steps in reverse.
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // nothing written beside the game
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window, glContext);
    ImGui_ImplOpenGL3_Init("#version 330 core");
}

Inspector::~Inspector() {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool Inspector::Handle(const SDL_Event& event) {
    // ImGui is given the event even when the answer is false, so that it can tell what the pointer
    // and keys are doing.
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
            return io.WantCaptureMouse;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
            return io.WantCaptureKeyboard;
        default:
            return false;
    }
}

void Inspector::Tree(SceneObject& object) {
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
    if (object.ChildCount() == 0) flags |= ImGuiTreeNodeFlags_Leaf;
    if (_selected.Get() == &object) flags |= ImGuiTreeNodeFlags_Selected;
    if (!object.ActiveInHierarchy())
        ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32(140, 140, 140, 255));
    // The object's address is the node's id, so siblings with the same name stay apart; "%s" keeps
    // a percent sign in a name from being read as a format.
    bool open = ImGui::TreeNodeEx(static_cast<void*>(&object), flags, "%s", object.Name().c_str());
    if (!object.ActiveInHierarchy()) ImGui::PopStyleColor();
    // A click on the arrow opens the node without changing the selection.
    if (ImGui::IsItemClicked() && !ImGui::IsItemToggledOpen()) _selected = &object;
    if (open) {
        for (const auto& child : object.Children()) Tree(*child);
        ImGui::TreePop();
    }
}

void Inspector::Components(SceneObject& object) {
    ImGui::Text("%s", object.Path().c_str());
    Vec3 p = object.Position(), r = object.EulerAngles(), s = object.LossyScale();
    ImGui::Text("position %.2f %.2f %.2f", p.x, p.y, p.z);
    ImGui::Text("rotation %.1f %.1f %.1f", r.x, r.y, r.z);
    ImGui::Text("scale    %.2f %.2f %.2f   layer %d", s.x, s.y, s.z, object.Layer());
    for (const auto& component : object.Components()) {
        const Component& c = *component;
        const TypeInfo* info = TypeRegistry::Get().Find(c);
        // A type missing from the registry shows its C++ type name and no fields.
        std::string name = info ? info->name : typeid(c).name();
        if (!component->Enabled()) name += " (disabled)";
        // Two components of one type on an object would otherwise share an id and open together.
        ImGui::PushID(component.get());
        if (ImGui::CollapsingHeader(name.c_str(), ImGuiTreeNodeFlags_DefaultOpen) && info &&
            info->write) {
            // The fields are written out afresh while the header is open; what is shown is a copy
            // and cannot be edited.
            Json fields;
            JsonWriter writer(fields);
            info->write(*component, writer);
            for (auto& [key, value] : fields.items()) Field(key, value);
        }
        ImGui::PopID();
    }
}

void Inspector::Draw(World& world) {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();

    const TimeState& t = world.TimeValues();
    ImGui::SetNextWindowPos(ImVec2(10, 40), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(320, 520), ImGuiCond_FirstUseEver);
    ImGui::Begin("Scenes");
    ImGui::Text("frame %.2f ms (%.0f fps)  fixed step %.0f ms", t.unscaledDeltaTime * 1000.0,
                ImGui::GetIO().Framerate, t.fixedStep * 1000.0);
    ImGui::Text("frame %llu, time %.2f s, scale %.2f",
                static_cast<unsigned long long>(t.frameCount), t.time, t.scale);
    ImGui::Separator();
    auto scene = [&](Scene& s) {
        if (ImGui::TreeNodeEx(static_cast<void*>(&s), ImGuiTreeNodeFlags_DefaultOpen, "%s",
                              s.Name().c_str())) {
            for (const auto& root : s.Roots()) Tree(*root);
            ImGui::TreePop();
        }
    };
    for (const auto& s : world.Scenes()) scene(*s);
    if (Scene* kept = world.KeptScene()) scene(*kept);
    ImGui::End();

    // The window is left out when nothing is selected or the reference no longer gives an object.
    if (SceneObject* selected = _selected.Get()) {
        ImGui::SetNextWindowPos(ImVec2(340, 40), ImGuiCond_FirstUseEver);
        ImGui::SetNextWindowSize(ImVec2(380, 520), ImGuiCond_FirstUseEver);
        ImGui::Begin("Object");
        Components(*selected);
        ImGui::End();
    }

    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace engine
