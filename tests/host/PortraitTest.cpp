// Portraits by address: local files are fetched on a later frame, cached
// and announced once; other addresses, non-files and non-pictures fail,
// logged without the address.
#include <fstream>

#include "HostFixture.h"
#include "UserPortraitManager.h"

using namespace Velkgame::Host;

namespace {

class PortraitTest : public HostTest::HostFixture {
protected:
    // The stream is a temporary that closes at the end of its statement, so the bytes are on disk
    // before the path is returned. Binary mode keeps the \r\n of the PNG signature unchanged on
    // each platform.
    std::string WriteFile(const std::string& name, const std::string& bytes)
    {
        const auto path = _dataDir / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    // Only the eight signature bytes are real PNG; the rest is plain text, so the tests hold only
    // while a picture is recognised by its start and not decoded.
    const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + "rest of the picture";
};

TEST_F(PortraitTest, ALocalPictureIsCachedOnALaterFrameAndAnnouncedOnce)
{
    HostTest::EventRecorder<UserPortraitManager::PortraitDownloadedEvent> arrivals;
    const std::string path = WriteFile("face.png", png);
    UserPortraitManager::Download(path);
    UserPortraitManager::Download(path);  // a second fetch before the first finished
    // Still null after both calls: a local file is not read inside Download.
    EXPECT_EQ(UserPortraitManager::GetPortrait(path), nullptr);
    Frames(3);
    auto picture = UserPortraitManager::GetPortrait(path);
    ASSERT_TRUE(picture);
    EXPECT_EQ(std::string(picture->bytes.begin(), picture->bytes.end()), png);
    // One event for two downloads, carrying the address exactly as the caller gave it.
    EXPECT_EQ(arrivals.Payloads(), std::vector<std::string>{path});

    // The same file under another spelling is a new address: it is fetched again, cached under its
    // own key and announced as the second event.
    const std::string url = "file://" + path;
    UserPortraitManager::Download(url);
    Frames(2);
    EXPECT_TRUE(UserPortraitManager::GetPortrait(url));
    EXPECT_EQ(arrivals.Count(), 2);
}

TEST_F(PortraitTest, AddressesThatNameNoLocalPictureFailEveryTime)
{
    HostTest::EventRecorder<UserPortraitManager::PortraitDownloadedEvent> arrivals;
    const std::string notPicture = WriteFile("notes.txt", "hello");
    const struct {
        std::string url;
        const char* log;
    } cases[] = {
        {"https://example.invalid/a.png", "no network in this build"},
        {"file://remotehost/a.png", "no network in this build"},
        {_dataDir.string(), "not a regular file"},
        {(_dataDir / "missing.png").string(), "not a regular file"},
        {notPicture, "not a PNG or JPEG picture"},
    };
    for (const auto& c : cases) {
        // The second round shows that a failed address leaves nothing behind that a later lookup
        // could return as a portrait.
        for (int attempt = 0; attempt < 2; ++attempt) {
            UserPortraitManager::Download(c.url);
            Frames(2);
            EXPECT_EQ(UserPortraitManager::GetPortrait(c.url), nullptr) << c.url;
        }
        EXPECT_TRUE(_log->Contains(c.log)) << c.url;
        // The address is the player's: the log says what failed, not where.
        EXPECT_FALSE(_log->Contains(c.url)) << c.url;
    }
    EXPECT_TRUE(_log->Contains("url=***"));
    EXPECT_EQ(arrivals.Count(), 0);
}

TEST_F(PortraitTest, AnEmptyAddressStartsNothing)
{
    // The empty address is dropped before the manager writes a line, so unlike the failures above
    // it leaves no log entry.
    UserPortraitManager::Download("");
    Frames(2);
    EXPECT_EQ(UserPortraitManager::GetPortrait(""), nullptr);
    EXPECT_FALSE(_log->Contains("[UserPortraitManager]"));
}

}  // namespace
