#include "Sounds.h"

#include "Canvas.h"

#include <lame/lame.h>

#include <numbers>
#include <random>
#include <stdexcept>

namespace fennick::artwork {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int KILOBITS_PER_SECOND = 128;
constexpr double PEAK = 0.5;
constexpr double FADE_OUT_MS = 25;

/// One contact of card, finger or table: a band of noise that swells and dies away. Times are in milliseconds.
struct Contact {
    double start;
    double attack;
    double decay;
    double gain;
    double fromHertz;
    double toHertz;
    double resonance = 0.7;
    /// From 0 for an even hiss to 1 for the grain of paper that sticks and slips.
    double grain = 0;
};

/// A state-variable band-pass, which stays stable while its frequency glides.
class BandPass {
public:
    double filter(double input, double hertz, double resonance) {
        const double g = std::tan(std::numbers::pi * hertz / SAMPLE_RATE);
        const double band = (bandState_ + g * (input - lowState_)) / (1 + g * (g + 1 / resonance));
        lowState_ += 2 * g * band;
        bandState_ = 2 * band - bandState_;
        return band;
    }

private:
    double bandState_ = 0;
    double lowState_ = 0;
};

double millisecondsAt(size_t sample) {
    return 1000.0 * double(sample) / SAMPLE_RATE;
}

void addContact(std::vector<double>& samples, const Contact& contact, std::mt19937& random) {
    constexpr size_t GRAIN_SAMPLES = 70;
    // The standard distributions differ between libraries, and the files should come out the same everywhere.
    const auto noise = [&random] { return 2.0 * double(random()) / std::mt19937::max() - 1; };
    BandPass first;
    BandPass second;
    double roughness = 1;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double time = millisecondsAt(i) - contact.start;
        if (time < 0)
            continue;
        if (i % GRAIN_SAMPLES == 0)
            roughness = 1 + contact.grain * noise();
        const double envelope = time < contact.attack ? std::sin(std::numbers::pi / 2 * time / contact.attack)
                                                      : std::exp((contact.attack - time) / contact.decay);
        const double glide = std::min(time / (contact.attack + 2 * contact.decay), 1.0);
        const double hertz = std::lerp(contact.fromHertz, contact.toHertz, glide);
        const double band = second.filter(first.filter(noise() * roughness, hertz, contact.resonance), hertz, 0.7);
        // A low band holds less of the noise; this makes the gains comparable.
        samples[i] += band * envelope * contact.gain / std::sqrt(hertz * contact.resonance);
    }
}

std::vector<double> synthesise(int milliseconds, std::initializer_list<Contact> contacts) {
    std::vector<double> samples(static_cast<size_t>(SAMPLE_RATE * milliseconds / 1000));
    std::mt19937 random(static_cast<unsigned>(milliseconds));
    for (const Contact& contact : contacts)
        addContact(samples, contact, random);

    const auto [lowest, highest] = std::ranges::minmax(samples);
    const double gain = PEAK / std::max(-lowest, highest);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] *= gain * std::min((milliseconds - millisecondsAt(i)) / FADE_OUT_MS, 1.0);
    return samples;
}

QByteArray encodeMp3(const std::vector<double>& samples) {
    const std::unique_ptr<lame_global_flags, int (*)(lame_t)> encoder(lame_init(), lame_close);
    lame_set_in_samplerate(encoder.get(), SAMPLE_RATE);
    lame_set_num_channels(encoder.get(), 1);
    lame_set_brate(encoder.get(), KILOBITS_PER_SECOND);
    lame_set_quality(encoder.get(), 2);
    const auto checked = [](int result) {
        if (result < 0)
            throw std::runtime_error("the MP3 encoder failed");
        return result;
    };
    checked(lame_init_params(encoder.get()));

    constexpr int CAPACITY = 1 << 17;
    QByteArray mp3(CAPACITY, 0);
    auto* bytes = reinterpret_cast<unsigned char*>(mp3.data());
    int size = checked(lame_encode_buffer_ieee_double(encoder.get(), samples.data(), samples.data(),
                                                      static_cast<int>(samples.size()), bytes, CAPACITY));
    size += checked(lame_encode_flush(encoder.get(), bytes + size, CAPACITY - size));
    // The first frame tells a decoder how much of the encoder's own leading silence to drop.
    lame_get_lametag_frame(encoder.get(), bytes, CAPACITY);
    return mp3.first(size);
}

void saveSound(const QString& name, int milliseconds, std::initializer_list<Contact> contacts) {
    saveFile(encodeMp3(synthesise(milliseconds, contacts)),
             QString("snd/%1_%2.mp3").arg(name).arg(KILOBITS_PER_SECOND));
}

} // namespace

void makeSounds() {
    // An edge touches, the face slaps down on the felt, and the card slips to rest.
    saveSound("discarding", 313,
              {{0, 1, 5, 0.45, 3200, 2600},
               {11, 1.5, 13, 1.0, 1500, 900},
               {11, 2, 26, 0.8, 230, 150, 1.6},
               {14, 1, 9, 0.4, 4800, 3600},
               {24, 18, 62, 0.11, 3000, 1700, 0.7, 0.6}});
    // A corner lifts off the pile.
    saveSound("drag_and_drop", 131,
              {{0, 0.6, 4, 1.0, 2900, 2300, 1.5},
               {0, 1, 9, 0.45, 620, 480, 1.8},
               {9, 0.6, 3, 0.3, 4600, 4000},
               {4, 5, 24, 0.09, 3800, 3000, 0.7, 0.6}});
    // A finger lands, the card slides over the one below, and its edge drops off.
    saveSound("drawing", 575,
              {{0, 2, 12, 0.3, 900, 700},
               {0, 170, 95, 0.2, 1700, 4300, 0.8, 0.7},
               {20, 130, 80, 0.08, 600, 900, 0.7, 0.4},
               {322, 1, 6, 1.0, 3000, 2200, 1.2},
               {324, 2, 20, 0.3, 420, 300, 1.4}});
    // The card rubs past the thumb, snaps free and cuts through the air.
    saveSound("start_discarding", 366,
              {{0, 14, 10, 0.3, 2400, 4200, 0.8, 0.9},
               {30, 0.6, 6, 1.0, 3400, 2400, 1.3},
               {31, 1, 12, 0.45, 800, 560, 1.6},
               {36, 45, 70, 0.13, 3400, 1100, 1.1, 0.3}});
}

} // namespace fennick::artwork
