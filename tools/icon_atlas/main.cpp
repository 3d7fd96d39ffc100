// Lays the interface's icons out as one atlas: icon-atlas <icons folder> <output folder>.
// Reads Icons.json (the cell size in pixels, the columns, and the icon names in index order) and
// every <name>.svg beside it; writes Icons.svg with each icon in its cell, to be rendered to
// Icons.png, and Icons.atlas.json telling where each icon lies, in pixels from the top left.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The icon's own <svg> element, placed in its cell: x, y, width and height go on the element,
// and its ids are prefixed with the icon's name so that no two icons share one.
std::string Placed(const std::string& name, std::string svg, int x, int y, int cell,
                   const fs::path& file) {
    const size_t open = svg.find("<svg");
    if (open == std::string::npos || svg.find("viewBox") == std::string::npos)
        throw std::runtime_error(file.string() + ": an icon is one <svg> element with a viewBox");
    svg = svg.substr(open);
    for (const char* attribute : {"id=\"", "url(#", "href=\"#"}) {
        const std::string key = attribute;
        for (size_t at = svg.find(key); at != std::string::npos; at = svg.find(key, at + 1))
            svg.insert(at + key.size(), name + "_");
    }
    svg.insert(4, " x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
                      std::to_string(cell) + "\" height=\"" + std::to_string(cell) + "\"");
    return svg;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: icon-atlas <icons folder> <output folder>\n");
        return 2;
    }
    try {
        const fs::path folder = argv[1], output = argv[2];
        const fs::path manifest = folder / "Icons.json";
        nlohmann::json json;
        try {
            json = nlohmann::json::parse(Read(manifest));
        } catch (const nlohmann::json::exception& e) {
            throw std::runtime_error(manifest.string() + ": " + e.what());
        }
        const int cell = json.value("cell", 64), columns = json.value("columns", 8);
        if (cell < 8 || cell > 512 || columns < 1 || columns > 64)
            throw std::runtime_error(manifest.string() + ": cell must lie in [8, 512] and " +
                                     "columns in [1, 64]");
        const nlohmann::json& icons = json.at("icons");
        if (!icons.is_array() || icons.empty())
            throw std::runtime_error(manifest.string() + ": icons must list the icon names");
        const int rows = (static_cast<int>(icons.size()) + columns - 1) / columns;
        std::string atlas = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                            std::to_string(columns * cell) + "\" height=\"" +
                            std::to_string(rows * cell) + "\">\n";
        nlohmann::json placed = {{"cell", cell},
                                 {"width", columns * cell},
                                 {"height", rows * cell},
                                 {"icons", nlohmann::json::array()}};
        std::set<std::string> names;
        for (size_t i = 0; i < icons.size(); ++i) {
            if (!icons[i].is_string())
                throw std::runtime_error(manifest.string() + ": icons[" + std::to_string(i) +
                                         "] must be a name");
            const std::string name = icons[i].get<std::string>();
            if (!names.insert(name).second)
                throw std::runtime_error(manifest.string() + ": icons[" + std::to_string(i) +
                                         "]: '" + name + "' is listed twice");
            const int x = static_cast<int>(i % columns) * cell,
                      y = static_cast<int>(i / columns) * cell;
            const fs::path file = folder / (name + ".svg");
            atlas += Placed(name, Read(file), x, y, cell, file) + "\n";
            placed["icons"].push_back({{"name", name}, {"x", x}, {"y", y}});
        }
        atlas += "</svg>\n";
        fs::create_directories(output);
        std::ofstream(output / "Icons.svg") << atlas;
        std::ofstream(output / "Icons.atlas.json") << placed.dump(1) << "\n";
        std::printf("icon-atlas: %zu icons in %s\n", icons.size(), output.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "icon-atlas: %s\n", e.what());
        return 1;
    }
    return 0;
}
