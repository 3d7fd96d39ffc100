#pragma once

namespace engine {
class PreferenceStore;
}

namespace vell {

// The preference store the tools and services read and write: the application hands over its
// store at start-up. Without one, reads give their defaults and writes are dropped with a
// warning.
class PlayerPrefs {
public:
    // Not owned; pass null before the store goes away.
    static void Use(engine::PreferenceStore* store);
    static engine::PreferenceStore* Store();
};

}  // namespace vell
