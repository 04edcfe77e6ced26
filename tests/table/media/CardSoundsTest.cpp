/*
 * Checks CardSoundSet at two levels: against a recording sound service, where file names and
 * stream ids are compared, and against the real mixer, where loudness is measured from the samples
 * it writes to a file. In both, load() runs a SoundLoader on a folder and passes its cache to
 * CardSoundSet, which then plays by index. The audible tests call useDriver() before load(), so
 * that loading already meets the chosen driver.
 */
#include "foundation/SystemLogging.h"
#include "platform/Files.h"
#include "support/Fixture.h"
#include "table/media/CardSoundSet.h"
#include "table/media/SoundLoader.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>
#include <QtEndian>

namespace fennick::table {
namespace {

using foundation::SystemLogging;
using platform::SoundService;

class CardSoundsTest : public test::Fixture {
protected:
    // The string records the order of events: three dots and one exclamation mark for four sounds,
    // so one of them has no event of its own. A folder with unreadable files has to give the same
    // trace.
    void load(const QString& folder = SoundLoader::SOUND_PATH) {
        QString events;
        const auto loader = make<SoundLoader>(folder);
        loader->addEventListener(SoundLoader::LOADING_SOUND_COMPLETE, owner, [&] { events += '.'; });
        loader->addEventListener(SoundLoader::LOADING_ALL_SOUNDS_COMPLETE, owner, [&] { events += '!'; });
        loader->startLoading();
        EXPECT_FALSE(SoundLoader::loadingComplete());
        // Nothing is complete when startLoading() returns; the rest runs as tasks that are due at
        // once, so advancing by zero is enough.
        clock.advance(0ms);
        EXPECT_EQ(events, "...!");
        EXPECT_TRUE(SoundLoader::loadingComplete());
        CardSoundSet::initialize(loader->flushAllFromCache());
    }
};

TEST_F(CardSoundsTest, EachIndexPlaysItsFileAndOthersPlayNothing) {
    load();
    // The four sounds have the indexes 0 to 3; -1 and 4 are the nearest wrong ones and must add
    // nothing.
    for (int index = -1; index <= 4; ++index)
        CardSoundSet::playSoundDependingOnSettings(index);
    EXPECT_EQ(sounds.played, QStringList({"discarding_128.mp3", "drag_and_drop_128.mp3", "drawing_128.mp3",
                                          "start_discarding_128.mp3"}));
}

TEST_F(CardSoundsTest, ControlsReachTheLastPlaybackEvenWhileMuted) {
    load();
    CardSoundSet::playSoundDependingOnSettings(CardSoundSet::INDEX_DRAWING);
    CardSoundSet::playSoundDependingOnSettings(CardSoundSet::INDEX_DRAWING);
    CardSoundSet::setMutedSound(true);
    CardSoundSet::playSoundDependingOnSettings(CardSoundSet::INDEX_DRAWING);

    CardSoundSet::pauseSound(CardSoundSet::INDEX_DRAWING);
    CardSoundSet::resumeSound(CardSoundSet::INDEX_DRAWING);
    // The second audible play got stream 1, and the muted third one neither starts a stream nor
    // replaces the remembered id. Stopping therefore reports 1 for the drawing, NO_STREAM for the
    // discard that never played, and nothing for index 4.
    for (const int index : {CardSoundSet::INDEX_DRAWING, CardSoundSet::INDEX_DISCARDING, 4})
        CardSoundSet::stopSound(index);
    EXPECT_EQ(sounds.played.size(), 2);
    EXPECT_EQ(sounds.paused, QList{1});
    EXPECT_EQ(sounds.resumed, QList{1});
    EXPECT_EQ(sounds.stopped, QList({1, platform::NO_STREAM}));
}

/// Runs the real mixer, whose disk driver writes what a speaker would get into a file, on a thread of its own.
class AudibleSoundsTest : public CardSoundsTest {
protected:
    static constexpr int SAMPLES_PER_SECOND = 2 * 44100;
    static constexpr int FULL_SCALE = 32768;

