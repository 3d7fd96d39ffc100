#pragma once

namespace vell {

// A configuration asset that build tooling may prepare before a build.
class IBuildConfig {
public:
    virtual ~IBuildConfig() = default;
    virtual void Prebuild() = 0;
};

}  // namespace vell
