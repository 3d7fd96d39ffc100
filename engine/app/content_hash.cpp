/*
 * Hashes the names and bytes of the regular files under a directory into one digest that does not
 * depend on where the directory lies.
 */
#include "engine/app/content_hash.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/reflect/hasher.h"

namespace engine {

uint64_t HashContentDirectory(const std::filesystem::path& directory) {
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(directory, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code kind;
        if (it->is_regular_file(kind))
            files.push_back(it->path().lexically_relative(directory).generic_string());
    }
    // The walk's order is unspecified, and the digest depends on order.
    std::sort(files.begin(), files.end());
    Hasher h;
    std::vector<char> buffer(1 << 16);
    for (const std::string& name : files) {
        h.Text(name);
        std::ifstream in(directory / name, std::ios::binary);
        while (in) {
            in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            // The last read comes up short and ends the loop, yet its gcount bytes still count.
            h.Bytes(buffer.data(), static_cast<size_t>(in.gcount()));
        }
        h.Value(uint8_t{0});
    }
    return h.Digest();
}

}  // namespace engine
