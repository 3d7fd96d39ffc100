/*
 * Checks what the program learns about the machine and its install, and how it opens web
 * addresses. Environment variables steer much of this, so the tests set them through scoped
 * objects that last for one case or block, and stored files go to temporary directories. Opening
 * an address is tried switched off, without an opener, and with a small script in the opener's
 * place.
 */
#include "engine/platform/device.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <fstream>
#include <set>

#include "tests/platform/test_support.h"

namespace engine {
namespace {

using test::LogCapture;
using test::ScopedEnv;
using test::TempDir;

TEST(Device, CountryComesFromTheLocaleTerritory) {
    struct Case {
        const char* locale;
        const char* country;
    };
    // The accepted form is a language in letters, an underscore and exactly two letters, followed
    // by the end of the text, a dot or an at sign. So pt_br gives BR in capitals, while es_419,
    // en_USA and zh_Hant_TW give nothing.
    const Case cases[] = {
        {"en_US.UTF-8", "US"},
        {"de_DE@euro", "DE"},
        {"sr_RS.UTF-8@latin", "RS"},
        {"pt_br", "BR"},
        {"fr_CA", "CA"},
        {"C", ""},
        {"C.UTF-8", ""},
        {"POSIX", ""},
        {"en", ""},
        {"es_419.UTF-8", ""},
        {"_US", ""},
        {"en_USA", ""},
        {"en_U", ""},
        {"e1_US", ""},
        {"", ""},
        {"zh_Hant_TW.UTF-8", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Device::CountryOfLocale(c.locale), c.country) << "locale '" << c.locale << "'";
}

TEST(Device, CountryUsesTheFirstSetLocaleVariable) {
    struct Case {
        std::optional<std::string> all, messages, lang;
        const char* country;
    };
    // An empty variable counts as unset, so the second row passes over LC_ALL and takes DE from
    // LC_MESSAGES.
    const Case cases[] = {
        {"fr_FR.UTF-8", "de_DE", "en_US", "FR"},
        {"", "de_DE", "en_US", "DE"},
        {std::nullopt, std::nullopt, "en_GB.UTF-8", "GB"},
        {"C", "de_DE", "en_US", ""},  // an explicit C locale names no country: no fallback
        {std::nullopt, std::nullopt, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        const ScopedEnv all("LC_ALL", c.all), messages("LC_MESSAGES", c.messages),
            lang("LANG", c.lang);
        EXPECT_EQ(Device::Country(), c.country)
            << c.all.value_or("-") << " " << c.messages.value_or("-") << " "
            << c.lang.value_or("-");
    }
}

TEST(Device, NewUuidIsRandomVersion4) {
    std::set<std::string> seen;
    for (int i = 0; i < 64; ++i) {
        const std::string id = Device::NewUuid();
        ASSERT_TRUE(Device::IsUuid(id)) << id;
        // With groups of 8-4-4-4-12 characters, the third starts at 8 + 1 + 4 + 1 = 14 with the
        // version digit and the fourth at 14 + 4 + 1 = 19 with the variant, which is 8, 9, a or b.
        EXPECT_EQ(id[14], '4') << id;
        EXPECT_NE(std::string_view("89ab").find(id[19]), std::string_view::npos) << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 64u);
}

TEST(Device, DeviceIdIsMadeOnceAndKeptPerInstall) {
    TempDir temp;
    const Storage storage(temp.path() / "one");
    const std::string id = Device::DeviceId(storage);
    ASSERT_TRUE(Device::IsUuid(id));
    EXPECT_EQ(Device::DeviceId(storage), id);
    // A new Storage on the same directory gives the same id, so it comes from disk and not from
    // the object.
    EXPECT_EQ(Device::DeviceId(Storage(temp.path() / "one")), id);
    EXPECT_NE(Device::DeviceId(Storage(temp.path() / "two")), id);

    // Text that is no UUID is not handed out as an id: a new one is made and stored in its place.
    ASSERT_TRUE(storage.Write(Device::kDeviceIdFile, "../../etc/machine-id"));
    const std::string replaced = Device::DeviceId(storage);
    EXPECT_TRUE(Device::IsUuid(replaced));
    EXPECT_EQ(Device::DeviceId(storage), replaced);
    EXPECT_EQ(storage.Read(std::string(Device::kDeviceIdFile) + ".corrupt.1"),
              "../../etc/machine-id");  // kept aside, not lost

    // Something there that cannot be read is never written over.
    const Storage blocked(temp.path() / "three");
    std::filesystem::create_directory(blocked.PathOf(Device::kDeviceIdFile));
    EXPECT_TRUE(Device::IsUuid(Device::DeviceId(blocked)));
    EXPECT_TRUE(std::filesystem::is_directory(blocked.PathOf(Device::kDeviceIdFile)));
}

TEST(Device, OnlyPlainWebAddressesAreOpened) {
    struct Case {
        // A std::string, since the last address holds a NUL. Its 22 characters are 20 up to the
        // slash, the NUL and the x; as a plain literal it would stop at the slash and count as
        // openable.
        std::string url;
        bool openable;
    };
    const Case cases[] = {
        {"https://example.com", true},
        {"http://example.com/a?b=1&c=2#top", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"https://例え.jp/パス", true},
        {"", false},
        {"http://", false},
        {"https://", false},
        {"ftp://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {" https://example.com", false},
        {"-https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n", false},
        {"https://example.com/\t", false},
        {"https://example.com/\x7f", false},
        {std::string("https://example.com/\0x", 22), false},
    };
    // Keeps the test from opening anything, so OpenUrl returns false for good addresses too. The
    // warning count tells a refused address from one that was only held back.
    const ScopedEnv noOpen("VG_NO_OPEN_URL", "1");
    for (const Case& c : cases) {
        SCOPED_TRACE("url '" + c.url + "'");
        EXPECT_EQ(Device::IsOpenableUrl(c.url), c.openable);
        LogCapture log;
        EXPECT_FALSE(Device::OpenUrl(c.url));
        EXPECT_EQ(log.Count(Severity::Warning), c.openable ? 0 : 1);
    }
}

TEST(Device, OpenUrlFailsWithoutAnOpener) {
    TempDir emptyBin;
    const ScopedEnv path("PATH", emptyBin.path().string());
    const ScopedEnv open("VG_NO_OPEN_URL", std::nullopt);
    LogCapture log;
    EXPECT_FALSE(Device::OpenUrl("https://example.com"));
    EXPECT_EQ(log.Count(Severity::Warning), 1);
}

TEST(Device, OpenUrlHandsTheAddressVerbatimToTheOpener) {
    TempDir bin;
    const std::filesystem::path opened = bin.path() / "opened";
    {
        // The inner block closes the script before it is run, since Linux refuses to execute a
        // file that is still open for writing.
        std::ofstream script(bin.path() / "xdg-open");
        script << "#!/bin/sh\nprintf '%s' \"$1\" > \"$VG_TEST_OPENED\"\n";
    }
    ASSERT_EQ(::chmod((bin.path() / "xdg-open").c_str(), 0755), 0);
    const ScopedEnv path("PATH", bin.path().string());
    const ScopedEnv open("VG_NO_OPEN_URL", std::nullopt);
    const ScopedEnv target("VG_TEST_OPENED", opened.string());

    // The opener is orphaned on purpose; as subreaper we can still wait for it.
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    // Full of characters a shell would act on. The ${IFS} takes the place of a space, which would
    // get the address refused.
    const std::string url = "https://example.com/?q=$(touch${IFS}pwned);'\"`id`&x=|";
    EXPECT_TRUE(Device::OpenUrl(url));
    int status = 0;
    // Waits for the script to end, so its output is complete before it is read.
    EXPECT_GT(::waitpid(-1, &status, 0), 0);
    ::prctl(PR_SET_CHILD_SUBREAPER, 0);

    std::ifstream in(opened);
    const std::string received{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(received, url);
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST(Device, InstallFacts) {
    {
        // With the variable unset, the name falls back to manual.
        const ScopedEnv installer("VG_INSTALLER", std::nullopt);
        EXPECT_EQ(Device::InstallerName(), "manual");
    }
    {
        const ScopedEnv installer("VG_INSTALLER", "itch");
        EXPECT_EQ(Device::InstallerName(), "itch");
    }
#ifdef NDEBUG
    EXPECT_EQ(ToString(Device::InstallMode()), "Release");
#else
    EXPECT_EQ(ToString(Device::InstallMode()), "Developer");
#endif
    EXPECT_EQ(Device::AppVersion(), VG_VERSION);
    EXPECT_FALSE(Device::IsEditor());
}

}  // namespace
}  // namespace engine
