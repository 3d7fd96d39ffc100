/*
 * Cuts square icons out of one atlas image and serves them by name or by list position.
 * SetDirectories stores the folders and drops what was loaded; the first Find or Count after it
 * runs Load, which takes the first folder with a placement file and has Read cut the cells. The
 * pixels are kept in a map by name, while a separate list keeps the file's order for lookups by
 * number.
 */
#include "engine/render/icon_atlas.h"

#include <fstream>
#include <memory>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/render/texture_library.h"

namespace engine {

IconAtlas& IconAtlas::Current() {
    static IconAtlas atlas;
    return atlas;
}

// Pointers that Find returned earlier dangle after this call, since it clears the map that owns
// the images.
void IconAtlas::SetDirectories(std::vector<std::filesystem::path> folders) {
    _folders = std::move(folders);
    _loaded = false;
    _icons.clear();
    _order.clear();
    ++_generation;
}

// The second folder is found from the running program: /opt/game/bin/run gives
// /opt/game/content/icons. It is left out when the link cannot be read.
std::vector<std::filesystem::path> IconAtlas::DefaultFolders(const std::filesystem::path& content) {
    std::vector<std::filesystem::path> folders{content / "icons"};
    std::error_code ec;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) folders.push_back(program.parent_path().parent_path() / "content" / "icons");
    return folders;
}

std::map<std::string, SpriteImage> IconAtlas::Read(const std::filesystem::path& image,
                                                   const std::filesystem::path& placement,
                                                   std::vector<std::string>& order) {
    nlohmann::json json;
    {
        std::ifstream in(placement);
        if (!in) throw std::runtime_error(placement.string() + ": cannot be read");
        // With exceptions off, malformed text comes back as a discarded value, so the error below
        // can name the file.
        json = nlohmann::json::parse(in, nullptr, false);
        if (json.is_discarded() || !json.is_object())
            throw std::runtime_error(placement.string() + ": not a JSON object");
    }
    const SpriteImage sheet = TextureLibrary::Read(image);
    const int width = sheet.width, height = sheet.height;
    const uint8_t* pixels = sheet.rgba.data();
    const auto cell = json.value("cell", 0);
    const auto& icons = json.contains("icons") ? json["icons"] : nlohmann::json();
    if (cell <= 0 || cell > 1024)
        throw std::runtime_error(placement.string() + ": cell: must lie in [1, 1024]");
    if (!icons.is_array()) throw std::runtime_error(placement.string() + ": icons: must be a list");
    std::map<std::string, SpriteImage> out;
    order.clear();
    for (size_t i = 0; i < icons.size(); ++i) {
        const auto& icon = icons[i];
        const std::string field = "icons[" + std::to_string(i) + "]";
        // A missing key reads as null and fails its type test, so absent and mistyped fields give
        // the same error.
        if (!icon.is_object() || !icon.value("name", nlohmann::json()).is_string() ||
            !icon.value("x", nlohmann::json()).is_number_integer() ||
            !icon.value("y", nlohmann::json()).is_number_integer())
            throw std::runtime_error(placement.string() + ": " + field + ": needs a name, x and y");
        const int x = icon["x"].get<int>(), y = icon["y"].get<int>();
        if (x < 0 || y < 0 || x + cell > width || y + cell > height)
            throw std::runtime_error(placement.string() + ": " + field +
                                     ": lies outside the atlas image");
        SpriteImage cut;
        cut.width = cut.height = cell;
        cut.rgba.resize(static_cast<size_t>(cell) * cell * 4);
        // Offsets are in bytes, four per pixel. In a sheet 256 wide with cell 64, row 1 of the
        // icon at x 64, y 0 starts at (256 + 64) * 4 = 1280 and lands at 256 in the cut.
        for (int row = 0; row < cell; ++row)
            std::copy_n(pixels + (static_cast<size_t>(y + row) * width + x) * 4,
                        static_cast<size_t>(cell) * 4,
                        cut.rgba.data() + static_cast<size_t>(row) * cell * 4);
        const std::string name = icon["name"].get<std::string>();
        order.push_back(name);
        // A repeated name keeps the last image, yet each entry still takes a position in the
        // order, so later indices do not shift.
        out[name] = std::move(cut);
    }
    return out;
}

void IconAtlas::Load() {
    // Set before reading, so a missing or broken atlas is logged once and not retried on every
    // lookup.
    _loaded = true;
    for (const std::filesystem::path& folder : _folders) {
        const auto image = folder / "Icons.png", placement = folder / "Icons.atlas.json";
        std::error_code ec;
        if (!std::filesystem::is_regular_file(placement, ec)) continue;
        try {
            _icons = Read(image, placement, _order);
        } catch (const std::exception& e) {
            LogError("The icon atlas is left out: {}", e.what());
        }
        // A placement file ends the search even when reading it failed; later folders are tried
        // only when it is absent.
        return;
    }
    if (!_folders.empty()) LogWarning("No icon atlas in the icon folders; icons draw as squares");
}

const SpriteImage* IconAtlas::Find(const std::string& name) {
    if (!_loaded) Load();
    if (auto it = _icons.find(name); it != _icons.end()) return &it->second;
    // An index, as rich text's <sprite=N> gives it.
    if (!name.empty() && name.size() < 4 &&
        name.find_first_not_of("0123456789") == std::string::npos) {
        // At most three digits get here, so the conversion cannot overflow or throw. An icon whose
        // name is itself a number was already matched above.
        const size_t index = std::stoul(name);
        if (index < _order.size()) return &_icons[_order[index]];
    }
    return nullptr;
}

size_t IconAtlas::Count() {
    if (!_loaded) Load();
    return _icons.size();
}

}  // namespace engine
