#pragma once

#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/content.h"
#include "engine/core/scene_object.h"
#include "engine/reflect/load_errors.h"

namespace game {

// Where a table refresh finds its rows in a loaded content directory: the data assets under
// assets/<folder>/ and the templates under templates/<folder>/, in file-name order (subfolders
// included), so a reload gives the same table on every machine.
class RowSource {
public:
    RowSource(const engine::Content& content, std::filesystem::path directory,
              engine::LoadErrors& errors);

    // Names the table being refreshed in the problems reported from now on.
    void ForTable(std::string file, std::string name) {
        _file = std::move(file);
        _table = std::move(name);
    }

    // The rows of type Row in folder: data assets of that class, or, for a component class, the
    // templates whose root carries one.
    template <class Row>
    std::vector<Row*> Gather(const std::string& folder) const {
        std::vector<Row*> rows;
        if constexpr (std::is_base_of_v<engine::Asset, Row>) {
            for (auto& name : Names("assets", folder))
                if (auto* row = dynamic_cast<Row*>(_content.FindAsset(name))) rows.push_back(row);
        } else {
            for (auto& name : Names("templates", folder))
                if (auto* root = _content.FindTemplate(name))
                    if (auto* row = root->GetComponent<Row>()) rows.push_back(row);
        }
        return rows;
    }

    // Replaces rows by those of folder; an empty folder name (a table without a path) leaves them.
    template <class Row>
    void Fill(const std::string& folder, std::vector<engine::Ref<Row>>& rows) const {
        if (folder.empty()) return;
        rows.clear();
        for (Row* row : Gather<Row>(folder)) rows.emplace_back(row);
    }

private:
    // File stems under <kind>/<folder>/; a folder that would leave the content directory is
    // reported and gives nothing.
    std::vector<std::string> Names(const char* kind, const std::string& folder) const;

    const engine::Content& _content;
    std::filesystem::path _directory;
    engine::LoadErrors& _errors;
    std::string _file;
    std::string _table;
};

}  // namespace game