    // The environment belongs to the whole process, so a driver left set here would reach the
    // tests that follow.
    ~AudibleSoundsTest() override {
        for (const char* variable : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISKAUDIODELAY", "AUDIODEV"})
            qunsetenv(variable);
    }

    void useDriver(const char* driver) {
        qputenv("SDL_AUDIODRIVER", driver);
        qputenv("SDL_DISKAUDIOFILE", output.toUtf8());
        // Waiting one millisecond between buffers, instead of their playing time, lets the file
        // grow much faster than real time.
        qputenv("SDL_DISKAUDIODELAY", "1");
        processWide<platform::ServiceSlot<SoundService>>().implementation.reset();
    }

    /// The loudest sample, as a share of full scale, in the next second of output and in all since the last call.
    double listen() {
        // One second is 88200 samples or 176400 bytes. Counting from the present size makes sure
        // that a full second is written after the call.
        const qint64 wanted = QFileInfo(output).size() + SAMPLES_PER_SECOND * qint64(sizeof(qint16));
        // The mixer writes from its own thread, so this waits in real time; the deadline turns a
        // stalled device into a failure instead of a hang.
        for (const QDeadlineTimer deadline(60s); QFileInfo(output).size() < wanted && !deadline.hasExpired();)
            QThread::yieldCurrentThread();

        const QByteArray bytes = platform::readFile(output).value_or(QByteArray());
        EXPECT_GE(bytes.size(), wanted);
        int peak = 0;
        // A trailing odd byte is half a sample: with 5 bytes the loop stops at offset 4, and the
        // next call reads that sample whole.
        for (; heard_ + 1 < bytes.size(); heard_ += sizeof(qint16))
            peak = std::max(peak, std::abs(qFromUnaligned<qint16>(bytes.constData() + heard_)));
        return double(peak) / FULL_SCALE;
    }

    QString output = storage.filePath("speaker.raw");

private:
    qsizetype heard_ = 0;
};

TEST_F(AudibleSoundsTest, EverySoundIsHeardUnlessMuted) {
    useDriver("disk");
    load();
    for (int index = 0; index < 4; ++index) {
        CardSoundSet::playSoundDependingOnSettings(index);
        EXPECT_NEAR(listen(), 0.5, 0.12) << index;
    }
    CardSoundSet::setMutedSound(true);
    CardSoundSet::playSoundDependingOnSettings(CardSoundSet::INDEX_DISCARDING);
    EXPECT_EQ(listen(), 0);
}

TEST_F(AudibleSoundsTest, TheDeviceRestsWhileNothingPlaysAndWakesForTheNextSound) {
    useDriver("disk");
    load();
    clock.advance(1s);
    // Only a device that was closed makes its file anew.
    ASSERT_TRUE(QFile::remove(output));
    EXPECT_FALSE(clock.nextDue());

    CardSoundSet::playSoundDependingOnSettings(CardSoundSet::INDEX_DRAWING);
    ASSERT_TRUE(QFile::exists(output));
    EXPECT_NEAR(listen(), 0.5, 0.12);
    clock.advance(60s);
    EXPECT_FALSE(clock.nextDue());
}

TEST_F(AudibleSoundsTest, OnlyItsOwnStreamIdSilencesASound) {
    constexpr int ENDLESS = 100'000;
    // What was mixed before a change still has to reach the file.
    const auto settledLevel = [this] { return listen(), listen(); };
    useDriver("disk");
    load();
    CardSoundSet::playSoundDependingOnSettings(CardSoundSet::INDEX_DISCARDING);
    // With the discard these make sixteen playbacks, so that the seventeenth, the endless one,
    // takes over the voice of the first.
    for (int i = 0; i < 15; ++i)
        CardSoundSet::playSoundDependingOnSettings(CardSoundSet::INDEX_DRAG_AND_DROP);
    CardSoundSet::playSoundDependingOnSettings(CardSoundSet::INDEX_DRAWING, ENDLESS);

    CardSoundSet::stopSound(CardSoundSet::INDEX_DISCARDING);       // its voice has passed to the endless sound
    CardSoundSet::stopSound(CardSoundSet::INDEX_START_DISCARDING); // never played
    EXPECT_GT(settledLevel(), 0);
    CardSoundSet::pauseSound(CardSoundSet::INDEX_DRAWING);
    EXPECT_EQ(settledLevel(), 0);
    CardSoundSet::resumeSound(CardSoundSet::INDEX_DRAWING);
    EXPECT_GT(settledLevel(), 0);
    CardSoundSet::stopSound(CardSoundSet::INDEX_DRAWING);
    EXPECT_EQ(settledLevel(), 0);
}

TEST_F(AudibleSoundsTest, UnreadableSoundsAreLoggedAndLeaveTheOthersInPlace) {
    useDriver("disk");
    SystemLogging::setEnabled(true);
    platform::writeFile(storage.filePath("discarding_128.mp3"), "not a sound");
    QFile::copy(platform::installPath("assets/snd/drawing_128.mp3"), storage.filePath("drawing_128.mp3"));
    load(storage.path() + '/');

    // One file holds no sound and two are missing; only the drawing was copied.
    EXPECT_EQ(SystemLogging::logEntries().filter("Cannot read").size(), 3);
    CardSoundSet::playSoundDependingOnSettings(CardSoundSet::INDEX_DISCARDING);
    EXPECT_EQ(listen(), 0);
    CardSoundSet::playSoundDependingOnSettings(CardSoundSet::INDEX_DRAWING);
    EXPECT_GT(listen(), 0);
}

TEST_F(AudibleSoundsTest, WithoutADeviceEverythingLoadsAndPlaysWithoutAWord) {
    qputenv("AUDIODEV", "no-such-device");
    useDriver("alsa");
    SystemLogging::setEnabled(true);
    // The log alone would not do, because the ALSA library writes its own messages straight to
    // stderr.
    testing::internal::CaptureStderr();
    load();
    CardSoundSet::playSoundDependingOnSettings(CardSoundSet::INDEX_DRAWING);
    CardSoundSet::stopSound(CardSoundSet::INDEX_DRAWING);

    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_EQ(SystemLogging::logEntries().size(), 1);
    EXPECT_TRUE(SystemLogging::showEntries().contains("Sound is not supported"));
}

} // namespace
} // namespace fennick::table
