#pragma once

#include <functional>
#include <memory>
#include <string>

namespace game {

// An answer of the social SDK about an app link: the raw answer and the link it names.
struct AppLinkResult {
    std::string url;
    std::string rawResult;
};

// What the game asks of the social network's SDK.
class SocialSdk {
public:
    using Factory = std::function<std::unique_ptr<SocialSdk>()>;
    using LinkCallback = std::function<void(const AppLinkResult&)>;

    virtual ~SocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> onReady) = 0;
    // The link that opened the application.
    virtual void FetchAppLink(LinkCallback callback) = 0;
    // A link that led to the install, known to the network.
    virtual void FetchDeferredAppLink(LinkCallback callback) = 0;

    // Without a factory, the desktop's. The factory belongs to the current engine world.
    static void UseFactory(Factory factory);
    static std::unique_ptr<SocialSdk> Make();
};

// The desktop has no social network: the opening link is the one given with --launch-url, the
// deferred one is always empty. Every call is a record of the "social" backend.
class DesktopSocialSdk final : public SocialSdk {
public:
    static constexpr const char* kBackend = "social";

    bool IsInitialized() const override { return _initialized; }
    void Init(std::function<void()> onReady) override;
    void FetchAppLink(LinkCallback callback) override;
    void FetchDeferredAppLink(LinkCallback callback) override;

private:
    bool _initialized = false;
};

}  // namespace game
